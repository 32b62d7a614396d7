#pragma once

#include "app/app.h"
#include "engine/reflect/action_event.h"
#include "engine/scene/component.h"
#include "services/ads/admob_client.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace fendrake {

/// One showing of a local advert: counts down in real time while the game's time stands still, then closes itself.
class AdvertFilm : public Component {
public:
    static void Describe(Type<AdvertFilm>& type);

    void Play(Zanvo::AdListener reportTo);
    /// Before the countdown has run out, this forfeits the reward.
    void Close() { closing = true; }

private:
    Routine Run();
    Routine CountDown();
    Routine FadeOut();
    void ShowTimeLeft(float seconds);

    bool rewards = false;
    float duration = 3;
    /// How long the last picture stays after the countdown.
    float bowSeconds = 0.5f;
    float fadeSeconds = 0.15f;
    /// One of these, each in its turn, is switched on for a showing.
    std::vector<Ref<SceneObject>> reels;
    Ref<ui::CanvasGroup> picture;
    Ref<ui::Text> countdown;
    Ref<ui::Image> dial;
    ActionEvent<> onWatched;

    Zanvo::AdListener listener;
    bool closing = false;
};

}  // namespace fendrake
