#pragma once

#include <deque>

#include "services/ads/ad_channel.h"

namespace Zanvo {

/// A channel that keeps its rewarded videos and interstitials loaded, one load at a time.
class ADChannelAutoLoadAble : public ADChannelBase {
public:
    /// Only the banners are left to load.
    void Load() override { LoadAll(Banners); }
    /// One step of the loader; a hidden scene object calls it every frame.
    virtual void Update();

    /// Of several with that unit id, the last.
    Ref<ADSource> GetSource(std::string_view id) const;

protected:
    void OnInit(const ADSetting& setting) override;
    virtual bool IsNetworkReachable() const = 0;

private:
    /// Watches one source, and gives up on a load or a showing that takes too long.
    class AutoLoaderSource : public Object {
    public:
        explicit AutoLoaderSource(ADSource& source);

        bool NeedLoad() const;

        ADSource& Source;

    private:
        void SetTimer(float time);
        bool OverTime() const;

        float timer = 0;
    };

    void Watch(const Locations& locations);
    void QueueNeedySources();

    /// A deque, so that entries stay where they are.
    std::deque<AutoLoaderSource> autoLoadSources;
    /// By unit id; of several with one id, the last.
    std::map<std::string, Ref<ADSource>, std::less<>> allSource;
    std::deque<AutoLoaderSource*> waiting;
    AutoLoaderSource* current_sources = nullptr;
};

}  // namespace Zanvo
