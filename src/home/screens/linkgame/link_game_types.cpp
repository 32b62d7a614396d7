/*
 * Hands the type registry the six classes of the link-the-pairs game, each of which lists its
 * fields, actions or listeners in its own Describe.
 */
#include "home/screens/linkgame/link_game_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/linkgame/link_board.h"
#include "home/screens/linkgame/link_game_controller.h"
#include "home/screens/linkgame/link_game_manager.h"
#include "home/screens/linkgame/link_game_trigger.h"
#include "home/screens/linkgame/link_game_view.h"

namespace fendrake {

void RegisterLinkGameTypes(TypeRegistry& registry) {
    registry.Add<LinkItem, LinkBoard, LinkGameController, LinkGameManager, LinkGameTrigger, LinkGameView>();
}

}  // namespace fendrake
