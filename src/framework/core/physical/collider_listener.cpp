/*
 * Sorts each contact of a 3D collider into one of six multicasts, by its phase and by whether it
 * is a trigger contact. Creation makes sure that there is a collider to report contacts.
 */
#include "framework/core/physical/collider_listener.h"

#include "framework/core/scene/scene_object_extension.h"

namespace Zanvo {

void ColliderListener::Clear() {
    onEnterTrigger = onStayTrigger = onExitTrigger = {};
    onEnterCollision = onStayCollision = onExitCollision = {};
}

void ColliderListener::OnCreate() {
    GetOrAddComponent<Collider3D>(Owner());
}

void ColliderListener::OnContact(ContactPhase phase, const Collision3D& contact) {
    switch (phase) {
        case ContactPhase::Enter:
            // Trigger subscribers receive just the collider, while collision subscribers receive
            // the whole contact.
            return contact.isTrigger ? onEnterTrigger(contact.collider) : onEnterCollision(contact);
        case ContactPhase::Stay:
            return contact.isTrigger ? onStayTrigger(contact.collider) : onStayCollision(contact);
        case ContactPhase::Exit:
            return contact.isTrigger ? onExitTrigger(contact.collider) : onExitCollision(contact);
    }
}

}  // namespace Zanvo
