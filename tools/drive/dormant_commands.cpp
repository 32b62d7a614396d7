/*
 * Script commands for the link game and for customers. Invite and Customer raise the game's own
 * events and run a frame for them to take effect; Link plays by tapping tiles.
 */
#include "app/events/event_manager.h"
#include "app/scene/identity_manager.h"
#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/target.h"
#include "home/screens/linkgame/link_game_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake::drive {
namespace {

/// A little longer than a link takes.
constexpr float kSecondsPerLink = 0.35f;

void Invite(Playthrough& play, Parameters /*parameters*/) {
    // Set before the event, so that its listeners already find the game offered.
    GameController::Ins().linkGameState = GameController::LinkGameState::Offered;
    Dispatch(GameEvent::OnLinkGameOpen);
    play.RunFrames();
}

void Customer(Playthrough& play, Parameters /*parameters*/) {
    Dispatch(GameEvent::OnAddCustomer);
    play.RunFrames();
}

void Link(Playthrough& play, Parameters parameters) {
    // Counts down by one while anything is left, so 2 links two pairs, 2.5 links three, and 0
    // links none.
    for (float left = parameters.Number(0); left > 0; --left) {
        for (const char* identity : {LinkGameController::kPointA, LinkGameController::kPointB}) {
            // Looked up anew for every tap, since each link changes which tiles make up the next
            // pair.
            const Ref<SceneObject> tile = IdentityManager::Instance().GetObj(identity);
            if (!tile) {
                Fail("there is no pair to link");
            }
            Tap(play, PointOf(*tile));
        }
        // Gives the link time to finish before the next pair is looked up.
        play.RunSeconds(kSecondsPerLink);
    }
}

}  // namespace

std::vector<Command> DormantCommands() {
    return {
        {"invite", "Offer a game of link-the-pairs", Invite},
        {"link COUNT", "Tap that many pairs of tiles that can be linked", Link},
        {"customer", "Send a customer into the shop", Customer},
    };
}

}  // namespace fendrake::drive
