#pragma once

#include "app/app.h"
#include "framework/core/runtime/scene_singleton.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace fendrake::Volleron {

class TankBase;
class TankData;

/// The little stage on which the home screen shows the player's tank, driving on the spot and firing.
class TankPreviewScene : public Zanvo::SceneSingleton<TankPreviewScene> {
public:
    static void Describe(Type<TankPreviewScene>& type);

    /// Replaces the tank on the stage. The data must be marked as a preview. The new tank runs at its own pace, even on
    /// a frozen stage, until the stage is frozen again.
    void ShowTank(const std::shared_ptr<TankData>& data);
    /// Takes the followers away, the last first, and then the tank.
    void HideTank();
    Ref<TankBase> SpawanTank(const std::shared_ptr<TankData>& data);
    /// Freezes the stage and rests its camera, or starts them again.
    void SetActive(bool active);

    /// What the camera sees, on a clear background, at 100 canvas pixels to the unit.
    std::shared_ptr<const Texture> Picture() const;

    Ref<SceneObject> PreviewTrans;
    Ref<engine::Camera> Camera;
    /// The picture's size in canvas pixels.
    Vec2 pictureSize{};
    Ref<TankBase> Tank;

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    /// The tank, then its followers.
    std::vector<Ref<TankBase>> Tanks() const;
    void ShowTankPreview();
};

}  // namespace fendrake::Volleron
