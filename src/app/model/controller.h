#pragma once

#include "app/events/evnet_listener.h"
#include "app/model/model.h"

namespace fendrake {

/// A set of the game's rules. Every registered controller is made at start-up, in the order of registration, and
/// listens to the events that its description names.
class IController : public Object {
public:
    /// All controllers exist by now, but those after this one have not had their Init.
    virtual void Init() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}

    EvnetListener evnetListener{*this};
};

class ControllerManager : public Singleton<ControllerManager> {
public:
    /// Makes the controllers anew, and initialises them.
    void Init();
    void Start();
    void Update(float deltaTime) override;
    void Clear() { controllers.clear(); }

    /// Throws before Init, or for a controller that is not registered.
    template <class T>
    T& GetController() const {
        return static_cast<T&>(GetController(ClassOf<T>()));
    }

    /// 0 while the tutorial plays.
    float TimeScale = 1;

private:
    IController& GetController(const ClassType& type) const;

    OrderedMap<const ClassType*, std::shared_ptr<IController>> controllers;
};

template <class T>
class Controller : public IController {
public:
    static T& Ins() { return ControllerManager::Instance().GetController<T>(); }
};

}  // namespace fendrake
