#pragma once

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/physics/contact_listener.h"
#include "framework/ui/events/ui_event_listener.h"

// Components that do next to nothing, and say what their object is for.
namespace fendrake {

/// A panel that catches the pointer.
class MaskUI : public Zanvo::UIEventListener {};

class SpriteSetting : public Component {};

/// Logs its object's contacts, as an aid to setting up colliders.
class Test : public Component, public ContactListener {
    void OnCollisionEnter(const Collision2D& /*collision*/) override { Log::Info("collision"); }
    void OnTriggerEnter(Ref<Collider2D> /*other*/) override { Log::Info("trigger"); }
};

}  // namespace fendrake
