/*
 * Lets a tester push typed numbers into the running game, restart it with other switches, and read
 * the average income. Start either destroys a panel that is not wanted or makes this one the
 * engine's single instance and wires its button. From then on the button sends the chosen entry
 * and the typed text to Apply, which hands the parsed number to the matching setter. Income events
 * feed the average separately.
 */
#include "home/screens/debug/debug_view.h"

#include "app/app_hooks.h"
#include "app/config/shop_tables.h"
#include "app/save/serialize_manager.h"
#include "battle/loadout/level_model.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/routine/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

template <class Number>
void WithNumber(std::string_view input, const Delegate<void(Number)>& use) {
    if (const std::optional<Number> number = ParseNumber<Number>(input)) {
        use(*number);
    }
}

void SetPlayerLevel(int level) {
    GetModel<StateModel>().Level = level;
    Dispatch(GameStateEvent::OnMainExp);
}

void QueueElement(int level) {
    // A level without a row in the table is dropped before an element is made from it.
    if (GetRow<ElemtValueCfg>(level)) {
        GetModel<GameModel>().AddElementToQueue(Element::Make(level, Element::State::Idle));
    }
}

void SetBattleLevel(int level) {
    GetModel<LevelModel>().SetLevel(level);
    Dispatch(GameEvent::OnLevelGameUpdate);
}

}  // namespace

void CyclingChoice::Describe(Type<CyclingChoice>& type) {
    type.Extends<Component>().Field("entries", &CyclingChoice::entries);
}

void CyclingChoice::SetValue(int index) {
    if (!entries.empty()) {
        // Wraps past the end: with 3 entries, index 3 gives 3 % 3 = 0. The index must not be
        // negative, because % keeps the sign and at() would throw.
        value = index % static_cast<int>(entries.size());
        GetComponentInChildren<ui::Text>(Search::IncludeInactive)->SetText(entries.at(value));
    }
}

void CyclingChoice::OnCreate() {
    GetComponent<ui::Button>()->onClick += {this, [this] { SetValue(value + 1); }};
    SetValue(value);
}

void DebugView::Describe(Type<DebugView>& type) {
    using Self = DebugView;
    type.Extends<GameBehaviour>().Field("panel", &Self::panel).Field("loadData", &Self::loadData);
    type.Field("storyToggle", &Self::storyToggle).Field("guideToggle", &Self::guideToggle);
    type.Field("abid_dropdown", &Self::abid_dropdown).Field("dropdown", &Self::dropdown);
    type.Field("inputField", &Self::inputField).Field("button", &Self::button).Field("avg_earning", &Self::avg_earning);
    type.Action("LoadScene", &Self::LoadScene).Action("ResetEarning", &Self::ResetEarning);
    type.Action("TypeKey", &Self::TypeKey).Action("ClearInput", &Self::ClearInput);
    type.Listen("OnGameInitFinshed", "OnGameInitFinshed", &Self::OnGameInitFinshed)
        .Listen(GameStateEvent::OnEarnMoney, "OnGetMoney", &Self::OnGetMoney);
}

void DebugView::Apply(ValueType what, std::string_view input) {
    switch (what) {
        case ValueType::金币:
            return WithNumber<double>(input, [](double amount) { StateController::Ins().AddMoney(amount); });
        case ValueType::钻石:
            return WithNumber<std::int64_t>(input, [](std::int64_t count) { GetModel<StateModel>().Diamond = count; });
        case ValueType::顾客刷新速度:
            return WithNumber<float>(input, [](float speed) { GetModel<GameModel>().DebugSpeed = speed; });
        case ValueType::时间倍数:
            return WithNumber<float>(input, &Time::SetScale);
        case ValueType::等级:
            return WithNumber<int>(input, &SetPlayerLevel);
        case ValueType::零食:
            return WithNumber<int>(input, &QueueElement);
        case ValueType::关卡等级:
            return WithNumber<int>(input, &SetBattleLevel);
    }
}

void DebugView::LoadScene() {
    // The switches are written before the load, so that the new scene starts with them in place.
    SerializeManager::Instance().Enable = loadData->IsOn();
    GameSetting::Current().openGuide = guideToggle->IsOn();
    GameSetting::Current().openStory = storyToggle->IsOn();
    panel->SetActive(false);
    Scene::Load("Start");
}

void DebugView::ResetEarning() {
    startTime.reset();
    totleEarning = 0;
    avg_earning->SetText("0");
}

void DebugView::Start() {
    // A restart can bring another panel while the kept one already fills Instance(); the newcomer
    // goes before it wires anything.
    if (!Platform::Current().debug || Instance()) {
        DestroyNow(Ref(&Owner()));
        return;
    }
    PerEngine<Ref<DebugView>>() = this;
    Owner().KeepAcrossScenes();
    // The button casts the entry's index back to ValueType, so the entries must stay in the enum's
    // order. They are filled before SetValue, which ignores an empty list.
    std::ranges::transform(EnumValues<ValueType>(), std::back_inserter(dropdown->entries), EnumName<ValueType>);
    dropdown->SetValue(static_cast<int>(ValueType::钻石));
    button->onClick += {this, [this] { Apply(static_cast<ValueType>(dropdown->Value()), inputField->GetText()); }};
}

void DebugView::OnGameInitFinshed() {
    if (abid_dropdown->Value() > 0) {
        // Entry 0 leaves ABID alone; the others are shifted by one, so entry 1 sets 0 and entry 3
        // sets 2.
        GetModel<StateModel>().ABID = abid_dropdown->Value() - 1;
        Log::Info("Set ABID---->{}", GetModel<StateModel>().ABID);
    }
}

void DebugView::OnGetMoney(double value) {
    // The first income only starts the clock and is not counted. With 100 at 10 s, 50 at 15 s and
    // 100 at 20 s, the average ends at 150 / 10 = 15 per second.
    if (!startTime) {
        startTime = Time::Elapsed();
        return;
    }
    totleEarning += value;
    // An income at the same instant as the first joins the total, but is not divided by 0 seconds.
    if (const float seconds = Time::Elapsed() - *startTime; seconds > 0) {
        avg_earning->SetText(Extend::NumberToString(totleEarning / seconds));
    }
}

void DebugView::TypeKey(const std::string& key) {
    inputField->SetText(inputField->GetText() + key);
}

void DebugView::ClearInput() {
    inputField->SetText("");
}

}  // namespace fendrake
