#pragma once

#include "framework/ui/tween/tween_base.h"

namespace Zanvo {

/// Keeps a pooled tween from being handed to anyone else.
class TweenLease {
public:
    TweenLease() = default;
    explicit TweenLease(Ref<TweenBase> tween);
    TweenLease(const TweenLease& other) : TweenLease(other.tween) {}
    TweenLease& operator=(TweenLease other) {
        std::swap(tween, other.tween);
        return *this;
    }
    ~TweenLease();

    explicit operator bool() const { return static_cast<bool>(tween); }

protected:
    Ref<TweenBase> tween;
};

/// What the Tween functions return. A tween goes back to the pool only once it has stopped and nobody holds a handle,
/// so a kept handle is always its holder's own, to stop or play again at any later time. Dropping it stops nothing.
template <class T = TweenBase>
class TweenHandle : public TweenLease {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    explicit TweenHandle(T& held) : TweenLease(held) {}
    template <std::derived_from<T> U>
    TweenHandle(const TweenHandle<U>& other) : TweenLease(other) {}

    T* operator->() const { return static_cast<T*>(&*tween); }
    T& operator*() const { return *operator->(); }
};

}  // namespace Zanvo
