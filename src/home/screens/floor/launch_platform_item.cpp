/*
 * Shows the tank that is ready for battle, with its level and name. The platform view reads the
 * game model and passes an element to the element view, which builds preview data and hands it to
 * the shared preview scene. That scene renders the tank, and the element view copies its picture
 * into a RawImage every frame. Nothing is drawn until the model holds a launch platform.
 */
#include "home/screens/floor/launch_platform_item.h"

#include "battle/combatants/tank/tank_data.h"
#include "battle/combatants/tank/tank_preview_scene.h"
#include "battle/loadout/prop_controller.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/presentation/text_config.h"
#include "shop/table/game_model.h"

namespace fendrake {

void LaunchElementItem::Describe(Type<LaunchElementItem>& type) {
    type.Extends<GameBehaviour>()
        .Field("spriteRoot", &LaunchElementItem::spriteRoot)
        .Field("text", &LaunchElementItem::text);
}

void LaunchElementItem::OnCreate() {
    GameBehaviour::OnCreate();
    if (element) {
        Log::Info("战车出发，等级：{}", element->Level());
    }
}

void LaunchElementItem::SetData(std::shared_ptr<Element> shown) {
    element = std::move(shown);
    UpdateState();
}

void LaunchElementItem::UpdateState() {
    // The label is optional, but when it is set the element must be too, since its level is read
    // without a check.
    if (text) {
        text->SetText(fmt::to_string(element->Level()));
    }
    spriteRoot->SetActive(true);
    // The tank is built from the model's current tank level, not from the element given to
    // SetData, which supplies only the label. The preview flag and the props in use are filled in
    // before the scene receives the tank.
    const std::shared_ptr<Volleron::TankData> tank = Volleron::TankData::OfElement(GetModel<GameModel>().NowTankLevel);
    tank->IsPreview = true;
    tank->Props = PropController::Ins().GetUsingProps();
    Volleron::TankPreviewScene::Ins()->ShowTank(tank);
}

void LaunchElementItem::Update() {
    // The stage makes a new picture whenever the window is resized.
    spriteRoot->GetComponent<ui::RawImage>()->texture = Volleron::TankPreviewScene::Ins()->Picture();
}

void LaunchPlatformItem::Describe(Type<LaunchPlatformItem>& type) {
    using Self = LaunchPlatformItem;
    type.Extends<GameBehaviour>().Field("curElement", &Self::curElement).Field("level", &Self::level);
    type.Field("snackName", &Self::snackName)
        .Listen(GameEvent::OnLaunchPlatformUpdate, "UpdateView", &Self::UpdateView);
}

void LaunchPlatformItem::OnEnable() {
    GameBehaviour::OnEnable();
    // The first enabling comes before Start, so it is skipped and Start does the first draw. Later
    // enablings redraw, which picks up changes made while the object was off.
    if (hasStarted) {
        UpdateView();
    }
}

void LaunchPlatformItem::Start() {
    hasStarted = true;
    UpdateView();
}

void LaunchPlatformItem::SetData(std::shared_ptr<LaunchPlatform> platform) {
    // The platform is kept in the game model and not in this view, so it has to be stored before
    // UpdateView, which looks for it there.
    GetModel<GameModel>().LaunchPlatform = std::move(platform);
    UpdateView();
}

void LaunchPlatformItem::UpdateView() {
    const GameModel& game = GetModel<GameModel>();
    if (game.LaunchPlatform) {
        curElement->SetData(game.GetElementByLevel(game.MaxElementLevel));
        level->SetText(fmt::to_string(game.NowTankLevel));
        TextConfig::SetSnacksTerm(*snackName, game.NowTankLevel);
    }
}

}  // namespace fendrake
