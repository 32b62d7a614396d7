#pragma once

#include "home/guide/guide_trigger.h"
#include "shop/rewards/unlock_controller.h"

// When each step of the tutorial begins.
namespace fendrake {

class UIWindow;

/// On the first frame of a fresh game. A saved game goes without it.
class StartGuideTrigger : public GuideTrigger {
    void Start() override;
};

/// On coming home after the opening step. Boxes and revives wait for this one, so it always finishes: it lays out the
/// pair that it needs, and counts as done for a player who has found out how to merge already.
class MergeGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<MergeGuideTrigger>& type);

    void Fun() override { Dispatch(InputEvent::AutoMerge); }

private:
    void Merge_A() { OnCameHome("A"); }
    void Merge_B() { OnCameHome("B"); }
    void OnCameHome(std::string_view version);
};

/// At home, after `unlockLv` has been reached in this run and while the table holds a pair.
class AutoMergeGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<AutoMergeGuideTrigger>& type);

    /// Hidden until the lesson, if there are any.
    Ref<SceneObject> btn;
    Ref<SceneObject> btn2;
    int unlockLv = 2;

private:
    void OnCreate() override;
    void OnMaxLevelUpdate();
    void OnElementStateUpdate() { CheckTrigger(); }
    bool CheckTrigger();
    void ShowButtons(bool shown) const;

    bool flag = false;
};

/// In place of the store, when a quick buy fails.
class CharmGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<CharmGuideTrigger>& type);

private:
    bool QuickBuy();
};

/// On coming home from far enough into the battles.
class EndlessGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<EndlessGuideTrigger>& type);

private:
    void Click();
};

/// On its event, once the first piece of equipment can be had.
class EquipGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<EquipGuideTrigger>& type);

private:
    void Equip();
};

/// On its event, after the merge lesson, in any version but "A".
class LevelGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<LevelGuideTrigger>& type);

private:
    void LevelClick();
};

/// On its event, after the merge lesson.
class OnlineGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<OnlineGuideTrigger>& type);

private:
    void Online();
};

/// On coming home, after some level has been reached in this run. Subclasses say which kind of level.
class LevelReachedTrigger : public GuideTrigger {
public:
    static void Describe(Type<LevelReachedTrigger>& type);

    int level = 0;

protected:
    void OnLevel(int reached) { flag = flag || reached >= level; }

private:
    bool OnCurrentUIChange(const UIWindow& window);

    bool flag = false;
};

/// The player's level.
class LevelUpGuideTrigger : public LevelReachedTrigger {
public:
    static void Describe(Type<LevelUpGuideTrigger>& type);
};

/// The highest snack's.
class MaxElementLvUpGuideTrigger : public LevelReachedTrigger {
public:
    static void Describe(Type<MaxElementLvUpGuideTrigger>& type);
};

/// When its feature's announcement ends, unless another lesson is showing then.
class UnlockGuideTrigger : public GuideTrigger {
public:
    static void Describe(Type<UnlockGuideTrigger>& description);

    UnlockType type = UnlockType::ShopLevelUp;

private:
    void OnNewUIOpen(const UnLockData& data);
};

}  // namespace fendrake
