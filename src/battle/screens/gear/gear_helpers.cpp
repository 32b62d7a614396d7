/*
 * Small helpers that act on objects handed in by the caller and keep no state of their own.
 */
#include "battle/screens/gear/gear_helpers.h"

#include "app/windows/view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/drag/dragable.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/table/game_model.h"

namespace fendrake {

void RaiseWhileDragged(Dragable& drag) {
    // Both handlers keep a reference to `drag`, so they must not outlive it. They are added with
    // +=, so one call per object is enough; a second would add a second pair.
    drag.onBeginDrag += [&drag] { UIBehaviour::AddCanvas(drag.Owner(), 1); };
    drag.onEndDrag += [&drag] { UIBehaviour::RemoveCanvas(drag.Owner()); };
}

void ShowBestSnack(ui::Image& picture, ui::Text& level) {
    const int best = GetModel<GameModel>().MaxElementLevel;
    SpriteConfig::Instance().SetElementSprite(best, picture);
    picture.Owner().Child(0)->SetActive(best % 2 == 0);
    TextConfig::GetLevelString(level, best);
}

void GiveIdentity(SceneObject& cell, Identity identity) {
    cell.GetOrAddComponent<ViewIdentity>()->identity = std::move(identity);
}

}  // namespace fendrake
