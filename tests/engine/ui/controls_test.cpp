/*
 * Works buttons, toggles and sliders with a simulated pointer and checks both their state and the
 * events they send. Listeners gather what they hear in local variables, so the expectations cover
 * the number and order of calls as well as the last value.
 */
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/interface_test.h"

namespace engine::ui {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenUsableAndReleasedOverIt) {
    Show(R"(<Object name="Group"><CanvasGroup/><Object name="Small" size="40"><Button/></Object></Object>)");
    int clicks = 0;
    int sounds = 0;
    Find<Button>("Small")->onClick += [&] { ++clicks; };
    Selectable::OnClickSound() += [&] { ++sounds; };
    Time::SetScale(0);

    Tap(Vec2{68, -68});
    EXPECT_EQ(clicks, 1) << "its hit area is a finger's size";

    // Three taps that must not count: one let go outside the button, one under an unusable group
    // and one on an unusable button. The group is made usable again before the last, so that each
    // flag is tested alone.
    Press({0, 0});
    Slide({200, 0});
    Release();
    Find<CanvasGroup>("Group")->interactable = false;
    Tap("Small");
    Find<CanvasGroup>("Group")->interactable = true;
    Find<Button>("Small")->interactable = false;
    Tap("Small");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ControlsTest, AGroupTellsTheOldToggleAndTheNewOneAndNobodyElse) {
    Show(R"(<Object use="Prefabs/Kit/Tabs">
              <Object name="A" use="Prefabs/Kit/Tab"/><Object name="B" use="Prefabs/Kit/Tab"/>
            </Object>)");
    std::string heard;
    for (const char* name : {"A", "B"}) {
        Find<Toggle>(name)->onValueChanged += [&heard, name](bool on) { heard += fmt::format("{}{:d} ", name, on); };
    }

    Tap("A");
    Tap("A");
    Tap("B");
    Find<Toggle>("B")->SetIsOn(true);
    // The second tap on A is silent, because a tap cannot switch off the group's active toggle.
    // Tapping B tells A first, then B, and setting B on again changes nothing.
    EXPECT_EQ(heard, "A1 A0 B1 ");
    EXPECT_FALSE(Find("A")->Find("On")->IsActive());
    EXPECT_TRUE(Find("B")->Find("On")->IsActive());

    // Code may do what a tap may not, and leaves the group with no active toggle.
    Find<Toggle>("B")->SetIsOn(false);
    EXPECT_FALSE(Find<ToggleGroup>("Tabs")->ActiveToggle());
}

TEST_F(ControlsTest, ASwitchSlidesItsKnob) {
    Show(R"(<Object use="Prefabs/Kit/Switch" isOn="true"/>)");
    EXPECT_GT(MiddleOf("Knob").x, 40);

    Tap("Switch");
    RunSeconds(0.2f);
    EXPECT_FALSE(Find<Toggle>("Switch")->IsOn());
    EXPECT_LT(MiddleOf("Knob").x, -40);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndABarDoesNot) {
    Show(R"(<Object use="Prefabs/Kit/Slider" size="460 60"><Slider maxValue="8" wholeNumbers="true"/></Object>
            <Object use="Prefabs/Kit/Bar" position="0 300" value="0.5"/>)");
    const Ref<Slider> slider = Find<Slider>("Slider");
    std::vector<float> values;
    slider->onValueChanged += [&](float value) { values.push_back(value); };

    // The handle travels 400, so each of the 8 steps is 50 wide. A press at 105 rounds to 6, which
    // puts the handle at 100 and the fill at 0.75.
    Press({105, 0});
    EXPECT_EQ(slider->fill->fillAmount, 0.75f);
    EXPECT_NEAR(MiddleOf("Handle").x, 100, 0.1f);
    Slide({500, 0}, 40);
    Release();
    // Sliding on past the end holds the value at 8 and reports it once.
    EXPECT_THAT(values, testing::ElementsAre(6, 7, 8));

    Tap(Vec2{200, 300});
    EXPECT_EQ(Find<Slider>("Bar")->Value(), 0.5f);
    // Not-a-number fails every comparison, so it could slip through a plain range check; it has to
    // end as 0.
    Find<Slider>("Bar")->SetValue(std::nanf(""));
    EXPECT_EQ(Find<Slider>("Bar")->Value(), 0);
}

}  // namespace
}  // namespace engine::ui
