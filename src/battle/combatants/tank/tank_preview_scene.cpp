/*
 * Stages a tank in front of a camera that draws into a texture, for display elsewhere. ShowTank
 * clears the stage, spawns the new tank and sets it going one frame later. Tanks gathers the tank
 * and its followers, and hiding, starting and freezing all go through it. Picture hands out the
 * camera's own texture, which Update resizes in place as the screen changes.
 */
#include "battle/combatants/tank/tank_preview_scene.h"

#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/battle_pools.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/core/runtime/behaviour_extension.h"

namespace fendrake::Volleron {

void TankPreviewScene::Describe(Type<TankPreviewScene>& type) {
    type.Extends<Component>().Field("PreviewTrans", &TankPreviewScene::PreviewTrans);
    type.Field("Camera", &TankPreviewScene::Camera).Field("pictureSize", &TankPreviewScene::pictureSize);
}

void TankPreviewScene::OnCreate() {
    SceneSingleton::OnCreate();
    // The orthographic size is half the height in units: a picture 400 pixels high, at 100 to the
    // unit, gives 2.
    Camera->orthographicSize = pictureSize.y / kPixelsPerUnit / 2;
    Camera->targetTexture = std::make_shared<Texture>();
    // Sizes the new texture at once, before the first frame needs it.
    Update();
}

/// Keeps the picture as sharp as the screen.
void TankPreviewScene::Update() {
    const glm::ivec2 pixels = glm::ceil(pictureSize * Screen::Size().x / Screen::kCanvasWidth);
    // Both sides scale by the same factor, so comparing widths is enough. A screen 1.5 times the
    // canvas width turns 300 into 450.
    if (pixels.x != Camera->targetTexture->Width()) {
        Camera->targetTexture->SetPixels(Bitmap(pixels.x, pixels.y));
    }
}

void TankPreviewScene::OnDisable() {
    BulletPool.DespawnAll();
}

std::shared_ptr<const Texture> TankPreviewScene::Picture() const {
    return Camera->targetTexture;
}

std::vector<Ref<TankBase>> TankPreviewScene::Tanks() const {
    if (!Tank) {
        return {};
    }
    std::vector<Ref<TankBase>> tanks{Tank};
    std::ranges::copy(Tank->Get<TankControl>().Followers, std::back_inserter(tanks));
    return tanks;
}

void TankPreviewScene::ShowTank(const std::shared_ptr<TankData>& data) {
    // Null data leaves the tank on the stage as it is.
    if (data) {
        HideTank();
        Tank = SpawanTank(data);
        Zanvo::ExecuteNextFrame(*this, {this, &TankPreviewScene::ShowTankPreview});
    }
}

void TankPreviewScene::HideTank() {
    // Tanks returns a list of its own, so despawning doesn't disturb the loop. Tank is cleared
    // afterwards because Tanks starts from it.
    for (const Ref<TankBase>& tank : Tanks() | std::views::reverse) {
        PreviewPool.Despawn(tank->Owner());
    }
    Tank = {};
}

Ref<TankBase> TankPreviewScene::SpawanTank(const std::shared_ptr<TankData>& data) {
    const Ref<TankBase> tank = PreviewPool->Spawn<TankBase>(data->TemplateObject(), PreviewTrans);
    tank->Owner().SetLocalPosition({});
    tank->Enter(data, *PreviewTrans, true);
    return tank;
}

void TankPreviewScene::ShowTankPreview() {
    for (const Ref<TankBase>& tank : Tanks()) {
        tank->Attack->AttackStart();
        tank->Move->MoveStart();
        // ProcessMove doesn't run for a preview, so without this the wheels would have no
        // direction to turn in.
        tank->Get<TankMove>().MoveDirection = TankMoveDirection::Right;
    }
    Dispatch(GameStateEvent::OnPowerUpdate);
}

void TankPreviewScene::SetActive(bool active) {
    Camera->Owner().SetActive(active);
    for (const Ref<TankBase>& tank : Tanks()) {
        tank->SetTimeScale(active ? 1 : 0);
    }
}

}  // namespace fendrake::Volleron
