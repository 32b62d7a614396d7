#pragma once

#include "app/app.h"
#include "framework/core/runtime/scene_singleton.h"
#include "framework/ui/tween/tween_handle.h"
#include "framework/ui/tween/tween_shake_args.h"

namespace engine {
class Camera;
}

namespace fendrake::Volleron {

class BossData;
class BuffDataSetting;
class EnemyBase;
class EnemyData;
class GameScene;
class TankBase;
class TankData;
struct LevelData;

/// The battlefield: its camera, its backdrop, and the spawning of tanks and enemies. It is inactive between battles.
/// While it is active, the main camera draws only the interface, on top of it.
class VolleronScene : public Zanvo::SceneSingleton<VolleronScene> {
public:
    static void Describe(Type<VolleronScene>& type);

    /// Fills the pools, so that the first battle need not.
    static void PreLoad();

    /// Brings in the backdrop and the tank. The tank comes at once during a lesson, when no video could pay for a buff
    /// or when a challenge resumes; otherwise with the first buff chosen, or ShowTank.
    void Init(const LevelData& level, const std::shared_ptr<TankData>& tank);
    /// Reveals the tank in a moment, unless that is under way or done.
    void ShowTank();
    void ClearScene();

    Ref<TankBase> SpawanTank(const std::shared_ptr<TankData>& data, Vec3 position, bool isMaster);
    /// The head of the queue; empty when there is none.
    Ref<EnemyBase> SpawnEnemy();
    Ref<EnemyBase> SpawnEnemy(const std::shared_ptr<EnemyData>& data);
    Ref<EnemyBase> SpawnBoss(const std::shared_ptr<BossData>& data);

    void CameraShake(const Zanvo::TweenShakeArgs& shake, float duration);
    /// Where the pointer is on the field.
    Vec3 PointerPosition() const;

    Ref<Camera> GameCamera;
    /// The parent of the backdrop, and that of everything that fights or falls.
    Ref<SceneObject> SceneTrans;
    Ref<SceneObject> GameTrans;
    Ref<SceneObject> TankSpwanPos;
    Ref<SceneObject> BossSpwanPos;
    /// A left and a right one for each size of ball.
    std::vector<Ref<SceneObject>> EnemySpwanPosList;
    /// What the main camera goes on drawing during a battle.
    LayerMask overlayLayers;

    Ref<GameScene> Scene;
    /// Those alive on the field. Copy it before a walk that may kill or spawn any.
    std::vector<Ref<EnemyBase>> EnemyList;
    int EnemySpawnCount = 0;
    /// The buffs taken in this battle, which a restart gives back.
    std::vector<Ref<BuffDataSetting>> buffs;

    Multicast<EnemyBase&> OnEnemySpawn;
    Multicast<EnemyBase&> OnEnemyDeSpawn;
    Multicast<> OnTankShow;
    /// Raised by the buff panels as they close; empty when none was taken.
    Multicast<Ref<BuffDataSetting>> OnSelectBuff;

private:
    struct CameraView {
        LayerMask layers;
        std::optional<Color> background;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlaceEntryPoints();
    /// Gives it its depth, and puts it on the list of the living.
    Ref<EnemyBase> Register(Ref<EnemyBase> enemy);
    void UpdateEnemy();
    void StopShaking();
    Routine RevealTank();

    float EnmeySpawnTiemr = 0;
    /// Each combatant gets a depth of its own, so that overlapping ones never flicker.
    int TankZIndex = 0;
    int EnemyZIndex = 0;
    bool isTankWaiting = false;
    Zanvo::TweenHandle<> shaking;
    CameraView homeView;
};

}  // namespace fendrake::Volleron
