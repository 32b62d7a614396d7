/*
 * Runs an orbiting child for ten frames with the battle open and closed, and checks its flat
 * distance from the centre.
 */
#include "app/app_hooks.h"
#include "battle/core/field/revolution.h"
#include "battle/rules_test.h"

namespace fendrake::Volleron {
namespace {

TEST_F(RulesTest, TheOrbitMeasuresItsRadiusFromItsStartingPlace) {
    const struct {
        bool isBattleOpen;
        // With the battle closed the radius is about 0.608, so the moon should end about 1.217
        // from the centre.
        float radius;
    } cases[] = {{false, std::hypot(0.1f, 0.6f)}, {true, std::hypot(0.1f, 0.3f)}};
    for (const auto& [isBattleOpen, radius] : cases) {
        AppHooks::Current().isBattleOpen = [open = isBattleOpen] { return open; };
        const Ref<SceneObject> centre = SceneObject::Create("Centre");
        centre->SetPosition({1, 2, 0});
        const Ref<SceneObject> moon = SceneObject::Create("Moon", centre);
        // This place must not show in the result: (5, 5) would give a distance of about 7.07.
        moon->SetLocalPosition({5, 5, 5});
        moon->AddComponent<Revolution>([&](Revolution& orbit) {
            orbit.revolutionTarget = centre;
            orbit.revolutionSelf = moon;
        });
        RunFrames(10);
        const Vec3 offset = moon->Position() - centre->Position();
        EXPECT_NEAR(glm::length(Vec2(offset)), 2 * radius, 1e-4f) << isBattleOpen;
        DestroyNow(centre);
    }
}

}  // namespace
}  // namespace fendrake::Volleron
