/*
 * Checks the helpers for scene objects: screen and world coordinates, searches in the object tree,
 * placement, layers, bounds, required components, animation clips, navigation, orbits and contact
 * relays. Each test hangs children or components on the fixture's root and other objects, calls
 * the helper and compares positions, states or rendered pixels. Some effects are immediate and
 * others appear once frames have run, and the RunFrames calls mark that difference.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/spatial/mesh_filter.h"
#include "engine/spatial/movers.h"
#include "framework/core/physical/collider_listener.h"
#include "framework/core/physical/collider_listener_2d.h"
#include "framework/core/physical/revolution.h"
#include "framework/core/scene/active_state_holder.h"
#include "framework/core/scene/component_extensions.h"
#include "framework/core/scene/require_components.h"
#include "framework/core/scene/screen_space.h"
#include "framework/core/scene/transform_extension.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

// Compares by distance, within a thousandth of a unit, since the expected coordinates are rounded
// and the calculations are in floats.
MATCHER_P3(IsNear, x, y, z, "") {
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

struct Tinter : Component {
    static void Describe(Type<Tinter>& type) {
        // Renderer stands before Animator in both lists; the first attribute is met by either of
        // them, the second needs both.
        type.Extends<Component>().Attribute(RequireOneOfComponents::Of<Renderer, Animator>());
        type.Attribute(RequireComponents::Of<Renderer, Animator>());
    }
};

struct SceneHelpers : EngineTest {
    // The orthographic size is half the visible height, so 5 shows 10 units, and the width follows
    // from the screen's shape.
    Ref<Camera> AddCamera(glm::ivec2 screenSize) {
        Platform::Current().screenSize = screenSize;
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->Owner().tag = "MainCamera";
        camera->orthographicSize = 5;
        return camera;
    }

    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> other = SceneObject::Create("Other");
};

TEST_F(SceneHelpers, ScreenSpaceKeepsTheDesignRatioAndCountsFromTheTopLeft) {
    const Ref<Camera> camera = AddCamera({1080, 2340});
    // Half the width is 5 * 1080 / 2340 = 2.3077. With the ratio locked to 9:16, half the height
    // is taken from that width, 2.3077 * 16 / 9 = 4.1026, instead of the camera's 5.
    EXPECT_THAT(ScreenSpace::WorldSpaceRightTop(), IsNear(2.3077f, 4.1026f, 0));
    ScreenSpace::SetLockRadio(false);
    // The new size is not picked up yet: the results below still use 5, until SetCamera has the
    // camera measured again and the height becomes 14.
    camera->orthographicSize = 7;
    EXPECT_THAT(ScreenSpace::ScreenToWorld({1, 1}), IsNear(2.3077f, -5, 0));
    // The fractions run from the top down, so -0.2 lies 0.2 * 10 = 2 units above the top edge at
    // 5. The flag in the next call limits the point to the screen.
    EXPECT_THAT(ScreenSpace::ScreenToWorldByZeroOne(0.5f, -0.2f), IsNear(0, 7, 0));
    EXPECT_THAT(ScreenSpace::ScreenToWorldByZeroOne({0.5f, -0.2f}, true), IsNear(0, 5, 0));
    // The x is limited to the left edge, and y is (5 - 2.5) / 10 = 0.25 from the top.
    EXPECT_EQ(ScreenSpace::WorldToScreenByZeroOne(-9, 2.5f, true), Vec2(0, 0.25f));
    ScreenSpace::SetCamera(camera);
    EXPECT_FLOAT_EQ(ScreenSpace::WorldSpaceHeight(), 14);
}

TEST_F(SceneHelpers, ScreenSpaceContainsTheBandAlongTheTopEdge) {
    AddCamera({1080, 1920});
    // Half the width is 5 * 1080 / 1920 = 2.8125. The margin of 1 widens the left side to -3.8125,
    // which takes in -3.8, but not the right, where 2.82 is outside.
    const std::pair<Vec2, bool> cases[] = {{{0, 4.5f}, true}, {{-3.8f, 5}, true}, {{2.82f, 5}, false},
                                           {{0, 0}, false},   {{0, 14}, true},    {{0, 16}, false}};
    for (const auto& [point, contained] : cases) {
        EXPECT_EQ(ScreenSpace::WorldSpcaeContains(point, 1), contained) << point.x << " " << point.y;
    }
}

TEST_F(SceneHelpers, SearchesGoDepthFirstPastInactiveObjects) {
    // CreateChild makes one object for each part of the path and returns them from the top down,
    // so index 1 is the innermost here.
    const auto hidden = CreateChild(*root, "Hidden/SubWeapon");
    const auto deep = CreateChild(*root, "Body/MainWeapon");
    CreateChild(*root, "Weapon");
    hidden[0]->SetActive(false);
    // A fuzzy search accepts a name that contains the text. Body's child is met before the later
    // direct child Weapon, although it lies deeper, and the branch under Hidden is passed over.
    EXPECT_EQ(FindInAllChildFuzzy(*root, "Weapon"), deep[1]);
    EXPECT_FALSE(FindInAllChild(*root, "SubWeapon"));
    for (const auto& find : {FindInAllChild, FindInAllChildFuzzy}) {
        EXPECT_FALSE(find(*hidden[0], "Hidden"));
        // SubWeapon is active itself, but its parent is not, and that is enough to hide it even
        // from a search that starts at it. An active starting object can be its own result, as the
        // next line shows.
        EXPECT_FALSE(find(*hidden[1], "SubWeapon"));
        EXPECT_EQ(find(*deep[0], "Body"), deep[0]);
    }
    EXPECT_EQ(Path(*deep[1]), "/Root/Body/MainWeapon");
    EXPECT_EQ(Depth(*deep[1]), 2);

    const Ref<Animator> animator = GetOrAddComponent<Animator>(*hidden[1]);
    EXPECT_EQ(GetOrAddComponent<Animator>(*hidden[1]), animator);
    // Unlike the name searches, this one reaches into inactive objects.
    EXPECT_EQ(SearchComponent<Animator>(*root, "SubWeapon"), animator);
    EXPECT_TRUE(DestroyComponent<Animator>(*hidden[1]));
    EXPECT_FALSE(animator);

    ClearChild(*root);
    // ClearChild leaves the children in place until the frame has run, so code in the same frame
    // still counts them. DestroyComponent above acts at once.
    EXPECT_EQ(root->ChildCount(), 3);
    RunFrames();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneHelpers, PlacementHelpersAllowForTheParents) {
    root->SetLocalScale({2, 4, 1});
    root->SetPosition({1, 1, 0});
    const Ref<SceneObject> child = CreateChild(*root, "Child")[0];
    // The new child is placed at the world's origin, not at its parent's position.
    EXPECT_THAT(child->Position(), IsNear(0, 0, 0));
    SetPositionY(*child, 5);
    // The world position (0, 5, 0) is turned into the parent's space: (0 - 1) / 2 = -0.5 and (5 -
    // 1) / 4 = 1.
    EXPECT_THAT(child->LocalPosition(), IsNear(-0.5f, 1, 0));
    // Each axis of the wanted scale is divided by the parent's: 2/2, 2/4 and 2/1.
    EXPECT_THAT(CounteractLocalScale(*child, Vec3(2)), IsNear(1, 0.5f, 2));
    CopyTrans(*other, *child, true);
    // The position is copied in world space, but the scale is copied as the local one.
    EXPECT_THAT(other->Position(), IsNear(0, 5, 0));
    EXPECT_EQ(other->LocalScale(), child->LocalScale());

    SetSize(*root, {10, 20});
    // Half the size times the scale is 10 by 40, so this corner, the upper left, is at 1 - 10 and
    // 1 + 40.
    EXPECT_THAT(GetCorners(*root)[1], IsNear(-9, 41, 0));
}

TEST_F(SceneHelpers, LayersAreSetFromAMasksHighestOne) {
    const Ref<SceneObject> child = CreateChild(*root, "Child")[0];
    child->SetActive(false);
    SetLayerRecursion(*root, LayerMask::Of(3) | LayerMask::Of(8));
    // An object has one layer, so of the two in the mask the higher is used. Inactive children are
    // changed too.
    EXPECT_EQ(child->GetLayer(), 8);
    EXPECT_TRUE(ContainLayer(*child, 1 << 8));
    // The number is read as a mask, not as a layer: 8 is the bit of layer 3.
    EXPECT_FALSE(ContainLayer(*child, 8));

    // An empty mask names no layer, so every object reports an error and keeps the layer it has.
    SetLayerRecursion(*root, {});
    const std::string errors = TakeErrors();
    int reports = 0;
    for (std::size_t at = errors.find("layermask"); at != errors.npos; at = errors.find("layermask", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 2) << "once for each object";
    EXPECT_EQ(child->GetLayer(), 8);
    SetLyaerRecursion(*root, 31);
    EXPECT_FALSE(ContainLayer(*child, LayerMask::Everything()));
}

TEST_F(SceneHelpers, ParticleTimeIsTheLongestThatEnds) {
    EXPECT_EQ(GetParticleTime(*root), -1);
    root->AddComponent<ParticleSystem>()->loop = true;
    // Looping systems have no end and are left out, so -1 here means the same as having no system.
    EXPECT_EQ(GetParticleTime(*root), -1);
    const auto sparks = CreateChild(*root, "Sparks")[0]->AddComponent<ParticleSystem>();
    sparks->duration = 2;
    sparks->delay = 0.5f;
    TextCodec<MinMaxCurve>::Parse("0.2..1", sparks->lifetime);
    // Without a rate this is the delay plus the longest lifetime, 0.5 + 1. With a rate the
    // duration of 2 replaces the shorter lifetime and gives 2.5.
    EXPECT_EQ(GetParticleTime(*root), 1.5f);
    sparks->rate = 10;
    EXPECT_EQ(GetParticleTime(*root), 2.5f);
    // Without the children just the looping system is left.
    EXPECT_EQ(GetParticleTime(*root, false), -1);
    sparks->emitting = false;
    EXPECT_EQ(GetParticleTime(*root), 0);
}

TEST_F(SceneHelpers, MeshBoundsAreJoinedInTheWorld) {
    root->SetPosition({10, 0, 0});
    root->AddComponent<MeshFilter>()->vertices = {{1, 0, 0}, {2, 1, 1}};
    // The world box also takes in the object's own position, so it begins at 10, although the
    // nearest vertex is at 11.
    EXPECT_EQ(GetBounds(*root), (Bounds{{10, 0, 0}, {12, 1, 1}}));
    EXPECT_EQ(GetBounds(*root, false), (Bounds{{1, 0, 0}, {2, 1, 1}}));
}

TEST_F(SceneHelpers, RequiredComponentsAreTriedInTheirListedOrder) {
    const Ref<Component> animator = root->AddComponent<Animator>();
    EXPECT_EQ(RequireOneOfComponents::Find(ClassOf<Tinter>(), *root), animator);
    EXPECT_FALSE(RequireComponents::Check(ClassOf<Tinter>(), *root));
    const Ref<Component> renderer = root->AddComponent<SpriteRenderer>();
    // The renderer was added later but is listed first, so it now wins over the animator.
    EXPECT_EQ(RequireOneOfComponents::Find(ClassOf<Tinter>(), *root), renderer);
    EXPECT_TRUE(RequireComponents::Check(ClassOf<Tinter>(), *root));
}

TEST_F(SceneHelpers, ClipEventsAreRemovedOneAtATime) {
    AnimationSet set;
    set.clips = {{.name = "Jump"}};
    const Ref<Animator> animator = root->AddComponent<Animator>();
    animator->SetController(set);
    AddEvent(*animator, "Jump", "Land", 1);
    AddEvent(*animator, "Jump", "Land", 2);
    RemoveEvent(*animator, "Jump", "Land");
    // The animator works on the test's own set, not on a copy, so the change can be read here. Of
    // two events with the same name the first is removed.
    ASSERT_EQ(set.clips[0].events.size(), 1u);
    EXPECT_EQ(set.clips[0].events[0].time, 2);
    EXPECT_EQ(GetPlayingClip(*animator), nullptr);
}

TEST_F(SceneHelpers, AnAgentArrivesHalfAUnitEarly) {
    const Ref<NavMeshAgent> agent = root->AddComponent<NavMeshAgent>();
    agent->destination = {1.6f, 0, 0};
    agent->stoppingDistance = 1;
    // Arrival counts from half a unit beyond the stopping distance: 1.6 is just over 1 + 0.5, and
    // a short walk closes the gap.
    EXPECT_FALSE(IsArrive(*agent));
    RunFrames(3);
    EXPECT_TRUE(IsArrive(*agent));
}

TEST_F(SceneHelpers, ActiveStatesAreRestoredOnceSaved) {
    const auto chain = CreateChild(*root, "Off/On");
    const auto holder = root->AddComponent<ActiveStateHolder>();
    chain[1]->SetActive(false);
    // Loading before any save changes nothing, so the child stays inactive.
    holder->Load();
    EXPECT_FALSE(chain[1]->IsActiveSelf()) << "nothing was recorded at creation";

    chain[0]->SetActive(false);
    chain[1]->SetActive(true);
    holder->Save();
    // Root and both objects below it are recorded, each with its own flag rather than whether it
    // is visible through its parents. That is how On can come back active under an inactive Off.
    EXPECT_EQ(holder->state.size(), 3u);
    chain[0]->SetActive(true);
    chain[1]->SetActive(false);
    holder->Load();
    EXPECT_FALSE(chain[0]->IsActiveSelf());
    EXPECT_TRUE(chain[1]->IsActiveSelf());
}

TEST_F(SceneHelpers, AnOrbitTakesItsRadiusAtTheStart) {
    other->SetPosition({1, 0, 0});
    other->AddComponent<Revolution>([&](Revolution& orbit) {
        orbit.revolutionTarget = root;
        orbit.revolutionSelf = other;
    });
    RunFrames(108);
    EXPECT_THAT(other->Position(), IsNear(0, 2, 2));
    DestroyNow(root);
    RunFrames();
    // With its target destroyed, the orbiting object stays where it was.
    EXPECT_THAT(other->Position(), IsNear(0, 2, 2));
}

TEST_F(SceneHelpers, AGizmoViewShowsTheOrbit) {
    AddCamera({90, 160});
    other->SetPosition({1, 0, 0});
    other->AddComponent<Revolution>([&](Revolution& orbit) {
        orbit.revolutionTarget = root;
        orbit.revolutionSelf = other;
        orbit.showGizmos = true;
    });
    root->AddComponent<GizmoView>();
    const Bitmap picture = Rendering::Screenshot();
    // The 160 pixel rows show 10 units, so a unit is 16 pixels around the centre at (45, 80). The
    // samples lie half a unit to the side, 2 units from the centre vertically, and 1.25 units from
    // it, where no blue is drawn.
    EXPECT_EQ(picture.At(53, 80).r, 255);
    EXPECT_EQ(picture.At(45, 48).b, 255);
    EXPECT_LT(picture.At(45, 60).b, 64);
}

TEST_F(SceneHelpers, RelaysPassOnContactsUntilCleared) {
    // Contacts are declared for pairs of layers; this pair lets objects of layer 0 meet each
    // other.
    WriteAsset("Engine/Physics.xml",
               R"(<PhysicsSettings><contacts><Item layer="0" meets="0"/></contacts></PhysicsSettings>)");
    std::string flat;
    std::string solid;
    const auto relay2D = root->AddComponent<ColliderListener2D>();
    const auto relay = root->AddComponent<ColliderListener>();
    other->AddComponent<CircleCollider2D>()->isTrigger = true;
    other->AddComponent<Collider3D>();
    relay2D->onEnterTrigger2D += [&](Ref<Collider2D> collider) { flat += collider->Owner().Name(); };
    relay2D->onStayTrigger2D += [&](Ref<Collider2D>) { flat += '.'; };
    relay2D->onExitTrigger2D += [&](Ref<Collider2D>) { flat += '!'; };
    relay->onEnterCollision += [&](const Collision3D& contact) { solid += contact.collider->Owner().Name(); };
    relay->onStayCollision += [&](const Collision3D&) { solid += '.'; };
    relay->onExitCollision += [&](const Collision3D&) { solid += '!'; };
    // The first position brings the objects together for a few frames, the second parts them.
    for (const float x : {0.5f, 5.0f}) {
        SetPositionX(*other, x);
        RunFrames(5);
    }
    relay2D->Claer();
    relay->Clear();
    // This brings the objects together again, now with the relays cleared.
    ResetPosition(*other);
    RunFrames(5);
    // The whole text has to match: one entry, at least one stay and one exit. A call after the
    // clearing would add to the end and break it.
    EXPECT_THAT(flat, testing::MatchesRegex("Other\\.+!"));
    EXPECT_EQ(solid, flat);
}

}  // namespace
}  // namespace Zanvo
