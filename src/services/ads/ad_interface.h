#pragma once

#include <optional>

#include "app/app.h"
#include "engine/scene/component.h"

namespace fendrake {

/// The game's one door to adverts. Until this component has been created, none is ready.
class ADInterface : public Component {
public:
    /// Keys of the event bus. OnRewardVideoLoad carries whether the load succeeded.
    NAMED_MEMBER_ENUM(Event, OnRewardOpen, OnRewardClose, OnRewardVideoLoad);
    NAMED_MEMBER_ENUM(EventType, RewardVideo, InterstitialVideo, BanerAd);
    NAMED_MEMBER_ENUM(EventState, Show, Open, Success, Fail, Click, UNClick);

    /// A detail for analytics.
    using Note = std::optional<std::string>;

    static Ref<ADInterface> Instance();

    /// `callBack` runs as the video closes, and only if it was watched to its reward; tie it to its receiver. With no
    /// video ready the player is told so; while one is showing, nothing happens.
    static void ShowRewardedVideo(std::string_view eventName, Action callBack, const Note& mes1 = {},
                                  const Note& mes2 = {});
    /// False while one is showing.
    static bool IsRewardedVideoReady();
    static bool IsRewardedVideoShowing();

    /// Does nothing unless one is ready.
    static void ShowInterstitial(std::string_view name, Action callBack);
    static bool IsInterstitialReady();

    /// The analytics event of an advert at the placement `name`.
    static void SendEvent(EventType type, EventState state, std::string_view name, const Note& mes1 = {},
                          const Note& mes2 = {});

private:
    void OnCreate() override;
};

}  // namespace fendrake
