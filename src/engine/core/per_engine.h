#pragma once

namespace engine {

namespace detail {
/// Records a piece of state, to be destroyed and forgotten when the engine ends.
void AdoptState(void (*destroy)());
void RequireEngine();
void OpenStates();
void DestroyStates();

template <class T>
inline T* state = nullptr;
}  // namespace detail

/// The running engine's one T: made on first use, and destroyed with the engine, last made first. This is where
/// singletons and class-wide statics live, so that one process can run many games. Main thread only.
template <class T>
T& PerEngine() {
    if (!detail::state<T>) [[unlikely]] {
        detail::RequireEngine();
        detail::state<T> = new T();
        detail::AdoptState([] {
            delete detail::state<T>;
            detail::state<T> = nullptr;
        });
    }
    return *detail::state<T>;
}

/// The running engine's T if it has been made, for code that must not cause it to be.
template <class T>
T* FindPerEngine() {
    return detail::state<T>;
}

}  // namespace engine
