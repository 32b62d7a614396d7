/*
 * Follows pointer events from the hit test to the handlers. Ear components write what they are
 * told into one shared diary, and Heard returns and empties it, so a test can compare whole
 * sequences piece by piece. Under asks for the hits alone and joins their names from front to
 * back. The component types defined here are registered by the fixture's constructor, before a
 * test names them in markup.
 */
#include "engine/ui/event_system.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/interface_test.h"

namespace engine::ui {
namespace {

// Held through PerEngine and not in an Ear, so that the notes of several objects stay in one order
// and can be read after an object is gone.
struct Diary {
    std::string text;
};

/// Writes down what its object is told.
struct Ear : Component,
             PointerDownHandler,
             PointerUpHandler,
             PointerClickHandler,
             BeginDragHandler,
             DragHandler,
             EndDragHandler,
             DropHandler,
             PointerExitHandler {
    void Note(std::string_view what) const { PerEngine<Diary>().text += fmt::format("{}:{} ", Owner().Name(), what); }

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Destroys its own object in the middle of the event being delivered to it.
struct Fragile : Component, PointerDownHandler {
    void OnPointerDown(PointerEventData&) override { DestroyNow(Ref(&Owner())); }
};

struct LeftHalf : HitArea {
    // The point is in screen pixels, not canvas units, and 270 is the middle of the screen: the
    // tests at -20 and 20 fall on either side of it.
    bool AcceptsHit(Vec2 screenPoint) const override { return screenPoint.x < 270; }
};

class EventSystemTest : public InterfaceTest {
protected:
    EventSystemTest() { TypeRegistry::Current().Add<Ear, Fragile, LeftHalf>(); }

    static std::string Heard() { return std::exchange(PerEngine<Diary>().text, {}); }
    static std::string Under(Vec2 point) {
        std::string names;
        for (const RaycastResult& hit : EventSystem::RaycastAll(ToScreen(point))) {
            names += hit.object->Name();
        }
        return names;
    }
};

TEST_F(EventSystemTest, FindsHandlersOnAncestorsAndSendsTheReleaseToThePressedObject) {
    // A has its hit area on a child without a name, so its Ear is reached only by climbing from
    // the object that was hit.
    Show(R"(<Object name="A" position="-300 0"><Ear/><Object size="200"><HitArea/></Object></Object>
            <Object name="B" position="300 0" size="200"><HitArea/><Ear/></Object>)");

    Press({-300, 0});
    MoveTo({-290, 0});
    Release();
    EXPECT_EQ(Heard(), "A:down A:up A:click ") << "a trembling finger does not drag";

    Press({-300, 0});
    MoveTo({300, 0});
    Release();
    // The release goes to A, where the press began, though the pointer is over B by then. B hears
    // only the drop, which comes before A's end of drag, and a drag leaves no click.
    EXPECT_EQ(Heard(), "A:down A:exit A:begin A:drag A:up B:drop A:end ");
}

TEST_F(EventSystemTest, HitsFrontFirstAcrossCanvasesAndTheWorld) {
    Show(
        R"(<Object name="A" size="200"><Canvas overrideSorting="true" sortingOrder="5"/><GraphicRaycaster/><HitArea/></Object>
            <Object name="B" size="200"><HitArea/><Object name="C" size="200"><HitArea/></Object></Object>
            <Object name="D" size="200"><HitArea/></Object>
            <Object name="W" scale="100"><SpriteRenderer sprite="Sprites/Kit/disc" sortingOrder="3"/><WorldHitArea/></Object>)");
    // A is first by its sorting order of 5, then the world sprite with 3. Within the shared canvas
    // later siblings lie in front of earlier ones and children in front of their parents, hence D,
    // C, B.
    EXPECT_EQ(Under({0, 0}), "AWDCB");
    EXPECT_EQ(Under({90, 0}), "ADCB");

    Find("C")->AddComponent<Canvas>()->overrideSorting = true;
    EXPECT_EQ(Under({90, 0}), "ADB") << "a canvas that sorts itself needs its own raycaster";
    Find("C")->AddComponent<GraphicRaycaster>();
    // With a canvas of its own C comes before D, though the tree puts it behind.
    EXPECT_EQ(Under({90, 0}), "ACDB");
    DestroyNow(Find<Canvas>("A"));
    // Without its canvas A falls back into the shared one, where it is the first sibling and so
    // lies at the very back.
    EXPECT_EQ(Under({90, 0}), "CDBA");
}

TEST_F(EventSystemTest, PassesOverWhatIsClippedFilteredOrSwitchedOff) {
    Show(R"(<Object size="100"><Clip/><Object name="A" size="900"><HitArea/></Object></Object>
            <Object name="B" size="900"><LeftHalf/></Object>
            <Object size="900"><CanvasGroup blocksRaycasts="false"/><Object name="C" size="900"><Image/></Object></Object>
            <Object name="D" size="900"><Image enabled="false"/><Button/></Object>
            <Object name="E" size="900"><Text text="label"/></Object>
            <Object name="F" size="900" scale="0"><HitArea/></Object>)");

    // B lies in front of A as the later sibling. The others are passed over: C for its group, D
    // for its disabled image, E because it is mere text and F because its scale is 0.
    EXPECT_EQ(Under({-20, 0}), "BA");
    EXPECT_EQ(Under({20, 0}), "A");
    // A is 900 wide, but its parent's clip ends 50 from the middle.
    EXPECT_EQ(Under({200, 0}), "");
}

TEST_F(EventSystemTest, SurvivesAHandlerThatDestroysItsObject) {
    Show(R"(<Object name="A" size="200"><HitArea/><Fragile/><Ear/></Object>)");

    // The object is gone after the press, so the slide and the release must cope with a pressed
    // object that no longer exists. The Ear beside Fragile does not even hear the press.
    Press({0, 0});
    Slide({300, 0});
    Release();
    EXPECT_EQ(Heard(), "");
}

TEST_F(EventSystemTest, FollowsTheWindowAndTheCamera) {
    Show(R"(<Object name="A" anchor="top-right" position="-50 -50" size="100"><HitArea/><Ear/></Object>)");

    Platform::Current().screenSize = {1600, 960};
    Find("Camera")->SetPosition({40, 7, 0});
    RunFrames();
    // The middle of A lies 50 in from the top right corner, so this tap expects the corner at
    // {540, 960} even in a wide window and with the camera moved.
    Tap(Vec2{490, 910});
    EXPECT_EQ(Heard(), "A:down A:up A:click ");

    Platform::Current().screenSize = {540, 1200};
    RunFrames();
    EXPECT_EQ(Find("Canvas")->Size(), Vec2(1080, 2400));
    // The canvas is now 2400 high, so its top is at 1200 and the middle of A at 1150.
    EXPECT_EQ(Under({490, 1150}), "A");
}

}  // namespace
}  // namespace engine::ui
