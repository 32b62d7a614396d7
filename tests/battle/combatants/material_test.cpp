#include "battle/battle_test.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"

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

    tint.SetAlpha(0.5f);
    tint.SetColorRGB(kRed);
    EXPECT_EQ(tint.Color, kRed.WithAlpha(0.5f));
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        EXPECT_EQ(sprite->sharedMaterial->GetColor("_Color"), kRed.WithAlpha(0.5f));
        EXPECT_EQ(sprite->Tint(), sprite->color * kRed.WithAlpha(0.5f));
    }
    tint.SetAlpha(1.5f);
    EXPECT_EQ(tint.Materials.front()->Tint().a, 1);
    tint.SetAlpha(-1);
    EXPECT_EQ(tint.Materials.front()->Tint().a, 0);
    EXPECT_EQ(tint.Color.a, 0);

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
    EXPECT_NE(tint.Materials.front(), pink);
    EXPECT_EQ(tint.Materials.front()->Tint(), pink->Tint());

    tint.SetColor(kRed);
    for (const Ref<SpriteRenderer>& sprite : tint.GetComponentsInChildren<SpriteRenderer>()) {
        EXPECT_EQ(sprite->sharedMaterial, tint.Materials.front());
        EXPECT_EQ(sprite->sharedMaterial->Tint(), kRed);
    }
    EXPECT_EQ(pink->Tint(), Color::FromRgba(0xff8fb8ff));

    CharacterMaterial::SetFloat(*tint.Materials.front(), "_Glow", 2);
    CharacterMaterial::SetColorRGB(*tint.Materials.front(), "_Rim", kRed);
    EXPECT_EQ(tint.Materials.front()->GetFloat("_Glow"), 2);
    EXPECT_EQ(tint.Materials.front()->GetColor("_Rim"), kRed);
}

}  // namespace
}  // namespace fendrake::Volleron
