/*
 * Plays the children of its object one after another as the steps of a tutorial. Init has to come
 * before Play, as it supplies the view that the rest works on. Play claims the view, shows the
 * mask, stops the game's time and starts the first child; each later Next moves on by one, and the
 * call after the last child runs End, which undoes all that.
 */
#include "home/guide/guide_trigger.h"

#include "app/audio/audio_manager.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/guide_item.h"
#include "shop/announcements.h"

namespace fendrake {

void GuideTrigger::Describe(Type<GuideTrigger>& type) {
    type.Extends<GameBehaviour>().Field("eventMessage", &GuideTrigger::eventMessage);
}

void GuideTrigger::OnCreate() {
    GameBehaviour::OnCreate();
    // Inactive children are searched too, and all are switched off so that none shows before its
    // turn.
    for (const Ref<GuideItem>& item : GetComponentsInChildren<GuideItem>(Search::IncludeInactive)) {
        item->Owner().SetActive(false);
    }
}

void GuideTrigger::Init(GuideView& view) {
    guideView = view;
    for (const Ref<GuideItem>& item : GetComponentsInChildren<GuideItem>(Search::IncludeInactive)) {
        item->Init(view, *this);
    }
}

bool GuideTrigger::Play() {
    if (GuideView::IsGuiding()) {
        return false;
    }
    // Claimed here already, since what follows raises events that other triggers listen to.
    guideView->guideTrigger = this;
    if (!eventMessage.empty()) {
        guideView->Owner().SendMessage(eventMessage);
    }
    guideView->mask->SetActive(true);
    ControllerManager::Instance().TimeScale = 0;
    GuideController::Ins().StartGuide(guideStep);
    Next();
    return true;
}

void GuideTrigger::Next() {
    // With 3 children, index 0 to 2 each play one; at 3 PlayGuide goes to End, and no step is
    // reported.
    if (index >= Owner().ChildCount()) {
        return PlayGuide(index);
    }
    // Copied, since an item that ends at once may end the sequence, which destroys the trigger.
    const std::string trigger = Owner().Name();
    const std::string item = Owner().Child(index)->Name();
    guideView->guideTrigger = this;
    PlayGuide(index);
    Analytics().Event("Guide", {"Type", trigger, "Step", item});
}

void GuideTrigger::PlayGuide(int nowindex) {
    HideCurrentItem();
    if (nowindex >= Owner().ChildCount()) {
        return End();
    }
    const Ref<GuideItem> item = Owner().Child(nowindex)->GetComponent<GuideItem>();
    guideView->currentGuide = item;
    // Ahead of playing, since an item may end at once.
    index = nowindex + 1;
    GuideController::Ins().SetCurrentIndex(nowindex);
    item->Owner().SetActive(true);
    item->Play();
}

void GuideTrigger::HideCurrentItem() {
    // The view's reference is emptied before the item is switched off, so a second call finds
    // nothing to hide.
    if (const Ref<GuideItem> item = std::exchange(guideView->currentGuide, {})) {
        item->Owner().SetActive(false);
    }
}

void GuideTrigger::End() {
    DeRegisterEvent();
    guideView->guideTrigger = {};
    guideView->mask->SetActive(false);
    ControllerManager::Instance().TimeScale = 1;
    OnGuideEnd();
    GuideController::Ins().FinshGuide(guideStep);
    AudioManager::PlayClip(AudioManager::Clip::引导结束);
    Destroy(Owner());
    // Completed last, once the view is free, time runs again and the step is recorded as finished.
    awaiter.Complete();
}

void GuideTrigger::Skip() {
    DeRegisterEvent();
    GetModel<GuideModel>().Finish(guideStep);
    Destroy(Owner());
}

}  // namespace fendrake
