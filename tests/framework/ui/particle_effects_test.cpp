#include "framework/ui/screens/particle_effects.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/time.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/ui/screens/ui_behaviour.h"
#include "framework/ui/screens/ui_controller.h"
#include "framework/ui/screens/ui_sorting.h"
#include "framework/ui/ui_types.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

struct ParticleEffects : EngineTest {
    ParticleEffects() {
        RegisterUITypes(TypeRegistry::Current());
        WriteAsset("Burst.xml", R"(<Object name="Burst"><ParticleSystem burst="5" lifetime="1.5"/></Object>)");
        WriteAsset("Mixed.xml", R"(<Object name="Mixed">
            <ParticleSystem burst="5" lifetime="1.5"/>
            <Object name="Stream" scale="2 2 1"><ParticleSystem rate="60" lifetime="10"/></Object></Object>)");
    }

    Ref<ParticleSpwaner> Spawner(Ref<SceneObject> parent = {}, std::string_view effect = "Burst") {
        return SceneObject::Create("Spawner", parent)->AddComponent<ParticleSpwaner>([&](ParticleSpwaner& spawner) {
            spawner.effect = Resources::Load<SceneObject>(effect);
        });
    }

    PoolList& Waiting() { return PoolManager::Ins()->Item("Effect").Item(Resources::Load<SceneObject>("Burst")); }
};

TEST_F(ParticleEffects, AnEffectGoesBackALittleAfterItsLastPlay) {
    const Ref<ParticleSpwaner> spawner = Spawner();
    spawner->Play(true);
    EXPECT_FLOAT_EQ(spawner->ParticleTime(), 1.5f);
    RunSeconds(1);
    spawner->Play(true);
    Time::SetScale(0);
    RunSeconds(3);
    Time::SetScale(1);
    RunSeconds(1.5f);
    EXPECT_TRUE(spawner->Instance()) << "the second play started the countdown again";
    RunSeconds(0.2f);
    EXPECT_FALSE(spawner->Instance());
    EXPECT_EQ(Waiting().DespawnPrefabsCount(), 1);

    spawner->Play(true);
    spawner->Owner().SetActive(false);
    EXPECT_FALSE(spawner->Instance());
    EXPECT_EQ(Waiting().DespawnPrefabsCount(), 1);
}

TEST_F(ParticleEffects, RealTimeStepsCountFromEnablingAndMoveEverySystemOnceAndOn) {
    const Ref<ParticleSpwaner> spawner = Spawner({}, "Mixed");
    spawner->realTime = true;
    spawner->Load();
    RunSeconds(2);
    Time::SetScale(0);
    spawner->Play(false);
    RunFrames(6);
    const auto systems = spawner->Instance()->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0]->ParticleCount(), 5);
    EXPECT_NEAR(systems[1]->ParticleCount(), 6, 1) << "a tenth of a second's worth, not two seconds'";

    systems[1]->Stop();
    RunFrames(6);
    EXPECT_NEAR(systems[1]->ParticleCount(), 12, 1) << "each step sets the system playing again";
}

TEST_F(ParticleEffects, TheScalerFollowsTheScreensShape) {
    const struct {
        glm::ivec2 screen;
        Vec2 design;
        float scale;
    } cases[] = {{{1080, 2340}, {720, 1280}, 2 * 0.820513f}, {{1080, 1920}, {720, 1280}, 2}, {{1080, 2340}, {0, 0}, 2}};
    for (const auto& [screen, design, scale] : cases) {
        Platform::Current().screenSize = screen;
        UIController::Ins()->designSize = design;
        const Ref<SceneObject> effect = Instantiate(*Resources::Load<SceneObject>("Mixed"));
        effect->AddComponent<UIParticleScaler>();
        EXPECT_NEAR(effect->Find("Stream")->LocalScale().x, scale, 1e-5f) << screen.y << " for " << design.y;
        DestroyNow(effect);
    }
}

TEST_F(ParticleEffects, AFadeInCancelsAFadeOut) {
    const Ref<ParticleSpwaner> spawner = Spawner({}, "Mixed");
    spawner->FadeOut(0.5f);
    EXPECT_FALSE(spawner->Instance()) << "nothing to fade before a load";
    spawner->Play(false);
    const Ref<ParticleSystem> stream = spawner->Instance()->Find("Stream")->GetComponent<ParticleSystem>();
    spawner->FadeOut(0.5f);
    RunSeconds(0.6f);
    EXPECT_FALSE(stream->emitting);

    spawner->FadeIn(0.5f);
    spawner->FadeOut(0.25f);
    spawner->FadeIn(1);
    RunSeconds(0.6f);
    EXPECT_FALSE(stream->emitting);
    RunSeconds(0.5f);
    EXPECT_TRUE(stream->emitting);
}

TEST_F(ParticleEffects, TheSpawnerKnowsEveryRendererUnderItsObjectAndKeepsTheListOnUnload) {
    const Ref<ParticleSpwaner> spawner = Spawner({}, "Mixed");
    const Ref<SpriteRenderer> glow = spawner->Owner().AddComponent<SpriteRenderer>();
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", &spawner->Owner());
    const Ref<SpriteRenderer> shadow = hidden->AddComponent<SpriteRenderer>();
    hidden->SetActive(false);
    spawner->Load();
    const auto systems = spawner->Instance()->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    const std::vector<Ref<Renderer>> expected{glow, shadow, systems.at(0), systems.at(1)};
    EXPECT_THAT(spawner->Renderers(), testing::UnorderedElementsAreArray(expected));
    spawner->Unload();
    EXPECT_EQ(spawner->Renderers().size(), 4u);
}

TEST_F(ParticleEffects, AnEffectInAScreenIsSortedAboveIt) {
    const Ref<UIBehaviour> screen = SceneObject::Create("Screen")->AddComponent<UIBehaviour>();
    screen->canvas->sortingOrder = 40;
    const Ref<ParticleSpwaner> spawner = Spawner(&screen->Owner());
    spawner->Play(true);
    EXPECT_TRUE(spawner->Instance()->GetComponent<UIParticleScaler>());
    EXPECT_EQ(spawner->Instance()->GetComponent<ParticleSystem>()->sortingOrder, 40);
    DestroyNow(screen->Owner());
    RunSeconds(2);
}

}  // namespace
}  // namespace Zanvo
