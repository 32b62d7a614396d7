/*
 * Fills a type registry with the engine's own objects, components, assets and tasks, and then
 * passes the same registry on to the audio, physics and interface modules for theirs.
 */
#include "engine/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/audio/audio_types.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/composites.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/spatial/collider_3d.h"
#include "engine/spatial/mesh_filter.h"
#include "engine/spatial/movers.h"
#include "engine/text/font.h"
#include "engine/text/world_text.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    // AddAs takes the name as a string, so here it differs from the class's: SceneObject goes by
    // "Object". Renaming the class leaves that string as it is.
    registry.AddAs<SceneObject>("Object");
    registry.Add<Camera, SortingGroup, SpriteRenderer, LineRenderer, TrailRenderer, WorldText, ParticleSystem>();
    registry.Add<Material, Font>();
    registry.Add<Animator, AnimationSet, TweenAnimation, BehaviourAsset, BehaviourTree>();
    // These tasks go by names without their "Task" ending, so SequenceTask is found as "Sequence".
    registry.AddAs<SequenceTask>("Sequence").AddAs<SelectorTask>("Selector");
    registry.AddAs<ParallelTask>("Parallel").AddAs<RepeaterTask>("Repeater");
    registry.Add<Collider3D, Rigidbody3D, MeshFilter, NavMeshAgent, GizmoView>();
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace engine
