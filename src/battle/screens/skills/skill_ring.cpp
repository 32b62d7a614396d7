/*
 * Lays out the skill buttons in two ways: as a ring that follows the tank, or as a plain row. The
 * ring makes its buttons once, fills them at each game's start, and from the tank's appearance on
 * shows them when the finger lifts and hides them when it comes down. Because the ring is hidden
 * so often, a fired skill also gets an indicator of its own, which counts the cool-down elsewhere
 * and returns to the pool when it ends. The row is filled when the game is ready, and reuses its
 * buttons from one fill to the next.
 */
#include "battle/screens/skills/skill_ring.h"

#include "app/app_hooks.h"
#include "app/scene/identity_manager.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/touch_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "battle/screens/running_battle.h"
#include "engine/animation/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "framework/ui/events/ui_event_listener.h"
#include "shop/announcements.h"

namespace fendrake::Volleron {
namespace {

using RunningBattle::Game;

constexpr float kTipSeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeScale = 1.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSpinSeconds = 0.5f;
constexpr float kSpinDegrees = -1080;

std::string_view GetPos(std::size_t index) {
    constexpr std::array kPlaces{"Left", "Mid", "Right"};
    // Indices past the third place are reported as "Right" too.
    return kPlaces[std::min(index, kPlaces.size() - 1)];
}

Ref<PropInfo> PropAt(std::size_t index) {
    const auto& slots = GetModel<PropModel>().slots;
    // The slots come first, then the bullet, then nothing: with 2 slots, index 2 is the bullet and
    // index 3 is null.
    if (index < slots.size()) {
        return PropController::Ins().GetProp(slots[index]->propID);
    }
    return index == slots.size() ? PropController::Ins().GetCurrentBullet() : nullptr;
}

void NameForTutorial(const UISkillItem& button, std::size_t index) {
    IdentityManager::Instance().ReigsterIdentity(fmt::format("SkillBtn{}", index), button.Owner());
}

Zanvo::UIEventListener& Pointer() {
    return *Zanvo::UIEventListener::Get(TouchBoard::Ins()->Owner());
}

}  // namespace

void UISkill::Describe(Type<UISkill>& type) {
    type.Extends<View>().Field("ring", &UISkill::ring).Field("Item", &UISkill::Item).Field("ItemCD", &UISkill::ItemCD);
    type.Field("SkillReady", &UISkill::SkillReady)
        .Field("Tip", &UISkill::Tip)
        .Listen("PropUse", "TipShow", &UISkill::TipShow);
}

void UISkill::OnCreate() {
    View::OnCreate();
    for (const UiPropInfo& slot : PropSetting::Ins()->Props) {
        const Ref<UISkillItem> button = _uiProps.emplace_back(Instantiate(*Item, ring));
        const float angle = glm::radians(slot.Rotation);
        // The angle runs from the y axis towards the x axis, as the sine goes to x: a Rotation of
        // 0 and a Length of 200 give (0, 200), and 90 degrees give (200, 0).
        button->Owner().SetAnchoredPosition(static_cast<float>(slot.Length) * Vec2{std::sin(angle), std::cos(angle)});
        button->OnSkillUse += {this, &UISkill::SkillUse};
    }
    GameModeBase::Events().OnGameInit += {this, &UISkill::AddProp};
    GameModeBase::Events().OnGameReadyComplete += {this, &UISkill::ShowToTutorial};
}

void UISkill::AddProp() {
    // This runs for each new game, so the handlers of the last one go first; left in place, one
    // lift of the finger would call Show twice. Registered adds the pointer's again once the tank
    // is there, as placing the ring needs a tank.
    Pointer().onUp.RemoveAll(*this);
    Pointer().onDown.RemoveAll(*this);
    VolleronScene::Ins()->OnTankShow.RemoveAll(*this);
    VolleronScene::Ins()->OnTankShow += {this, &UISkill::Registered};

    for (std::size_t index = 0; index < _uiProps.size(); ++index) {
        const Ref<PropInfo> prop = PropAt(index);
        // A null prop is passed on as well, to turn the button into an empty slot. Only filled
        // ones are reported.
        _uiProps[index]->SetProp(prop);
        if (prop) {
            Analytics().Event("EquipSkill", {"Type", prop->setting->Name.key, "Field", GetPos(index), "Level",
                                             GetModel<LevelModel>().GetLevel(), "SkillLevel", prop->level.Value()});
        }
    }
    // Indicators still cooling from the last game go back to the pool. Their animations are
    // stopped first, as one that ran on would change a pooled object and despawn it again at its
    // end.
    for (const Ref<SceneObject>& indicator : SkillReady->Children()) {
        Animate::Kill(*indicator);
        DeSpawn(indicator);
    }
    Tip->SetActive(false);
    Hide();
}

void UISkill::Registered() {
    Pointer().onUp += {this, [this](auto&&...) { Show(); }};
    Pointer().onDown += {this, [this](auto&&...) { Hide(); }};
}

void UISkill::Show() {
    ShowRing();
    for (std::size_t index = 0; index < _uiProps.size(); ++index) {
        // Props without an action, and empty slots, are left out of the report.
        if (const UISkillItem& button = *_uiProps[index]; button.Prop && button.Prop->setting->IsAction()) {
            ReportSkill(*button.Prop, button.State() == PropState::CD ? "UNReady" : "Ready", GetPos(index));
        }
    }
}

void UISkill::ShowRing() {
    ring->SetActive(true);
    Tip->SetActive(false);
    PropsActive(true);
}

void UISkill::PropsActive(bool isActive) {
    // The ring is moved first, so that the buttons do not pop in where the tank stood before.
    FollowTank();
    for (const Ref<UISkillItem>& button : _uiProps) {
        SceneObject& object = button->Owner();
        object.SetActive(isActive);
        object.SetLocalScale(Vec3(0));
        Animate::Scale(object, 1, kPopSeconds).InRealTime();
    }
}

void UISkill::UiStart(SceneObject& trans) {
    for (const Ref<UISkillItem>& button : _uiProps) {
        button->Owner().SetActive(false);
    }
    // The sequence below belongs to the ring, so this stops an earlier spin before a new one
    // starts.
    Animate::Kill(*ring);
    FollowTank();
    trans.SetLocalScale(Vec3(0));
    // Three full turns in half a second, while `trans` grows to its full size. The buttons stay
    // hidden until both are done.
    Sequence(ring)
        .Append(Animate::Rotate(trans, kSpinDegrees, kSpinSeconds))
        .Join(Animate::Scale(trans, 1, kSpinSeconds))
        .OnComplete([this] { PropsActive(true); })
        .InRealTime();
}

void UISkill::LateUpdate() {
    // FollowTank reads the tank without a check of its own.
    if (ring->IsActive() && Game().Tank) {
        FollowTank();
    }
}

void UISkill::FollowTank() {
    // At the tank, but never past the window's edge, so that no button is out of reach when the tank stands at a wall.
    Vec2 place = ui::ScreenToLocal(Owner(), ui::ScreenPosition(Game().Tank->Owner()));
    // In a window 1080 wide, a ring 600 wide may move 240 to either side, so a tank at x = 300 has
    // its ring at 240. The height is not limited.
    const float leeway = (Owner().Size().x - ring->Size().x) / 2;
    place.x = Clamp(place.x, -leeway, leeway);
    ring->SetLocalPosition(Vec3(place, 0));
}

void UISkill::SkillUse(PropInfo& prop) {
    const Ref<UISkillItem> indicator = Spawn<UISkillItem>(ItemCD, SkillReady);
    // An indicator from the pool was faded to 0 at the end of its last use.
    indicator->GetComponent<ui::CanvasGroup>()->alpha = 1;
    indicator->ShowCoolDown(prop);
    // A pooled indicator may still carry the handler from its last use, and would then run
    // SkillCDEnd twice.
    indicator->OnSkillReady.RemoveAll(*this);
    indicator->OnSkillReady += {this, &UISkill::SkillCDEnd};
}

void UISkill::SkillCDEnd(UISkillItem& item) {
    // Held by value, so that the callback at the end of the fade has its own reference and does
    // not depend on `item`.
    const Ref<SceneObject> indicator = item.Owner();
    Sequence(indicator)
        .Append(Animate::Scale(*indicator, kFadeScale, kFadeSeconds))
        .Join(Animate::Fade(*indicator, 0, kFadeSeconds))
        .OnComplete([indicator] { DeSpawn(indicator); })
        .InRealTime();
}

void UISkill::TipShow() {
    Tip->SetActive(true);
    DoAction([this] { Tip->SetActive(false); }, kTipSeconds);
}

void UISkill::ShowToTutorial() {
    if (!AppHooks::Current().isGuiding()) {
        return;
    }
    for (std::size_t index = 0; index < _uiProps.size(); ++index) {
        NameForTutorial(*_uiProps[index], index);
    }
    // The tutorial gets the ring without a touch, and through ShowRing and not Show, so no skills
    // are reported for it.
    ShowRing();
}

void UISkillNew::Describe(Type<UISkillNew>& type) {
    type.Extends<View>().Field("ItemCD", &UISkillNew::ItemCD).Field("SkillReady", &UISkillNew::SkillReady);
}

void UISkillNew::OnCreate() {
    View::OnCreate();
    GameModeBase::Events().OnGameReadyComplete += {this, &UISkillNew::Fill};
}

void UISkillNew::OnDisable() {
    View::OnDisable();
    Clear();
}

void UISkillNew::Fill() {
    // Starts the row over, or the buttons of an earlier fill would stay and the new ones would
    // follow them.
    Clear();
    for (const auto& carried : Game().Tank->Prop->EquipProps) {
        // Carried items that are no PropInfo, or that have no buffs to fire, get no button and
        // leave no gap in the numbering.
        if (const Ref<PropInfo> prop = carried->info.As<PropInfo>(); prop && !prop->GetActionBuffs().empty()) {
            // Read before EquipUI raises it, so the first button is named SkillBtn0.
            const std::size_t index = inUse;
            NameForTutorial(*EquipUI(*prop), index);
        }
    }
}

void UISkillNew::Clear() {
    // The buttons are hidden and kept. If three were made and the next fill needs two, the third
    // just stays hidden.
    inUse = 0;
    for (const Ref<UISkillItem>& button : _propsCd) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
}

Ref<UISkillItem> UISkillNew::EquipUI(PropInfo& prop) {
    // The first `inUse` buttons are taken and the rest are spare, so a new one is made only when
    // none is spare.
    if (inUse == _propsCd.size()) {
        _propsCd.push_back(Instantiate(*ItemCD, SkillReady));
    }
    const Ref<UISkillItem> button = _propsCd[inUse++];
    button->SetProp(prop);
    button->Owner().SetActive(true);
    return button;
}

}  // namespace fendrake::Volleron
