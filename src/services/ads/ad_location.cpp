/*
 * Builds a placement's sources from its settings and routes requests to them. Loading goes to
 * every source, while showing and closing go to the first ready one in settings order.
 */
#include "services/ads/ad_location.h"

#include "services/ads/ad_setting.h"

namespace Zanvo {

void ADLocationBase::Init(const ADLocationParam& param) {
    Key = param.Key;
    Sources.clear();
    for (const std::string& unitId : param.IDs) {
        ADSourceBase& source = *Sources.emplace_back(CreateSource());
        source.Location = this;
        // Taken after the insertion, so two unit ids give sources 1 and 2.
        source.ID = static_cast<int>(Sources.size());
        // Relayed before source.Init, which may raise OnInited at once. The location owns its
        // sources, so the targets outlive them.
        Relay(source.OnInited, OnInited);
        Relay(source.OnLoaded, OnLoaded);
        Relay(source.OnShowed, OnShowed);
        Relay(source.OnCloseed, OnClosed);
        Relay(source.OnResult, OnResult);
        source.Init(unitId);
    }
}

Ref<ADSourceBase> ADLocationBase::CurrentSource() const {
    const auto ready = std::ranges::find_if(Sources, &ADSourceBase::IsReady);
    return ready != Sources.end() ? ready->get() : nullptr;
}

bool ADLocationBase::IsShowing() const {
    return std::ranges::any_of(Sources, &ADSourceBase::IsShowing);
}

void ADLocationBase::Load(const ADCallback& onDone) {
    for (const auto& source : Sources) {
        source->Load(onDone);
    }
}

void ADLocationBase::Show(const ADCallback& onDone) {
    if (IsReady()) {
        CurrentSource()->Show(onDone);
        return;
    }
    Load([this, onDone](bool loaded) {
        // Readiness is looked up afresh, as an earlier success may already have used the advert. A
        // failed load does not call `onDone`.
        if (loaded && IsReady()) {
            CurrentSource()->Show(onDone);
        }
    });
}

void ADLocationBase::Close() {
    if (IsReady()) {
        CurrentSource()->Close();
    }
}

}  // namespace Zanvo
