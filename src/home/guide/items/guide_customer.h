#pragma once

#include "engine/localization/term.h"
#include "home/guide/items/guide_item.h"

namespace fendrake {

class Actor;

/// Brings a customer in, stops them, and has the player tap them three times to hurry the next box.
class GuideCustomer : public GuideItem {
public:
    static void Describe(Type<GuideCustomer>& type);

    /// Hears of each tap on a customer.
    void AddBoxSpeed() { ++clickNum; }

    /// What the taps fill up.
    Identity targetID;
    /// Follows the customer, and becomes a hole in the input mask.
    Ref<SceneObject> mask;
    /// Leads the eye from the customer to the target.
    Ref<SceneObject> mask2;
    Ref<SceneObject> hand;
    Term talkText;
    Vec2 size{};
    Vec3 offset{};

private:
    void PlayAnim() override;
    void StopAnim() override;
    void Update() override;
    Routine Teach();
    void Invite(bool taps) const;

    Ref<Actor> actor;
    bool hasRead = false;
    int clickNum = 0;
};

}  // namespace fendrake
