#pragma once

#include <memory>
#include <vector>

#include "app/app.h"
#include "engine/core/per_engine.h"
#include "engine/core/ref.h"

namespace fendrake {

class SingletonBase : public Object {
public:
    /// Every frame, once the game has started.
    virtual void Update(float /*time*/) {}
};

/// Owns the plain singletons, and ticks them in the order they were first made.
class SingletonManager {
public:
    static SingletonManager& Instance() { return PerEngine<SingletonManager>(); }
    ~SingletonManager();

    /// The registered T, made now if there is none.
    template <class T>
    T& GetInstance();
    template <class T>
    static std::shared_ptr<T> CreatInstance() {
        return std::make_shared<T>();
    }

    /// Takes the place of the singleton of the same class, if there is one.
    void RelpaceSingleton(std::shared_ptr<SingletonBase> instance);
    /// A singleton first made during a tick waits for the next one.
    void Update(float time);

private:
    std::vector<std::shared_ptr<SingletonBase>> instances;
};

/// A service of which the running game has one, made on first use.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() { return SingletonManager::Instance().GetInstance<T>(); }

    static void SetInstance(std::shared_ptr<T> instance) {
        PerEngine<Ref<T>>() = *instance;
        SingletonManager::Instance().RelpaceSingleton(std::move(instance));
    }
};

template <class T>
T& SingletonManager::GetInstance() {
    if (!PerEngine<Ref<T>>()) {
        Singleton<T>::SetInstance(CreatInstance<T>());
    }
    return *PerEngine<Ref<T>>();
}

}  // namespace fendrake
