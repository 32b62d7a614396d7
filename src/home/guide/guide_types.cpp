/*
 * Joins the tutorial to the rest of the program: one function makes its component types known to
 * the registry, the other fills two hooks so that the windows and the battle can use the tutorial
 * without including its headers.
 */
#include "home/guide/guide_types.h"

#include "app/app_hooks.h"
#include "battle/core/battle_hooks.h"
#include "engine/reflect/type_registry.h"
#include "home/guide/guide_action_scripts.h"
#include "home/guide/guide_mask.h"
#include "home/guide/guide_triggers.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/drag_item.h"
#include "home/guide/items/end_triggers.h"
#include "home/guide/items/guide_customer.h"
#include "home/guide/items/pointing_items.h"
#include "home/guide/items/talk_items.h"
#include "home/guide/presentation/finger_animators.h"
#include "home/guide/presentation/finger_reminder.h"
#include "home/guide/presentation/line_point_move_ctr.h"
#include "home/guide/presentation/story_view.h"
#include "home/guide/presentation/typewriting_effect.h"
#include "shop/guide/guide_config.h"

namespace fendrake {

void RegisterGuideTypes(TypeRegistry& registry) {
    registry.Add<GuideView, GuideActionScripts, GuideMask, GuideMaskItem, Spotlight>();
    registry.Add<GuideTrigger, StartGuideTrigger, MergeGuideTrigger, AutoMergeGuideTrigger, CharmGuideTrigger>();
    registry.Add<EndlessGuideTrigger, EquipGuideTrigger, LevelGuideTrigger, OnlineGuideTrigger, UnlockGuideTrigger>();
    // Their shared base, LevelReachedTrigger, is not in these lists; a new kind of level trigger
    // needs an entry of its own here.
    registry.Add<LevelUpGuideTrigger, MaxElementLvUpGuideTrigger>();
    registry.Add<GuideItem, TalkGuideItemView, StoryGuideItemView, AutoCloseGuideItemView, ClickTapGuideItemView>();
    registry.Add<EventGuideItemView, ClickGuideItemView, FocusGuideItemView, ArrowGuideItemView, DragGuideItemView>();
    registry.Add<GuideCustomer, ClickEndGuideTrigger, DragEndGuideTrigger, EventEndGuideTrigger>();
    registry.Add<StoryView, TypewritingEffect, DragFingerAnimator, ArrowAnimator, LinePointMoveCtr, FingerReminder>();
}

void ConnectGuide() {
    AppHooks::Current().createGuideView = [](SceneObject& guideRoot) {
        // The template is looked up when the hook is called, not when it is connected, so the
        // configuration may be filled in between. With no template set, no stage is made and the
        // game runs without a tutorial.
        if (const Ref<SceneObject> view = GuideConfig::Instance().guideView) {
            Instantiate(*view, guideRoot);
        }
    };
    // IsGuiding answers false while there is no stage, so the battle may ask at any time.
    Volleron::BattleHooks::Current().isGuidePlaying = &GuideView::IsGuiding;
}

}  // namespace fendrake
