/*
 * Makes one controller of each registered class and drives them all in a fixed order. Init has to
 * come before Start, Update and any lookup, which otherwise find no controllers.
 */
#include "app/model/controller.h"

#include "app/reflection/type_extend.h"
#include "engine/core/log.h"

namespace fendrake {

void ControllerManager::Init() {
    Clear();
    for (const ClassType* type : TypeExtend::GetSubTypes<IController>()) {
        controllers[type] = std::static_pointer_cast<IController>(type->CreateShared());
    }
    // A second loop, so that an Init can look up any other controller. Events raised in it do not
    // yet reach the controllers further on, which register just before their own Init.
    for (const auto& [type, controller] : controllers) {
        controller->evnetListener.Register();
        controller->Init();
    }
}

void ControllerManager::Start() {
    for (const auto& [type, controller] : controllers) {
        controller->Start();
    }
}

void ControllerManager::Update(float deltaTime) {
    for (const auto& entry : controllers) {
        // TimeScale is read for each controller, so a change made by one applies to the next in
        // the same frame. At 0 they are still called, with a deltaTime of 0.
        Guarded([&] { entry.second->Update(TimeScale * deltaTime); });
    }
}

IController& ControllerManager::GetController(const ClassType& type) const {
    const auto found = controllers.find(&type);
    if (found == controllers.end()) {
        throw std::logic_error(fmt::format("there is no {} running", type.name));
    }
    return *found->second;
}

}  // namespace fendrake
