#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/named_enum.h"
#include "framework/framework.h"

namespace Zanvo {

class ADLocationBase;

NAMED_ENUM(ADLocationType, None = -1, Banner = 10, Interstitial = 20, RewardedVideo = 30, NativeAd = 40);
NAMED_ENUM(SourceState, Unload, Loading, Ready, Showing);

/// Told whether a load succeeded, or whether a shown advert earned its reward.
using ADCallback = Delegate<void(bool)>;

inline constexpr std::string_view kADLogTitle = "AD";

/// One advert unit of a network, which it loads and shows.
class ADSourceBase : public Object {
public:
    virtual ADLocationType Type() const = 0;
    virtual bool IsReady() const = 0;
    virtual void Init(const std::string& unitId) = 0;
    virtual void Load(ADCallback onDone) = 0;
    virtual void Show(ADCallback onDone) = 0;
    virtual void Close() = 0;

    /// "RewardedVideo_1"
    std::string Name() const { return fmt::format("{}_{}", Type(), ID); }

    /// Its place in its location, from 1.
    int ID = 0;
    Ref<ADLocationBase> Location;
    bool IsInited = false;
    bool IsLoading = false;
    bool IsShowing = false;

    Multicast<bool> OnInited;
    Multicast<bool> OnLoaded;
    Multicast<bool> OnResult;
    Multicast<> OnShowed;
    Multicast<> OnCloseed;
};

/// A source that tracks its state, so that it can be kept loaded. A network's source passes the requests on, and calls
/// the `On...` operations with the network's reports.
class ADSource : public ADSourceBase {
public:
    virtual std::string ToString() const { return Name() + "_" + UnitID; }
    SourceState GetState() const { return sourceState; }

    bool IsReady() const override { return sourceState == SourceState::Ready; }
    void Init(const std::string& unitId) override;
    void Load(ADCallback onDone) override;
    void Show(ADCallback onDone) override;
    void Close() override;

    virtual void OnInit(bool isInit, std::string_view msg = {});
    virtual void OnLoad(bool isload, std::string_view msg = {});
    /// An advert that fails to show calls nothing back.
    virtual void OnShow(bool isShow, std::string_view msg = {});
    virtual void OnClose();
    virtual void OnReward();

    std::string UnitID;
    Multicast<> OnLoadRequest;
    Multicast<> OnShowRequest;

protected:
    /// Empties the callback and calls it. Whatever it throws is logged, so that the source's own work goes on.
    static void CallOnce(ADCallback& callback, bool result);

private:
    void LogStep(std::string_view step) const;
    void LogOutcome(std::string_view step, bool success, std::string_view msg) const;

    SourceState sourceState = SourceState::Unload;
    ADCallback _onLoadedCallback;
};

/// Tells whoever showed it, once and as it closes, whether the reward was earned.
class ADRewardSource : public ADSource {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }
    void Show(ADCallback onDone) override;
    void OnReward() override;
    void OnClose() override;

private:
    ADCallback _onShowedCallback;
    bool isReward = false;
};

/// Counts as watched once it closes.
class ADInterstitialSource : public ADSource {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }
    void Show(ADCallback onDone) override;
    void OnClose() override;

private:
    ADCallback _onShowedCallback;
};

}  // namespace Zanvo
