/*
 * Checks the equipment rules against the shipped catalogue: what is carried, where props sit, how
 * they level up, and how saves or catalogues that do not fit are handled. The tests change the
 * single PropController through the fixture's helpers and read the outcome back as ids. Item looks
 * a prop up on each call, so no reference has to be held across SaveAndReload.
 */
#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/loadout/prop_controller.h"
#include "battle/rules_test.h"
#include "engine/localization/localization.h"
#include "shop/purse/state_model.h"

namespace fendrake {
namespace {

using testing::ElementsAre;

// Of the shipped catalogue.
constexpr int kSugarShot = 1;
constexpr int kRockets = 3;
constexpr int kSideGuns = 14;
constexpr int kBomb = 21;
constexpr int kPower = 31;

class EquipmentTest : public RulesTest {
protected:
    static PropController& Gear() { return PropController::Ins(); }
    static PropInfo& Item(int id) { return *Gear().GetProp(id); }
    static std::vector<int> Slots() { return {Gear().GetSlot(0)->propID, Gear().GetSlot(1)->propID}; }

    static std::vector<int> Carried() {
        std::vector<int> ids;
        for (const auto& prop : Gear().GetUsingProps()) {
            ids.push_back(prop->info.As<PropInfo>()->id);
        }
        return ids;
    }
};

TEST_F(EquipmentTest, CarriesUnlockedTechnologiesThenTheSlotsThenTheBullet) {
    EXPECT_THAT(Carried(), ElementsAre(kSugarShot));

    // The calls come in another order than the expected list: slot 1 is filled before slot 0, yet
    // 14 in slot 0 is listed before 21.
    Gear().UnlockProp(Item(kPower));
    Gear().Install(Item(kBomb), 1);
    Gear().Install(Item(kSideGuns), 0);
    SaveAndReload();
    EXPECT_THAT(Carried(), ElementsAre(kPower, kSideGuns, kBomb, kSugarShot));
}

TEST_F(EquipmentTest, APropSitsInOneSlotAtMost) {
    Gear().Install(Item(kSideGuns), 0);
    Gear().Install(Item(kBomb), 1);
    // Neither 2 nor -1 names a slot, so both calls change nothing and the bomb stays in slot 1.
    Gear().Install(Item(kBomb), 2);
    Gear().Install(Item(kBomb), -1);
    EXPECT_THAT(Slots(), ElementsAre(kSideGuns, kBomb));

    // Moving the bomb from slot 1 to slot 0 clears slot 1 and pushes the side guns out, so their
    // isUse must drop too.
    Gear().Install(Item(kBomb), 0);
    EXPECT_THAT(Slots(), ElementsAre(kBomb, PropSlot::kEmpty));
    EXPECT_TRUE(Item(kBomb).isUse);
    EXPECT_FALSE(Item(kSideGuns).isUse);
}

TEST_F(EquipmentTest, ANewBulletEmptiesTheSlotsOfWhatItDoesNotOffer) {
    Gear().Install(Item(kSideGuns), 0);
    Gear().Install(Item(kBomb), 1);

    // The bomb is no bullet, so equipping it as one is ignored. The rockets offer the bomb but not
    // the side guns, so only slot 0 is emptied.
    Gear().EquipWeapon(Item(kBomb));
    EXPECT_EQ(Gear().GetCurrentBullet()->id, kSugarShot);
    Gear().EquipWeapon(Item(kRockets));
    EXPECT_THAT(Slots(), ElementsAre(PropSlot::kEmpty, kBomb));
    EXPECT_FALSE(Item(kSugarShot).isUse);
    EXPECT_FALSE(Item(kSideGuns).isUse);
}

TEST_F(EquipmentTest, UpgradesForDiamondsOrForVideosUpToTheLastLevel) {
    auto& diamonds = GetModel<StateModel>().Diamond;
    diamonds = Item(kBomb).levelSetting().DiamondCost - 1;
    EXPECT_FALSE(Gear().UpGradeForDiamonds(Item(kBomb)));
    diamonds = diamonds + 1;
    EXPECT_TRUE(Gear().UpGradeForDiamonds(Item(kBomb)));
    EXPECT_EQ(diamonds, 0);

    // With two videos to a level, the first call only counts and returns false. The reload shows
    // that the count is saved; the second call reaches level 3 and sets the count back to 0.
    ASSERT_EQ(Item(kBomb).levelSetting().ADCost, 2);
    EXPECT_FALSE(Gear().UpGradeForVideo(Item(kBomb)));
    SaveAndReload();
    EXPECT_TRUE(Gear().UpGradeForVideo(Item(kBomb)));
    EXPECT_EQ(Item(kBomb).level, 3);
    EXPECT_EQ(Item(kBomb).AdTimes, 0);
    EXPECT_GT(Item(kBomb).GetActionBuffs().front()->Value, Item(kBomb).setting->actionBuff.front()->Value);

    while (Gear().UpGradeForFree(Item(kBomb))) {
    }
    EXPECT_FALSE(Gear().UpGradeForDiamonds(Item(kBomb)));
    EXPECT_TRUE(Item(kBomb).isMaxLv());
}

TEST_F(EquipmentTest, ASaveFromALargerCatalogueIsBroughtIntoLine) {
    // On reload the level is cut to MaxLevel, the unknown prop in the slot is dropped and the
    // unknown bullet falls back to 1.
    Item(kBomb).level = 70;
    GetModel<PropModel>().bulletID = 999;
    Gear().GetSlot(0)->propID = 998;
    SaveAndReload();

    EXPECT_EQ(Item(kBomb).level, Item(kBomb).setting->MaxLevel());
    EXPECT_THAT(Carried(), ElementsAre(kSugarShot));
}

TEST_F(EquipmentTest, WarnsOfWhatThePlayerHasMergedFarEnoughFor) {
    EXPECT_FALSE(Gear().IsWarning());
    Item(kRockets).setting->UnLockSetting.MergeLevel = 0;
    EXPECT_TRUE(Gear().IsWarning());
    Gear().UnlockProp(Item(kRockets));
    EXPECT_FALSE(Gear().IsWarning());
}

TEST_F(EquipmentTest, ACatalogueMayLackABulletButNotRepeatAnId) {
    // Twin takes over Bomb's id through its template, and the expected error says that the two ids
    // clash. The first Item has no mainWeapon, so the two rows yield one bullet.
    WriteAsset("Twin.xml", R"(<Equipment use="Equipment/Bomb"/>)");
    WriteAsset("Setting/EquipmentSetting.xml", R"(<EquipmentSetting><equips><Item skills="Equipment/Bomb"/>
        <Item mainWeapon="Equipment/Normal" skills="Equipment/Bomb, Twin"/></equips></EquipmentSetting>)");
    SaveAndReload();

    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Twin的id 和Bomb重复"));
    EXPECT_EQ(Gear().GetProps(PropKind::Bullet).size(), 1u);
}

TEST_F(EquipmentTest, EveryLevelOfEveryPropHasItsPicturesTextsAndBuffs) {
    for (const auto& [id, equipment] : EquipmentSetting::Ins()->allEquips) {
        PropInfo& prop = Item(id);
        // The body runs before the first upgrade, so the starting level is checked as well.
        do {
            SCOPED_TRACE(fmt::format("{} at level {}", equipment->AssetName(), prop.level.Value()));
            EXPECT_TRUE(prop.Icon() && prop.InstallIcon() && prop.UIIcon() && prop.Bg());
            EXPECT_TRUE(Localization::Has(prop.levelSetting().propName1));
            EXPECT_NE(equipment->IsAction(), equipment->IsPassivity());
            for (const auto& buff : prop.GetActionBuffs()) {
                EXPECT_GT(buff->Duration, 0) << "a skill's button is in use for that long";
            }
        } while (Gear().UpGradeForFree(prop));
    }
    EXPECT_EQ(PropData::GetPower(kPower, 2), 0.15f);
    EXPECT_EQ(PropData::GetPower(kSugarShot, 1), 0);
}

}  // namespace
}  // namespace fendrake
