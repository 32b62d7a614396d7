/*
 * Gives the items their common life cycle: Play shows one, at once or after its delay, and Stop or
 * PlayGuide hides it and hands control back to the trigger, which picks the next. Subclasses
 * extend PlayAnim and StopAnim, and call these versions to keep the dimming right. The helpers
 * below cover story talk, waiting for an object and placing a mask.
 */
#include "home/guide/items/guide_item.h"

#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "home/guide/guide_trigger.h"
#include "home/guide/guide_view.h"
#include "home/guide/presentation/story_view.h"

namespace fendrake {

void GuideItem::Describe(Type<GuideItem>& type) {
    type.Extends<GameBehaviour>().Field("delay", &GuideItem::delay).Field("dims", &GuideItem::dims);
    type.Action("Stop", &GuideItem::Stop).Action("PlayGuide", &GuideItem::PlayGuide);
}

void GuideItem::Init(GuideView& view, GuideTrigger& trigger) {
    guideView = view;
    guideTrigger = trigger;
}

void GuideItem::Play() {
    if (delay > 0) {
        DoAction({this, &GuideItem::PlayAnim}, delay);
    } else {
        PlayAnim();
    }
}

void GuideItem::Stop() {
    // A late tap or callback from an item that has already given way is ignored; otherwise it
    // would skip the item now showing.
    if (IsShowing()) {
        // Must come before Next(), which may show another item that uses the same background, or
        // end the sequence.
        StopAnim();
        guideTrigger->Next();
    }
}

void GuideItem::PlayGuide(int index) {
    if (IsShowing()) {
        StopAnim();
        guideTrigger->PlayGuide(index);
    }
}

bool GuideItem::IsShowing() const {
    return GuideView::CurrentGuide() == this;
}

void GuideItem::PlayAnim() {
    guideView->blackBg->Owner().SetActive(dims);
}

void GuideItem::StopAnim() {
    guideView->blackBg->Owner().SetActive(false);
}

void GuideItem::Tell(int groupID) {
    guideView->storyView->SetTappable(true);
    // The end of the talk ends the item, whereas Prompt passes no callback and leaves that to
    // something else.
    guideView->storyView->StartTalk(groupID, {this, &GuideItem::Stop});
}

void GuideItem::Prompt(int groupID) {
    guideView->storyView->StartTalk(groupID, {});
}

Routine GuideItem::Locate(Identity identity, Ref<SceneObject>& found) {
    const std::string key = identity.ID();
    // Keeps asking until the object exists. `found` is a reference written at each try, so it has
    // to outlive the routine.
    co_await Until([&] { return static_cast<bool>(found = IdentityManager::Instance().GetObj(key)); });
}

void CoverWithSquare(SceneObject& object, const SceneObject& target) {
    const Vec2 size = target.WorldRect().Size();
    // A target 3 by 2 gives 2 * 3, a square of 6. Only its part inside the view is used, so near
    // an edge the centre shifts away from the target.
    const Rect square = Rect::Around(target.Position(), Vec2(2 * std::max(size.x, size.y)));
    const Rect area = square.Intersection(ui::ViewOf(object));
    // With the target out of view there is nothing to measure, so the object keeps its size and
    // only moves.
    if (!area.IsEmpty()) {
        object.SetSize(area.Size() / Vec2(object.WorldScale()));
    }
    object.SetPosition(area.IsEmpty() ? target.Position() : Vec3(area.Center(), target.Position().z));
}

}  // namespace fendrake
