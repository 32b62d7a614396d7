#pragma once

#include "services/ads/ad_source.h"

namespace Zanvo {

struct ADLocationParam;

/// One named placement. It shows the first of its sources that is ready, and passes on what any of them reports.
class ADLocationBase : public Object {
public:
    void Init(const ADLocationParam& param);

    /// Empty while no source is ready.
    Ref<ADSourceBase> CurrentSource() const;
    bool IsReady() const { return static_cast<bool>(CurrentSource()); }
    bool IsShowing() const;
    /// Throws while no source is ready.
    ADLocationType Type() const { return CurrentSource()->Type(); }

    /// Loads every source; each of them calls `onDone`.
    void Load(const ADCallback& onDone);
    /// With no source ready, loads them and shows on each success.
    void Show(const ADCallback& onDone);
    void Close();

    std::string Key;
    std::vector<std::unique_ptr<ADSourceBase>> Sources;

    Multicast<bool> OnInited;
    Multicast<bool> OnLoaded;
    Multicast<bool> OnResult;
    Multicast<> OnShowed;
    Multicast<> OnClosed;

private:
    virtual std::unique_ptr<ADSourceBase> CreateSource() const = 0;
};

/// A location whose sources are of one class.
template <class Source>
class ADLocation final : public ADLocationBase {
    std::unique_ptr<ADSourceBase> CreateSource() const override { return std::make_unique<Source>(); }
};

/// Has `to` raised whenever `from` is. It must live as long as `from`.
template <class... Values>
void Relay(Multicast<Values...>& from, Multicast<Values...>& to) {
    from += [&to](Values... values) { to(values...); };
}

}  // namespace Zanvo
