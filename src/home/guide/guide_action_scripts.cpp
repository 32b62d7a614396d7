/*
 * Lets tutorial templates set off game actions by name. Describe ties each text name to a method,
 * and the methods pass the request on to the game's models, controllers and window manager,
 * keeping no state of their own.
 */
#include "home/guide/guide_action_scripts.h"

#include "app/windows/ui_manager.h"
#include "home/screens/customers/actor_factory.h"
#include "shop/boosts/buff_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

constexpr int kGiftLevel = 2;
constexpr int kGiftSlot = 1;
constexpr int kAutoMergeBuff = 3;

}  // namespace

void GuideActionScripts::Describe(Type<GuideActionScripts>& type) {
    using Self = GuideActionScripts;
    // Templates refer to these strings, so their spelling has to stay as it is even if a method is
    // renamed.
    type.Extends<GameBehaviour>().Action("CreatElement", &Self::CreatElement).Action("OpenUI", &Self::OpenUI);
    type.Action("GiveAutoMergeBuff", &Self::GiveAutoMergeBuff).Action("ResetCustomSpeed", &Self::ResetCustomSpeed);
    type.Action("SetSpeciaEventState", &Self::SetSpeciaEventState).Action("OpenLinkGame", &Self::OpenLinkGame);
}

void GuideActionScripts::CreatElement() {
    GameModel& game = GetModel<GameModel>();
    game.AddElementOnTable(Element::Make(kGiftLevel, Element::State::Boxing), *game.GetTableSlotByPos(kGiftSlot));
}

void GuideActionScripts::GiveAutoMergeBuff() {
    BuffController::Ins().AddBuff(kAutoMergeBuff);
}

void GuideActionScripts::ResetCustomSpeed() {
    // The speed is static and not tied to one actor, so no particular customer has to be found
    // first.
    Actor::GlobalSpeed() = 1;
}

void GuideActionScripts::OpenUI(std::string_view type) {
    if (const std::optional<WindowType> window = EnumFromName<WindowType>(type)) {
        UIManager::Instance()->ShowView(*window);
    }
}

void GuideActionScripts::OpenLinkGame() {
    GameController::Ins().OpenLinkGame();
}

}  // namespace fendrake
