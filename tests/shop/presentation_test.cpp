/*
 * Checks what the player sees of the shop: short forms of amounts, pictures and words for rewards
 * and table rows, and effects over windows. Amounts come as double or as Money, a GMP whole
 * number, and the two are shortened differently. The table tests walk the shipped rows and enum
 * values, so a new one without its picture or text fails here. The effect test follows one pooled
 * object through two lives.
 */
#include "app/config/reward_tables.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/effect_controller.h"
#include "shop/presentation/extend.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/shop_test.h"

namespace fendrake {
namespace {

using PresentationTest = ShopTest;
using testing::StartsWith;

TEST_F(PresentationTest, AmountsHaveAShortForm) {
    // Three digits are shown, and the unit changes only above 1,000 of the one before: 1000 stays
    // whole, 1000.4 becomes 1.00K and 999999 becomes 1,000K. After T come letter pairs, each a
    // thousand times the last: Aa is 1e18, Ab 1e21, and Ba, 26 steps after Aa, 1e96. The sign is
    // dropped unless the second argument asks for it, and NaN reads as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},       {1.005, "1.01"},   {9.999, "10.00"},   {999, "999"},       {1000, "1,000"},
        {1000.4, "1.00K"}, {12345, "12.3K"},  {999999, "1,000K"}, {1000999, "1.00M"}, {-2500, "2.50K"},
        {1e18, "1,000T"},  {1e21, "1,000Aa"}, {2.5e22, "25.0Ab"}, {2e96, "2.00Ba"},   {NAN, "0.00"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Extend::NumberToString(amount), text);
    }
    // As a double the same amount reads 1.00M, so changing an amount's type can change the text on
    // screen.
    EXPECT_EQ(Extend::NumberToString(Money(1000999)), "1,001K");
    EXPECT_EQ(Extend::NumberToString(Money(-2500), true), "-2.50K");
    EXPECT_EQ(Extend::NumberToString(0, true), "+0.00");
    // Infinity has no proper short form; what matters is that the text stays short enough for its
    // label.
    EXPECT_EQ(Extend::NumberToString(INFINITY).size(), 5u);
    EXPECT_EQ(Extend::RateToString(12.5f), "1,250%");
}

TEST_F(PresentationTest, LongAmountsShowTheirLeadingGroups) {
    const Money power = Money("1" + std::string(59, '0'));
    const std::pair<Money, const char*> cases[] = {
        {power, "100An"},
        {power - 1, "100.0An"},
        {power * 9 + 999, "900An"},
        {Money(123456789), "123M"},
        {Money(999999999999), "1,000B"},
        {power / Money("1" + std::string(38, '0')), "1,000Aa"},
        {power * 25 / Money("1" + std::string(19, '0')) + 3, "250Ah"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Extend::NumberToString(amount), text) << amount.get_str();
    }
    Money huge;
    // Far beyond the range of a double, so the text must come from the leading digits. 25 ×
    // 10^100000 is 250 × 10^99999, and 99999 divides by three, which puts 250 in front of the
    // unit.
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 100'000);
    EXPECT_THAT(Extend::NumberToString(huge * 25), StartsWith("250"));
}

TEST_F(PresentationTest, EveryRewardHasAPictureAndWords) {
    const Ref<ui::Text> text = SceneObject::Create("Text")->AddComponent<ui::Text>();
    const auto describe = [&](RewardType type, double value) {
        const auto reward = RewardData::Make(RewardSource::Task, type, value);
        EXPECT_TRUE(RewardTypeConfig::Instance().GetRewardSprite(*reward)) << EnumName(type);
        // Cleared each time, so that a type without words cannot pass with those of the type
        // before it.
        text->SetText({});
        TextConfig::Instance().SetRewardDes(*text, *reward);
        return text->GetText();
    };
    for (const RewardType type : EnumValues<RewardType>()) {
        EXPECT_NE(describe(type, 2), "");
    }
    EXPECT_EQ(describe(RewardType::Glod, 1500), "1.50K gold");
    EXPECT_EQ(describe(RewardType::Dimond, 5), "Diamonds ×5");
    EXPECT_EQ(describe(RewardType::Avatar, 102), "Seaside Counter");
}

TEST_F(PresentationTest, TheTablesNameOnlyPicturesAndTextsThatExist) {
    const auto expect = [](Ref<Sprite> picture, std::initializer_list<std::string_view> terms) {
        // The first term names the row in the message, so the list must not be empty.
        EXPECT_TRUE(picture) << *terms.begin();
        for (const std::string_view term : terms) {
            EXPECT_TRUE(Localization::Has(term)) << term;
        }
    };
    const SpriteConfig& sprites = SpriteConfig::Instance();
    for (const ElemtValue& row : GetConfig<ElemtValueCfg>()->Rows()) {
        expect(sprites.GetElementSprite(row), {row.name_keys});
    }
    for (const StoreLevelInfo& row : GetConfig<StoreLevelInfoCfg>()->Rows()) {
        expect(Resources::Load<Sprite>(row.Preview), {row.DesKey});
    }
    for (const TechnologyValue& row : GetConfig<TechnologyValueCfg>()->Rows()) {
        expect(sprites.StoreAtlas->GetSprite(row.Icon), {row.Buff_name, row.Buff_desc});
    }
    for (const UnlockInfo& row : GetConfig<UnlockInfoCfg>()->Rows()) {
        expect(Resources::Load<Sprite>(row.AnimSprite), {row.NameKey});
    }
    for (const AvatarInfo& row : GetConfig<AvatarInfoCfg>()->Rows()) {
        expect(sprites.GetAvatarSprite(row.id), {row.name_Keys, row.unlock_Keys});
    }
}

TEST_F(PresentationTest, TheShopUpgradeIsAnnouncedOnceItsSnackLevelIsReached) {
    const auto& unlocks = GetConfig<UnlockInfoCfg>()->Rows();
    const auto upgrade = std::ranges::find(unlocks, static_cast<int>(UnlockType::ShopLevelUp), &UnlockInfo::Type);
    // Stops the test here if the table has no such row, since the next line reads through the
    // iterator.
    ASSERT_NE(upgrade, unlocks.end());
    EXPECT_EQ((*upgrade).Value, GetRow<StoreLevelInfoCfg>(1)->MaxSnackLv);
}

TEST_F(PresentationTest, AnEffectSortsAboveItsCanvasAndReturnsOnce) {
    WriteAsset("Puff.xml", R"(<Object name="Puff"><EffectController/><SpriteRenderer/></Object>)");
    const Ref<SceneObject> window = SceneObject::Create("Window");
    // The effect takes its order from the window's canvas: 10 + 1 gives the 11 expected below.
    window->AddComponent<ui::Canvas>()->sortingOrder = 10;
    const auto play = [&] { return EffectConfig::PlayEffect(Resources::Load<SceneObject>("Puff"), window); };

    const Ref<SceneObject> puff = play();
    EXPECT_EQ(puff->GetComponent<Renderer>()->sortingOrder, 11);
    RunSeconds(0.5f);
    EffectConfig::DeSpawn(puff);
    // Getting the same object back shows that DeSpawn returned it to the pool and the next play
    // reused it.
    ASSERT_EQ(play(), puff);
    int finishes = 0;
    puff->GetComponent<EffectController>()->OnFinish = [&] { ++finishes; };
    // Now 1.4 s have passed since the first play but only 0.9 s since the second.
    RunSeconds(0.9f);
    EXPECT_TRUE(puff->IsActive()) << "its earlier life's timer must not end this one";
    RunSeconds(3);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace fendrake
