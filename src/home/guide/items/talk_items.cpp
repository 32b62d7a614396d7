/*
 * Plays the tutorial items built around text, handing it to the guide view's talk box or to the
 * story view. The text's end normally ends the item, through the Stop callback or through Tell.
 * The variants add something beside the dialogue: a timed step forward, a press of a button, or a
 * pointing finger. Their StopAnim calls the base first and then clears up what they added.
 */
#include "home/guide/items/talk_items.h"

#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "home/guide/guide_trigger.h"
#include "home/guide/guide_view.h"
#include "home/guide/presentation/story_view.h"

namespace fendrake {
namespace {

constexpr float kPauseBeforePointing = 0.5f;

}  // namespace

void TalkGuideItemView::Describe(Type<TalkGuideItemView>& type) {
    type.Extends<GuideItem>().Field("talkText", &TalkGuideItemView::talkText);
}

void TalkGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    // The talk box gets Stop as its callback, which is how this item comes to an end.
    guideView->SetTalk(std::string(Localization::Translate(talkText.key)), {this, &GuideItem::Stop});
}

void StoryGuideItemView::Describe(Type<StoryGuideItemView>& type) {
    type.Extends<GuideItem>().Field("groupID", &StoryGuideItemView::groupID);
}

void StoryGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    Tell(groupID);
}

void AutoCloseGuideItemView::Describe(Type<AutoCloseGuideItemView>& type) {
    type.Extends<StoryGuideItemView>().Field("targetIdentity", &AutoCloseGuideItemView::targetIdentity);
    type.Field("time", &AutoCloseGuideItemView::time);
}

void AutoCloseGuideItemView::PlayAnim() {
    DoAction({guideView->storyView, &StoryView::Next}, time);
    StoryGuideItemView::PlayAnim();
}

void AutoCloseGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    // No further tap may reach the dialogue once the item has ended.
    guideView->storyView->SetTappable(false);
    const Ref<SceneObject> target = IdentityManager::Instance().GetObj(targetIdentity);
    // The target is looked up only now, at the end. If it is missing or has no button, nothing is
    // pressed.
    if (const Ref<ui::Button> button = target ? target->GetComponent<ui::Button>() : nullptr) {
        button->onClick();
    }
}

void ClickTapGuideItemView::Describe(Type<ClickTapGuideItemView>& type) {
    type.Extends<StoryGuideItemView>().Field("targetIdentity", &ClickTapGuideItemView::targetIdentity);
}

void ClickTapGuideItemView::PlayAnim() {
    // Pointing runs beside the dialogue, which does not wait for the target to appear.
    StartRoutine(Point());
    StoryGuideItemView::PlayAnim();
}

void ClickTapGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    guideView->clickFinger->SetActive(false);
}

Routine ClickTapGuideItemView::Point() {
    Ref<SceneObject> target;
    co_await Locate(targetIdentity, target);
    co_await Seconds{kPauseBeforePointing};
    // The target may have gone during the pause, so it is checked again.
    if (target) {
        guideView->PointAt(*target);
    }
}

void EventGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    guideTrigger->Fun();
    Stop();
}

void EventGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    guideTrigger->Fun();
}

}  // namespace fendrake
