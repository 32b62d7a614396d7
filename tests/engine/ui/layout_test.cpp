/*
 * Checks where layouts put their children, how fitters and labels adapt to their text, and how a
 * text follows its term, its parameters and the language. Positions are measured as the middle of
 * an object in canvas units, with y pointing up, so they do not depend on the pivot or anchor of
 * the child.
 */
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace engine::ui {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, PlacesActiveChildren) {
    // The parent reaches from -300 to 300, and three children count, 100, 100 and 200 wide. In the
    // first row they take 420 with the gaps, so First starts at -210 and has its middle at -160.
    // When sharing, each gets (600 - 60) / 3 = 180. The first grid has room for two columns, as
    // three would need 640, so Last begins the second row.
    const struct {
        const char* layout;
        Vec2 first;
        Vec2 last;
    } cases[] = {
        {R"(<RowLayout spacing="10"/>)", {-160, 0}, {110, 0}},
        {R"(<RowLayout align="BottomRight" padding="0 0 20 30"/>)", {-70, -220}, {180, -245}},
        {R"(<RowLayout share="true" stretch="true" spacing="30"/>)", {-210, 0}, {210, 0}},
        {R"(<ColumnLayout align="TopLeft" spacing="10"/>)", {-250, 250}, {-200, 55}},
        {R"(<GridLayout cellSize="200 100" spacing="20" align="Top"/>)", {-110, 250}, {-110, 130}},
        {R"(<GridLayout cellSize="100" columns="1"/>)", {0, 100}, {0, -100}},
    };
    for (const auto& [layout, first, last] : cases) {
        SCOPED_TRACE(layout);
        RestartEngine();
        // The inactive child and the one with IgnoreLayout must leave no gap. Last has its own
        // pivot and anchor to show that the layout places it correctly all the same.
        Show(fmt::format(R"(<Object size="600">{}
            <Object name="First" size="100"/><Object size="100" active="false"/><Object size="100"><IgnoreLayout/></Object>
            <Object size="100"/><Object name="Last" size="200 50" pivot="0 1" anchor="top-left"/></Object>)",
                         layout));
        EXPECT_EQ(glm::round(MiddleOf("First")), first);
        EXPECT_EQ(glm::round(MiddleOf("Last")), last);
    }
}

TEST_F(LayoutTest, NestedFittersFollowTheirTextAtOnceWhenAsked) {
    Show(R"(<Object name="Column" size="300 0"><ColumnLayout stretch="true" padding="10"/><ContentFitter fit="Height"/>
              <Object name="Words"><Text text="one" size="50" wrap="true"/><ContentFitter fit="Height"/></Object>
            </Object>)");
    // One line is 60 high and the padding adds 10 above and below.
    EXPECT_NEAR(Find("Column")->Size().y, 80, 1);

    Find<Text>("Words")->SetText("another another another");
    // No frame runs after the change, so the rebuild alone has to size the inner text before the
    // column around it. The three words do not fit side by side in 280, which gives 3 * 60 + 20 =
    // 200.
    Layout::Rebuild(*Find("Column"));
    EXPECT_NEAR(Find("Column")->Size().y, 200, 1);
}

TEST_F(LayoutTest, ALongLabelShrinksToStayInsideItsButton) {
    Show(R"(<Object use="Prefabs/Kit/PriceButton" price="888.88aa" size="300 132"/>)");

    const Ref<Text> label = Find("Price")->GetComponentInChildren<Text>();
    EXPECT_LT(label->Block().FittedSize(), label->size);
    EXPECT_FALSE(label->Block().Overflows());
    EXPECT_LT(label->Owner().WorldRect().max.x, Find("PriceButton")->WorldRect().max.x);
}

using TextTest = InterfaceTest;

TEST_F(TextTest, FollowsItsTermUntilGivenPlainText) {
    WriteAsset("Languages/English/test.json", R"({"Level": "Lv.{n}"})");
    WriteAsset("Languages/Chinese/test.json", R"({"Level": "{n}级"})");
    Show(R"(<Object name="Label"><Text term="Level"/></Object>)");
    const Ref<Text> text = Find<Text>("Label");

    text->SetParameter({"n", 3});
    EXPECT_EQ(text->GetText(), "Lv.3");
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(text->GetText(), "3级");
    // New parameters come with the term here, so the 3 set before no longer shows.
    text->SetTerm("Level", {{"n", 4}});
    EXPECT_EQ(text->GetText(), "4级");
    // Plain text cuts the tie to the term, and the change of language below leaves it alone.
    text->SetText("plain");
    Localization::SetLanguage("English");
    EXPECT_EQ(text->GetText(), "plain");
}

TEST_F(TextTest, TheTypewriterCountsCharactersRatherThanBytesOrTags) {
    // The tags are escaped because the markup is itself XML. Four characters remain to be typed:
    // two ideographs, a and b.
    Show(R"(<Object name="Label"><Text text="&lt;b>你好&lt;/b>ab"/><Typewriter charactersPerSecond="4"/></Object>)");
    const Ref<Typewriter> typewriter = Find<Typewriter>("Label");
    int completions = 0;
    typewriter->onComplete += [&] { ++completions; };

    typewriter->Play();
    RunSeconds(0.6f);
    // 0.6 seconds at 4 a second make 2.4 characters, of which 2 are complete. After 1.05 seconds
    // all four are out.
    EXPECT_EQ(Find<Text>("Label")->visibleCharacters, 2);
    RunSeconds(0.45f);
    EXPECT_FALSE(typewriter->IsTyping());
    // Skipping a finished text must not report completion again.
    typewriter->Skip();
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine::ui
