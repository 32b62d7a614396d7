/*
 * Checks a row of digit images, the digit arithmetic, the atlas that supplies sprites and a
 * gradient over mesh corners. The fixture writes ten digit sprites and an atlas that lists them,
 * which the number rows look up by prefix and digit. Shown turns a row back into text, so that a
 * case can be read as the player would see it.
 */
#include "framework/ui/screens/interface_pieces.h"

#include "engine/reflect/type_registry.h"
#include "framework/core/util/integer_extension.h"
#include "framework/ui/atlas/atlas.h"
#include "framework/ui/screens/ui_image_number.h"
#include "framework/ui/ui_types.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

struct InterfacePieces : EngineTest {
    InterfacePieces() {
        RegisterUITypes(TypeRegistry::Current());
        std::string sprites;
        std::string names;
        // Sprite d7 is listed under the name num7, so that the last letter of the asset name tells
        // which digit is shown.
        for (int digit = 0; digit < 10; ++digit) {
            WriteAsset(fmt::format("Sprites/Digits/d{}.svg", digit),
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="15"/>)");
            sprites += fmt::format("{}Sprites/Digits/d{}", digit ? ", " : "", digit);
            names += fmt::format("{}num{}", digit ? ", " : "", digit);
        }
        WriteAsset("Atlas/Digits.xml", fmt::format(R"(<Atlas sprites="{}" spriteNames="{}"/>)", sprites, names));
    }

    Ref<UIImageNumber> Number(int numSize, UIImageNumberAlignTypeH horizontal, bool padZero) {
        const Ref<SceneObject> row = SceneObject::Create("Score");
        row->SetSize({600, 150});
        // The callback fills in the fields as the component is added; the value follows later
        // through SetValue.
        return row->AddComponent<UIImageNumber>([&](UIImageNumber& number) {
            number.uiAtlas = "Digits";
            number.uiSpriteNamePre = "num";
            number.numSize = numSize;
            number.horizontal = horizontal;
            number.padZero = padZero;
        });
    }

    /// A digit for each place that shows one, and _ for each hidden one.
    static std::string Shown(const UIImageNumber& number) {
        std::string shown;
        // Stops at numSize because the row has more children than places in use.
        for (int position = 0; position < number.numSize; ++position) {
            const SceneObject& digit = *number.Owner().ChildList()[position];
            const Ref<ui::Image> image = digit.GetComponent<ui::Image>();
            // A place counts as hidden when its object is inactive or has no sprite.
            shown += digit.IsActiveSelf() && image->sprite ? image->sprite->AssetName().back() : '_';
        }
        return shown;
    }
};

TEST_F(InterfacePieces, NumbersFillTheirPlacesByAlignment) {
    using enum UIImageNumberAlignTypeH;
    // Without padding, a zero leaves a right-aligned row empty, while a left-aligned one shows it.
    // A number too long for its row loses its front on the right, 12345 becoming 345, and its end
    // on the left. Centred rows fill their places like right-aligned ones.
    const struct {
        int value;
        int numSize;
        UIImageNumberAlignTypeH horizontal;
        bool padZero;
        const char* shown;
    } cases[] = {
        {12345, 5, Left, false, "12345"},
        {42, 5, Right, false, "___42"},
        {42, 5, Right, true, "00042"},
        {0, 5, Right, false, "_____"},
        {0, 5, Left, false, "0____"},
        {12345, 3, Right, false, "345"},
        {1234567890, 9, Left, false, "123456789"},
        {42, 5, Cneter, false, "___42"},
    };
    for (const auto& [value, numSize, horizontal, padZero, shown] : cases) {
        const Ref<UIImageNumber> number = Number(numSize, horizontal, padZero);
        number->SetValue(value);
        EXPECT_EQ(Shown(*number), shown) << value << " in " << numSize << " " << EnumName(horizontal);
        DestroyNow(number->Owner());
    }
    // Nine children exist even though only five places are asked for.
    EXPECT_EQ(Number(5, Left, false)->Owner().ChildList()[8]->Name(), "Num8");
}

TEST_F(InterfacePieces, TheTemplatesNumberWaitsForAValueWhereTheRowFillsFromTheLeft) {
    const auto made = [](UIImageNumberAlignTypeH horizontal) {
        return SceneObject::Create("Score")->AddComponent<UIImageNumber>([&](UIImageNumber& number) {
            number.uiAtlas = "Digits";
            number.uiSpriteNamePre = "num";
            number.horizontal = horizontal;
            number.numValue = 42;
        });
    };
    // A left-aligned row shows a single 0 until SetValue is called, whatever numValue says; the
    // other alignments show 42 at once.
    EXPECT_EQ(Shown(*made(UIImageNumberAlignTypeH::Left)), "0____");
    EXPECT_EQ(Shown(*made(UIImageNumberAlignTypeH::Right)), "___42");

    const Ref<UIImageNumber> centred = made(UIImageNumberAlignTypeH::Cneter);
    // Reads the position anew at each call, so the same lambda serves before and after SetValue.
    const auto x = [&](int position) { return centred->Owner().ChildList()[position]->LocalPosition().x; };
    EXPECT_EQ(Shown(*centred), "___42");
    // Places are 110 apart. Centred for one digit, the last place sits at 0 and the one before it
    // at -110.
    EXPECT_FLOAT_EQ(x(3), -110) << "placed as for one digit";
    EXPECT_FLOAT_EQ(x(4), 0);
    centred->SetValue(42);
    // Now centred for two digits, the pair moves half a place to the right, to -55 and 55.
    EXPECT_FLOAT_EQ(x(3), -55);
    EXPECT_FLOAT_EQ(x(4), 55);
    // The digit keeps the 10 to 15 proportion of its sprite.
    EXPECT_EQ(centred->Owner().ChildList()[4]->Size(), Vec2(100, 150));
}

TEST_F(InterfacePieces, DigitsCountFromTheLeadingOne) {
    using namespace IntegerExtension;
    EXPECT_EQ(Length(0), 1);
    // The sign is not counted as a digit.
    EXPECT_EQ(Length(-45), 2);
    EXPECT_EQ(ValueOf(123, 0), 1);
    EXPECT_EQ(ValueOf(123, 2), 3);
    // A position past the end gives the last digit.
    EXPECT_EQ(ValueOf(123, 5), 3);
    // The digits of a negative number carry its sign.
    EXPECT_EQ(ValueOf(-123, 0), -1);
    EXPECT_EQ(ValueOf(-123, 2), -3);
}

TEST_F(InterfacePieces, AnAtlasIsLoadedOnceAndNamesWhatItLacks) {
    EXPECT_EQ(AtlasManager::GetSprite("Digits", "num7")->AssetName(), "d7");
    // Emptying the file changes nothing for an atlas that is already loaded: num3 is still found.
    WriteAsset("Atlas/Digits.xml", "<Atlas/>");
    EXPECT_TRUE(AtlasManager::GetSprite("Digits", "num3"));
    EXPECT_FALSE(AtlasManager::GetSprite("Digits", "star"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Sprite is not found：Digits, star"));
    EXPECT_FALSE(AtlasManager::GetSprite("Nowhere", "num1"));
    // Asking again reports again, so a missing atlas fills the log with one line per request.
    EXPECT_FALSE(AtlasManager::GetSprite("Nowhere", "num1"));
    EXPECT_EQ(TakeErrors(), "找到Atlas：Nowhere！但它是空的\n找到Atlas：Nowhere！但它是空的\n");

    // An atlas with names but no sprites is told apart from a missing one by its own message.
    WriteAsset("Atlas/Unlisted.xml", R"(<Atlas spriteNames="num1"/>)");
    EXPECT_FALSE(AtlasManager::GetSprite("Unlisted", "num1"));
    EXPECT_EQ(TakeErrors(), "Atlas:Unlisted 中的Dics为空\n");
}

TEST_F(InterfacePieces, AGradientColoursEachQuadByItsCorners) {
    Gradient gradient;
    // 128 / 255 is an exact byte value, so the alpha can be compared without a tolerance.
    const Color half = Color::White().WithAlpha(128.0f / 255);
    std::array<Painter::Corner, 4> quad{};
    quad.fill({{}, {}, half});
    gradient.ModifyMesh(quad);
    // Corners 0 and 3 take the white end, 1 and 2 the black one, and all of them keep the alpha
    // they came with.
    const Color dark = Color::Black().WithAlpha(half.a);
    EXPECT_EQ(quad[0].color, half);
    EXPECT_EQ(quad[1].color, dark);
    EXPECT_EQ(quad[2].color, dark);
    EXPECT_EQ(quad[3].color, half);

    // Three corners do not make up a quad; the call must cope with them, and the first stays
    // white.
    std::array<Painter::Corner, 3> triangle{};
    gradient.blendMode = ColorBlendMode::Multiply;
    gradient.ModifyMesh(triangle);
    EXPECT_EQ(triangle[0].color, Color::White());
}

}  // namespace
}  // namespace Zanvo
