/*
 * Draws groups and a scroll view in a real window and measures them in screenshots. Shot hands the
 * content to Panel, runs frames and takes the picture; Runs then reads one pixel column as
 * stretches of a colour, whose lengths and distances show the padding, spacing and gaps. Sizes are
 * compared between two pictures where the font's height would otherwise matter.
 */
#include "framework/ui/screens/gui_util.h"

#include "engine/reflect/type_registry.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};

struct Panel : GuiPanel {
    void OnGui() override { Gui::Window(1, {{20, 20}, {420, 620}}, "Panel", content); }

    Action content;
};

// Alpha is left out, and the tolerance covers the sum of the three differences.
bool IsNear(Pixel pixel, Color color) {
    const Color seen = pixel.ToColor();
    return std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 0.1f;
}

struct GuiGroups : EngineTest {
    GuiGroups() { TypeRegistry::Current().Add<Panel>(); }

    Bitmap Shot(const Action& content) {
        panel->content = content;
        RunFrames(2);
        return Rendering::Screenshot();
    }

    /// Where the colour runs down the column x, as (first row, rows).
    static std::vector<std::pair<int, int>> Runs(const Bitmap& shot, int x, Color color) {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < shot.height; ++y) {
            if (!IsNear(shot.At(x, y), color)) {
                continue;
            }
            // A row belongs to the last run only if it follows directly. Rows 3, 4 and 7 give (3,
            // 2) and (7, 1).
            if (runs.empty() || runs.back().first + runs.back().second != y) {
                runs.emplace_back(y, 0);
            }
            ++runs.back().second;
        }
        return runs;
    }

    /// Three groups of two labels.
    std::vector<std::pair<int, int>> Groups(float space, const GuiStyle& style) {
        const Action twoLabels = [] {
            // Room for a column that crosses no letter.
            Gui::Label("    Sugar");
            Gui::Label("    Salt");
        };
        const std::array actions{twoLabels, twoLabels, twoLabels};
        // Captures by value because the panel keeps the action after this call has returned.
        return Runs(Shot([=] { GUIUtil::Vertical(actions, space, style); }), 33, kMagenta);
    }

    Ref<Panel> panel = SceneObject::Create("Tools")->AddComponent<Panel>();
};

TEST_F(GuiGroups, EachStyledGroupShowsItsBackgroundPaddingAndSpacingAndKeepsItsGap) {
    const GuiStyle plain{.background = kMagenta, .spacing = Vec2(4)};
    const auto tight = Groups(0, plain);
    ASSERT_EQ(tight.size(), 3u);
    const auto apart = Groups(8, plain);
    ASSERT_EQ(apart.size(), 3u);
    for (std::size_t group = 1; group < 3; ++group) {
        const auto gap = [&](const auto& runs) {
            // The rows between the end of one background and the start of the next.
            return runs[group].first - runs[group - 1].first - runs[group - 1].second;
        };
        // The space comes on top of whatever gap the layout leaves by itself, so only the
        // difference is fixed.
        EXPECT_EQ(gap(apart), gap(tight) + 8) << group;
    }

    const auto padded = Groups(0, {.background = kMagenta, .padding = Vec2(6), .spacing = Vec2(4)});
    const auto spread = Groups(0, {.background = kMagenta, .spacing = Vec2(20)});
    ASSERT_EQ(padded.size(), 3u);
    ASSERT_EQ(spread.size(), 3u);
    // Padding of 6 counts above and below the labels, 12 rows in all.
    EXPECT_EQ(padded[0].second, tight[0].second + 12);
    // The spacing grows from 4 to 20, which adds 16 once.
    EXPECT_EQ(spread[0].second, tight[0].second + 16) << "one gap between two labels";

    EXPECT_THAT(Groups(0, {}), testing::IsEmpty()) << "no background without a style";
}

TEST_F(GuiGroups, AStyledScrollViewColoursItsBoxAndWordsAndScrollsWhereTold) {
    Vec2 pos{0, 40};
    Vec2 shown{};
    const auto content = [&] {
        shown = GUIUtil::ScrollView(
            [] {
                // Thirty rows are far taller than the 200 of the view, so an offset of 40 is
                // within reach.
                for (int row = 0; row < 30; ++row) {
                    Gui::Label("Sugar");
                }
            },
            pos, {.background = kCyan, .padding = Vec2(12), .textColor = kYellow}, 200);
    };
    const Bitmap shot = Shot(content);
    // This column lies in the left padding, where a letter would break the box into several runs.
    const auto box = Runs(shot, 36, kCyan);
    ASSERT_EQ(box.size(), 1u) << "no words within the padding";
    EXPECT_GE(box[0].second, 190);
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](Pixel pixel) { return IsNear(pixel, kYellow); }), 100);
    // Without any input the view returns the offset it was given and leaves the caller's variable
    // alone.
    EXPECT_EQ(shown, Vec2(0, 40));
    EXPECT_EQ(pos, Vec2(0, 40));
}

}  // namespace
}  // namespace Zanvo
