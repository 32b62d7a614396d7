/*
 * Runs the battlefield: it places the entry points, brings in backdrop and tank, and feeds enemies
 * from the mode's queue onto the field. OnCreate prepares the camera and leaves the object
 * inactive; enabling it takes over the main camera's view, and disabling it restores that view and
 * clears the field. Init needs a current GameModeBase, to which it hands the tank. During Gaming,
 * Update spawns from Status->EnemyDataList, and both kinds of enemy pass through Register, which
 * keeps the depths, the count and EnemyList in step.
 */
#include "battle/core/field/volleron_scene.h"

#include "app/app_hooks.h"
#include "app/scene/camera_size_fitter.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/enemy/enemy_data.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/battle_pools.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/field/game_scene.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/asset_data.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/core/settings/chapter_setting.h"
#include "battle/loadout/level_model.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/core/scene/screen_space.h"
#include "framework/ui/tween/tween.h"

namespace fendrake::Volleron {

namespace {

using Zanvo::ScreenSpace;

/// As fractions of the field's height, for each size of ball.
constexpr std::array kEntryHeights{0.6f, 0.65f, 0.7f, 0.8f};
// Fractions of the screen: halfway across, and a fifth of its height beyond the edge.
constexpr Vec2 kBossEntry{0.5f, -0.2f};
constexpr int kMasterZ = -89;
constexpr int kFirstTankZ = -90;
// Enemy depths run from -1 down to this one, then start again at -1.
constexpr int kNearestEnemyZ = -98;
constexpr float kTankEntrySeconds = 1.5f;
/// The first few enemies come at least a second apart.
constexpr int kOpeningEnemies = 4;
constexpr std::pair<std::string_view, int> kPreloadedShots[] = {{"Bullet/Bullet_Line_Default", 200},
                                                                {"Bullet/Bullet_Spread_Default", 100},
                                                                {"Bullet/Bullet_Track_Default", 10},
                                                                {"Item/Item_Collect_Gold", 50}};

void PreLoadTemplate(const BattlePool& pool, Ref<SceneObject> original, int count) {
    if (original) {
        pool->PreLoad(original, count);
    }
}

}  // namespace

void VolleronScene::Describe(Type<VolleronScene>& type) {
    using Self = VolleronScene;
    type.Extends<Component>().Field("GameCamera", &Self::GameCamera).Field("SceneTrans", &Self::SceneTrans);
    type.Field("GameTrans", &Self::GameTrans).Field("TankSpwanPos", &Self::TankSpwanPos);
    type.Field("BossSpwanPos", &Self::BossSpwanPos).Field("EnemySpwanPosList", &Self::EnemySpwanPosList);
    type.Field("overlayLayers", &Self::overlayLayers);
}

void VolleronScene::PreLoad() {
    for (int level = 1; level <= std::ssize(kEntryHeights); ++level) {
        EnemyData ball;
        ball.SetLevel(level);
        PreLoadTemplate(GamePool, ball.TemplateObject(), 5);
    }
    for (const int boss : {1, 2}) {
        // The number is padded to three digits, so boss 1 loads "Boss/Boss_001".
        PreLoadTemplate(GamePool, Resources::Load<SceneObject>(fmt::format("Boss/Boss_{:03}", boss)), 1);
    }
    for (const auto& [path, count] : kPreloadedShots) {
        PreLoadTemplate(BulletPool, Resources::Load<SceneObject>(path), count);
    }

    const FxSetting& effects = *FxSetting::Ins();
    FxBoard::Preload(effects.BulletHit, 20);
    FxBoard::Preload(effects.EnemyContactGround, 5);
    FxBoard::Preload(effects.TankRevive, 1);
    for (const Ref<SceneObject>& burst : effects.EnemyDespawn->IndexableAssets) {
        FxBoard::Preload(burst, 5);
    }
}

void VolleronScene::OnCreate() {
    SceneSingleton::OnCreate();
    // The order matters: the camera is fitted before ScreenSpace measures it, and PlaceEntryPoints
    // works from those measurements.
    GameCamera->GetComponent<CameraSizeFitter>()->Fit();
    ScreenSpace::SetCamera(GameCamera);
    ScreenSpace::UpdateScreenParam();
    PlaceEntryPoints();
    // The buff itself is ignored, so a panel closed without a choice brings the tank as well.
    // Later choices in the same battle change nothing, because ShowTank has cleared isTankWaiting
    // by then.
    OnSelectBuff += {this, [this](Ref<BuffDataSetting>) { ShowTank(); }};
    Owner().SetActive(false);
}

void VolleronScene::PlaceEntryPoints() {
    BossSpwanPos->SetPosition(ScreenSpace::ScreenToWorldByZeroOne(kBossEntry));
    for (std::size_t size = 0; size < kEntryHeights.size(); ++size) {
        const float x = ScreenSpace::WorldSpaceRightX() + PhysicSetting::Ins()->EnmeyMoveParams.at(size).SpanPosOffsetX;
        const float y = ScreenSpace::WorldSpaceBottomY() + ScreenSpace::WorldSpaceHeight() * kEntryHeights[size];
        // The left point mirrors the right one about x = 0. Size index 2 uses entries 4 and 5, so
        // the list needs eight entries for the four sizes; at() throws on a shorter one.
        EnemySpwanPosList.at(2 * size)->SetPosition({-x, y, 0});
        EnemySpwanPosList.at(2 * size + 1)->SetPosition({x, y, 0});
    }
}

void VolleronScene::OnEnable() {
    if (const Ref<Camera> main = Camera::Main()) {
        // Each exchange installs the battle's value and yields the old one, which OnDisable puts
        // back.
        homeView = {std::exchange(main->cullingMask, overlayLayers), std::exchange(main->background, {})};
    }
}

void VolleronScene::OnDisable() {
    if (const Ref<Camera> main = Camera::Main()) {
        main->cullingMask = homeView.layers;
        main->background = homeView.background;
    }
    // Cleared so that a buff choice arriving after the battle cannot start the reveal.
    isTankWaiting = false;
    if (!Engine::IsQuitting()) {
        ClearScene();
        if (GameModeBase::Ins()) {
            GameModeBase::Ins()->GameBackHome();
        }
    }
}

void VolleronScene::ClearScene() {
    if (GameModeBase::Ins() && GameModeBase::Ins()->Tank) {
        // Comes before the pools are emptied, while the tank is still in play, since DespawnAll
        // takes the tank back too.
        GameModeBase::Ins()->Tank->Buff->RemoveAll();
    }
    EnemyList.clear();
    GamePool.DespawnAll();
    BulletPool.DespawnAll();
    // DespawnAll has already returned the backdrop; keeping the reference would make the next Init
    // despawn it a second time.
    Scene = {};
    StopShaking();
}

void VolleronScene::Init(const LevelData& level, const std::shared_ptr<TankData>& tank) {
    // A reveal still waiting from the previous battle would otherwise end the new tank's approach
    // too early.
    StopAllRoutines();
    TankZIndex = kFirstTankZ;
    EnemyZIndex = -1;
    EnemyList.clear();
    EnemySpawnCount = 0;

    // Still set when a battle starts over without the field having been cleared; the old backdrop
    // goes back before the new one comes.
    GamePool.Despawn(Scene ? &Scene->Owner() : nullptr);
    Scene = GamePool->Spawn<GameScene>(level.Chapter->Scene->Owner(), SceneTrans);
    Scene->Init();

    GameModeBase::Ins()->Tank = SpawanTank(tank, TankSpwanPos->Position(), true);
    GameModeBase::Ins()->Tank->Get<TankMove>().TankApproachStart();
    // Has to be set before ShowTank below, which does nothing without it.
    isTankWaiting = true;
    // Otherwise the tank comes with the first buff chosen.
    if (AppHooks::Current().isGuiding() || !BattleHooks::Current().isRewardedVideoReady() ||
        GetModel<LevelModel>().ResumeGame.IsResume) {
        ShowTank();
    }
}

void VolleronScene::ShowTank() {
    if (isTankWaiting) {
        isTankWaiting = false;
        StartRoutine(RevealTank());
    }
}

Routine VolleronScene::RevealTank() {
    co_await Seconds{kTankEntrySeconds};
    GameModeBase::Ins()->Tank->Get<TankMove>().TankApproachEnd();
    OnTankShow();
}

Ref<TankBase> VolleronScene::SpawanTank(const std::shared_ptr<TankData>& data, Vec3 position, bool isMaster) {
    const Ref<TankBase> tank = GamePool->Spawn<TankBase>(data->TemplateObject(), GameTrans);
    tank->Owner().SetPosition(position);
    // Taken before its props can bring followers, each of which takes the next.
    const int depth = TankZIndex--;
    tank->Enter(data, *GameTrans, isMaster);
    // The master is drawn at -89 although it used up -90, so the first follower gets -91.
    tank->Model->SetZIndex(isMaster ? kMasterZ : depth);
    tank->Model->SpawnPosition = position;
    return tank;
}

void VolleronScene::Update() {
    if (GameModeBase::Ins() && GameModeBase::Ins()->GamePhase == GamePhase::Gaming) {
        UpdateEnemy();
    }
}

void VolleronScene::UpdateEnemy() {
    EnmeySpawnTiemr += Time::Delta();
    // An enemy comes when the interval has passed and the field has room; the first four also wait
    // a full second. With an interval of 0.5 s, the fourth needs 1 s and the fifth just over 0.5
    // s. The timer keeps running while the field is full, so a freed place may be filled at once.
    if ((EnemySpawnCount < kOpeningEnemies && EnmeySpawnTiemr < 1) ||
        std::ssize(EnemyList) >= GameModeBase::Ins()->Status->EnmeyExistNumLimited ||
        EnmeySpawnTiemr <= GeneralSetting::Ins()->SpwanEnemyIntervalTime) {
        return;
    }
    // Reset even if the queue turns out to be empty, which is then looked at once per interval
    // rather than every frame.
    EnmeySpawnTiemr = 0;
    if (const Ref<EnemyBase> enemy = SpawnEnemy()) {
        GameModeBase::Events().OnEnemySpawn(EnemySpawnCount, *enemy);
    }
}

Ref<EnemyBase> VolleronScene::SpawnEnemy() {
    auto& queue = GameModeBase::Ins()->Status->EnemyDataList;
    if (queue.empty()) {
        return {};
    }
    const std::shared_ptr<EnemyData> data = std::move(queue.front());
    queue.pop_front();
    // Returns before the last-enemy check, so a boss does not raise OnLastEnemySpawn.
    if (const auto boss = std::dynamic_pointer_cast<BossData>(data)) {
        return SpawnBoss(boss);
    }
    const Ref<EnemyBase> enemy = SpawnEnemy(data);
    // The enemy has already left the queue, so an empty queue means that this was the last one.
    // The endless modes do not raise the event.
    if (queue.empty() && GameModeBase::Ins()->Mode == GameMode::Level) {
        GameModeBase::Events().OnLastEnemySpawn(EnemySpawnCount, *enemy);
    }
    return enemy;
}

Ref<EnemyBase> VolleronScene::SpawnEnemy(const std::shared_ptr<EnemyData>& data) {
    const Ref<EnemyBase> enemy = GamePool->Spawn<EnemyBase>(data->TemplateObject(), GameTrans);
    enemy->Owner().SetPosition(EnemySpwanPosList.back()->Position());
    enemy->GameTrans = GameTrans;
    enemy->InitAll(data);
    // Listeners hear of the enemy before Register, so it is not yet in EnemyList or
    // EnemySpawnCount.
    OnEnemySpawn(*enemy);
    return Register(enemy);
}

Ref<EnemyBase> VolleronScene::SpawnBoss(const std::shared_ptr<BossData>& data) {
    const Ref<EnemyBase> boss = GamePool->Spawn<EnemyBase>(data->TemplateObject(), GameTrans);
    const auto logPosition = [&boss](std::string_view label) {
        const Vec3 at = boss->Owner().Position();
        Log::Debug("{}({:.2f}, {:.2f}, {:.2f})", label, at.x, at.y, at.z);
    };
    logPosition("CurrentPos:");
    boss->Owner().SetPosition(BossSpwanPos->Position());
    boss->GameTrans = GameTrans;
    boss->InitAll(data);
    logPosition("now:");
    OnEnemySpawn(*boss);
    return Register(boss);
}

Ref<EnemyBase> VolleronScene::Register(Ref<EnemyBase> enemy) {
    enemy->Model->SetZIndex(EnemyZIndex);
    // The 98th enemy gets -98 and the 99th gets -1 again.
    EnemyZIndex = EnemyZIndex == kNearestEnemyZ ? -1 : EnemyZIndex - 1;
    // Follows InitAll, so it replaces any scale given to the root object there.
    enemy->Owner().SetLocalScale(Vec3(1));
    ++EnemySpawnCount;
    return EnemyList.emplace_back(enemy);
}

void VolleronScene::StopShaking() {
    // The handle is emptied before Stop, so code that Stop sets off finds no shake in progress.
    if (const Zanvo::TweenHandle<> shake = std::exchange(shaking, {})) {
        shake->Stop();
    }
    // A shake cut short may leave the camera displaced. Its x and y return to 0 and its depth is
    // kept.
    GameCamera->Owner().SetPosition({0, 0, GameCamera->Owner().Position().z});
    GameCamera->Owner().SetLocalRotation(kNoRotation);
}

void VolleronScene::CameraShake(const Zanvo::TweenShakeArgs& shake, float duration) {
    if (std::abs(duration) >= 1e-6f) {
        // Each shake starts from the resting position, so offsets do not add up. A duration of
        // zero never gets here and leaves a running shake alone.
        StopShaking();
        shaking = Zanvo::Tween::Shake(GameCamera->Owner(), shake, duration);
    }
}

Vec3 VolleronScene::PointerPosition() const {
    return GameCamera->ScreenToWorld({Input::PointerPosition(), 0});
}

}  // namespace fendrake::Volleron
