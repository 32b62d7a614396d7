#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// One of several entries, shown by the text below its object. Each tap on the object's button picks the next.
class CyclingChoice : public Component {
public:
    static void Describe(Type<CyclingChoice>& type);

    int Value() const { return value; }
    void SetValue(int index);

    std::vector<std::string> entries;

private:
    void OnCreate() override;

    int value = 0;
};

/// The testers' panel, which exists only in a run started with --debug. It outlives the restarts that it causes.
class DebugView : public GameBehaviour {
public:
    NAMED_MEMBER_ENUM(ValueType, 金币, 钻石, 顾客刷新速度, 时间倍数, 等级, 零食, 关卡等级);

    static void Describe(Type<DebugView>& type);
    static Ref<DebugView> Instance() { return PerEngine<Ref<DebugView>>(); }

    /// Does nothing with an input that is no number of the kind that is needed.
    static void Apply(ValueType what, std::string_view input);
    /// Starts the game over with the panel's switches.
    void LoadScene();
    void ResetEarning();

private:
    void Start() override;
    void OnGameInitFinshed();
    void OnGetMoney(double value);
    void TypeKey(const std::string& key);
    void ClearInput();

    Ref<SceneObject> panel;
    Ref<ui::Toggle> loadData;
    Ref<ui::Toggle> storyToggle;
    Ref<ui::Toggle> guideToggle;
    /// The first entry forces no A/B version.
    Ref<CyclingChoice> abid_dropdown;
    Ref<CyclingChoice> dropdown;
    /// Filled by the panel's keypad.
    Ref<ui::Text> inputField;
    Ref<ui::Button> button;
    Ref<ui::Text> avg_earning;

    /// When the first income came.
    std::optional<float> startTime;
    double totleEarning = 0;
};

}  // namespace fendrake
