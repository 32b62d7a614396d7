#include "home/screens/linkgame/link_game_view.h"

#include "shop/table/game_controller.h"

namespace fendrake {

void LinkGameView::Describe(engine::Type<LinkGameView>& type) {
    type.Extends<UIWindow>().Action("OnClickStart", &LinkGameView::OnClickStart);
}

void LinkGameView::OnClickStart() {
    Close();
    // As though a guest had asked and the player had said yes.
    GameController::Ins().linkGameState = GameController::LinkGameState::Offered;
    Dispatch(InputEvent::StartLinkGame);
}

}  // namespace fendrake
