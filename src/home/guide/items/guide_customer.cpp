/*
 * Runs a scripted lesson on a live customer. PlayAnim sends the customer in and starts Teach,
 * which halts them, talks, counts taps and then leads the eye to the target before it stops the
 * item. Meanwhile Update keeps the mask and the hand on the customer. The walking speed of all
 * actors is shared state: Teach sets it to 0 and StopAnim sets it back.
 */
#include "home/guide/items/guide_customer.h"

#include "engine/animation/tweener.h"
#include "engine/localization/localization.h"
#include "home/guide/guide_mask.h"
#include "home/guide/guide_view.h"
#include "home/screens/customers/actor_factory.h"

namespace fendrake {
namespace {

constexpr float kWalkingSpeed = 2;
constexpr int kHaltBeforeWaypoint = 3;
constexpr int kTapsWanted = 3;
constexpr float kGlideSeconds = 1;
constexpr float kLingerSeconds = 1;

}  // namespace

void GuideCustomer::Describe(Type<GuideCustomer>& type) {
    using Self = GuideCustomer;
    type.Extends<GuideItem>().Field("targetID", &Self::targetID).Field("talkText", &Self::talkText);
    type.Field("mask", &Self::mask).Field("mask2", &Self::mask2).Field("hand", &Self::hand);
    type.Field("size", &Self::size).Field("offset", &Self::offset);
    type.Listen(InputEvent::AddBoxSpeed, "AddBoxSpeed", &Self::AddBoxSpeed);
}

void GuideCustomer::PlayAnim() {
    GuideItem::PlayAnim();
    ActorFactory& factory = *ActorFactory::Instance();
    const std::shared_ptr<Customer> customer = factory.CreatCustomer();
    customer->moveSpeed = kWalkingSpeed;
    actor = factory.AddActor(customer);
    mask->SetSize(size);
    mask->SetActive(true);
    StartRoutine(Teach());
}

void GuideCustomer::Update() {
    if (actor) {
        // The customer's own depth is dropped, so the mask's z comes from `offset` alone.
        mask->SetPosition(Vec3(Vec2(actor->Owner().Position()), 0) + offset);
        hand->SetPosition(mask->Position());
    }
}

Routine GuideCustomer::Teach() {
    co_await Until([this] { return actor->PosIndex() >= kHaltBeforeWaypoint; });
    // Halts every actor that follows the global speed, not just this customer, so that the one
    // being taught about stays within reach.
    Actor::GlobalSpeed() = 0;
    hasRead = false;
    guideView->SetTalk(std::string(Localization::Translate(talkText.key)), {this, [this] { hasRead = true; }});
    co_await Until([this] { return hasRead; });

    // AddBoxSpeed counts from any moment, so taps made before the invitation are discarded here.
    clickNum = 0;
    mask2->SetPosition(mask->Position());
    mask2->SetActive(true);
    Invite(true);
    co_await Until([this] { return clickNum >= kTapsWanted; });
    Invite(false);

    Ref<SceneObject> target;
    co_await Locate(targetID, target);
    Animate::Move(*mask2, target->Position(), kGlideSeconds);
    // Two seconds in all: one for the glide and one to rest on the target before the item ends.
    co_await Seconds{kGlideSeconds + kLingerSeconds};
    Stop();
}

void GuideCustomer::Invite(bool taps) const {
    hand->SetActive(taps);
    mask->SetActive(taps);
    if (taps) {
        GuideMask::Instance()->AddMask(*mask);
    } else {
        GuideMask::Instance()->RemoveMask(*mask);
    }
}

void GuideCustomer::StopAnim() {
    GuideItem::StopAnim();
    // Teach has done this already when it runs to its end, but an item that is ended early may
    // still have its hole in the input mask.
    Invite(false);
    actor = {};
    // Without this, the customers would stand still after the lesson.
    Actor::GlobalSpeed() = 1;
}

}  // namespace fendrake
