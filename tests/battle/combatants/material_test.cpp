/*
 * Follows a combatant's colour to what is drawn. CharacterMaterial writes the colour into the
 * materials of its sprites, or into one copy they share when it is given a single material, and a
 * sprite multiplies that with its own colour. Shadows take no part in this: their alpha comes from
 * the height above the ground, which the last test checks for a tank near it and a ball far above.
 */
#include "battle/battle_test.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TEST_F(BattleTest, ACombatantsColourGoesIntoItsOwnSpritesMaterials) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(2, 50));
    CharacterMaterial& tint = *ball.Model->Material;
    const std::vector<Ref<SpriteRenderer>> sprites = ball.GetComponentsInChildren<SpriteRenderer>();
    ASSERT_FALSE(sprites.empty());
    ASSERT_EQ(tint.Materials.size(), sprites.size());

    // The alpha goes in first to show that setting the red, green and blue afterwards keeps it at
    // 0.5.
    tint.SetAlpha(0.5f);
    tint.SetColorRGB(kRed);
    EXPECT_EQ(tint.Color, kRed.WithAlpha(0.5f));
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        EXPECT_EQ(sprite->sharedMaterial->GetColor("_Color"), kRed.WithAlpha(0.5f));
        EXPECT_EQ(sprite->Tint(), sprite->color * kRed.WithAlpha(0.5f));
    }
    // Alpha is held between 0 and 1: 1.5 ends as 1 and -1 as 0, and the stored colour keeps the
    // limited value too.
    tint.SetAlpha(1.5f);
    EXPECT_EQ(tint.Materials.front()->Tint().a, 1);
    tint.SetAlpha(-1);
    EXPECT_EQ(tint.Materials.front()->Tint().a, 0);
    EXPECT_EQ(tint.Color.a, 0);

    // The reset whitens the materials but leaves the stored colour alone, so that is still red
    // with the alpha of 0 from the step before.
    tint.ResetMaterial();
    EXPECT_EQ(tint.Materials.back()->Tint(), Color::White());
    EXPECT_EQ(tint.Color, kRed.WithAlpha(0));
}

TEST_F(BattleTest, ASingleMaterialIsCopiedForTheSpritesToShare) {
    WriteAsset("Pink.xml", R"(<Material><colors><Entry key="_Color" value="#ff8fb8"/></colors></Material>)");
    const Ref<Material> pink = Resources::Load<Material>("Pink");
    StartSandbox();
    CharacterMaterial& tint = *Drop(BallData(1, 50)).Model->Material;
    tint.CacheMaterail(true, pink);
    ASSERT_EQ(tint.Materials.size(), 1u);
    EXPECT_TRUE(tint.SingleMaterial);
    // The part has to work on a copy, or tinting one combatant would recolour the loaded asset.
    EXPECT_NE(tint.Materials.front(), pink);
    EXPECT_EQ(tint.Materials.front()->Tint(), pink->Tint());

    tint.SetColor(kRed);
    for (const Ref<SpriteRenderer>& sprite : tint.GetComponentsInChildren<SpriteRenderer>()) {
        EXPECT_EQ(sprite->sharedMaterial, tint.Materials.front());
        EXPECT_EQ(sprite->sharedMaterial->Tint(), kRed);
    }
    // The asset still has its authored pink at full alpha, though the sprites have turned red.
    EXPECT_EQ(pink->Tint(), Color::FromRgba(0xff8fb8ff));

    CharacterMaterial::SetFloat(*tint.Materials.front(), "_Glow", 2);
    CharacterMaterial::SetColorRGB(*tint.Materials.front(), "_Rim", kRed);
    EXPECT_EQ(tint.Materials.front()->GetFloat("_Glow"), 2);
    EXPECT_EQ(tint.Materials.front()->GetColor("_Rim"), kRed);
}

// A shadow goes by the height alone: the tank casts one while it is still invisible on its way in, and a ball far
// above casts none.
TEST_F(BattleTest, AShadowFadesWithHeightAloneNotWithItsCombatant) {
    VolleronScene::Ins()->Owner().SetActive(true);
    GameModeBase::GetGameModeBase(GameMode::Level)->GameInit(std::make_shared<LevelData>(1), TankData::OfElement(1));
    RunFrames();
    ASSERT_EQ(Tank().Model->Material->Color.a, 0);
    const float ground = GeneralSetting::Ins()->GroundHeight;
    const float screen = Zanvo::ScreenSpace::WorldSpaceHeight();
    const float height = std::abs(Tank().Owner().Position().y - ground);
    // The alpha falls in a straight line from 0.5 on the ground to 0 at one screen height; a tenth
    // of a screen up it is 0.45. More than 0.4 means that the tank is less than a fifth of a
    // screen from the ground.
    EXPECT_NEAR(Tank().Model->Projector->TankShadow->GetColor().a, Lerp(0.5f, 0.0f, height / screen), 1e-6f);
    EXPECT_GT(Tank().Model->Projector->TankShadow->GetColor().a, 0.4f);

    // At 2.5 screens up the straight line would give 0.5 - 1.25 = -0.75, so the alpha has to stop
    // at 0.
    EnemyBase& ball = Drop(BallData(2, 50), {0, ground + 2.5f * screen});
    RunFrames();
    EXPECT_EQ(ball.Model->Projector->EnemyShadows.at(1)->GetColor().a, 0);
}

}  // namespace
}  // namespace fendrake::Volleron
