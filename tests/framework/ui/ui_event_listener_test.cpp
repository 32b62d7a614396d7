#include "framework/ui/events/ui_event_listener.h"

#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/interface_test.h"

namespace Zanvo {
namespace {

struct Listeners : InterfaceTest {
    UIPointerEventDelegate::Callback Note(char letter) {
        return [this, letter](Ref<SceneObject>, ui::PointerEventData&) { notes += letter; };
    }

    std::string notes;
};

TEST_F(Listeners, QuickClicksPairUpByTheScenesClock) {
    Show(R"(<Object name="Board" size="400"><HitArea/></Object>)");
    UIEventListener::Get(Find("Board"))->onClick += Note('c');
    UIEventListener::Get(Find("Board"))->onDoubleClick += Note('D');
    for (const float pause : {0.2f, 0.2f, 0.6f, 0.6f}) {
        Tap("Board");
        RunSeconds(pause);
    }
    EXPECT_EQ(notes, "ccDcc");

    notes.clear();
    Time::SetScale(0);
    Tap("Board");
    RunFrames(120);
    Tap("Board");
    EXPECT_EQ(notes, "ccD");
}

TEST_F(Listeners, AnItemThatListensStillScrollsItsList) {
    Show(R"(<Object name="List" size="400"><ScrollView content="Item" inertia="false"/>
              <Object name="Item" size="400 2000"><HitArea/></Object>
            </Object>)");
    const Ref<UIEventListener> item = UIEventListener::Get(Find("Item"));
    item->onDown += Note('v');
    item->onBeginDrag += Note('(');
    item->onDrag += Note('-');
    item->onEndDrag += Note(')');
    item->onUp += Note('^');
    const auto drag = [this] {
        Press({0, -100});
        Slide({0, 100});
        Release();
    };
    drag();
    EXPECT_THAT(notes, testing::MatchesRegex(R"(v\(-+\^\))"));
    EXPECT_EQ(Find("Item")->AnchoredPosition().y, 0);

    item->SetScrollView(Find<ui::ScrollView>("List"));
    drag();
    EXPECT_GT(Find("Item")->AnchoredPosition().y, 100);
}

TEST_F(Listeners, PassAnEventToWhatLiesBehind) {
    Show(R"(<Object name="Door" size="400"><Button/></Object>
            <Object name="Glass" size="400"><HitArea/></Object>
            <Object name="Mask" size="400"><HitArea/></Object>)");
    Find<ui::Button>("Door")->onClick += [this] { notes += 'd'; };
    UIEventListener::Get(Find("Mask"))->onClick += [this](Ref<SceneObject>, ui::PointerEventData& event) {
        constexpr auto click = &ui::PointerClickHandler::OnPointerClick;
        UIEventListener::PassEvent(event, click, true);
        notes += '|';
        UIEventListener::PassEvent(event, click, false);
        notes += '|';
        UIEventListener::PassEvent<ui::Button>(event, click, true, [this](Ref<ui::Button>) { notes += 'b'; });
    };
    Tap("Mask");
    EXPECT_EQ(notes, "|d|db");
}

}  // namespace
}  // namespace Zanvo
