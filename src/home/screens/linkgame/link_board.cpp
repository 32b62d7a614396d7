/*
 * Deals a board of snack tiles and draws it. linkHelper holds a level for each cell, with 0 for an
 * empty one, and child number i of root shows the cell that GetPointByIndex(i) gives. Merged tiles
 * are hidden rather than destroyed, so this match holds throughout a game. InitBoard fills the
 * cells, places the children and then draws them. After that, RemoveItem and LevelUp change cell
 * and tile together, while a tap goes straight to LinkGameController.
 */
#include "home/screens/linkgame/link_board.h"

#include "app/scene/transform_extend.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/maths/rand_util.h"
#include "home/screens/linkgame/link_game_controller.h"
#include "home/screens/table/element_item_view.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {

using LinkGame::LinkHelper;
using LinkGame::Point;
using Zanvo::RandUtil::RandInt;

void LinkItem::Describe(Type<LinkItem>& type) {
    type.Extends<Component>().Field("snack_img", &LinkItem::snack_img).Field("select_img", &LinkItem::select_img);
    type.Field("levelLabel", &LinkItem::levelLabel).Field("star", &LinkItem::star);
}

// Changes only the tile; the board's own cell is raised separately, by LinkBoard::LevelUp.
void LinkItem::SetLevel(int level) {
    Level = level;
    SpriteConfig::Instance().SetElementSprite(level, snack_img);
    levelLabel->SetText(std::to_string(level));
    star->SetActive(HasStar(level));
}

void LinkItem::SetSelect(bool on) {
    select_img->Owner().SetActive(on);
}

void LinkItem::OnPointerClick(ui::PointerEventData& /*event*/) {
    LinkGameController::Instance()->SelectItem(*this);
}

void LinkBoard::Describe(Type<LinkBoard>& type) {
    type.Extends<Component>().Field("spacing", &LinkBoard::spacing).Field("offset", &LinkBoard::offset);
    type.Field("root", &LinkBoard::root).Field("map", &LinkBoard::map);
}

// InitItemsPos has to come before UpdateItems, which expects root to have kTileCount children.
void LinkBoard::InitBoard(int level) {
    RandomInit(level);
    InitItemsPos();
    UpdateItems();
}

std::vector<int> LinkBoard::GetRandomGroup(int level) const {
    std::vector<std::vector<int>> suitable;
    for (const auto& [lowestLevel, group] : map) {
        if (lowestLevel <= level) {
            suitable.push_back(group);
        }
    }
    if (suitable.empty()) {
        throw std::invalid_argument(fmt::format("no set of tiles merges into level {}", level));
    }
    return suitable[RandInt(0, static_cast<int>(suitable.size()))];
}

// Draws without putting back, so each tile of the group is dealt once, in random order. For level
// 10 a group of -1, -2, -2 deals 9, 8 and 8: the eights merge into a 9, and the two nines into the
// 10. A sum of 0 or less would count as an empty cell.
void LinkBoard::RandomInit(int level) {
    std::vector<int> undealt = GetRandomGroup(level);
    linkHelper.Clear();
    for (int index = 0; !undealt.empty(); ++index) {
        const auto drawn = undealt.begin() + RandInt(0, static_cast<int>(undealt.size()));
        linkHelper.At(LinkHelper::GetPointByIndex(index)) = level + *drawn;
        undealt.erase(drawn);
    }
}

void LinkBoard::InitItemsPos() {
    TransformExtend::UpdateChild(*root, LinkHelper::kTileCount, [this](int index, SceneObject& tile) {
        tile.SetLocalPosition(GetPositionByPoint(LinkHelper::GetPointByIndex(index)));
    });
}

void LinkBoard::UpdateItems() {
    for (int index = 0; index < LinkHelper::kTileCount; ++index) {
        const Point point = LinkHelper::GetPointByIndex(index);
        const int level = linkHelper.At(point);
        LinkItem& tile = *root->Child(index)->GetComponent<LinkItem>();
        tile.Owner().SetActive(level > 0);
        if (level > 0) {
            tile.SetLevel(level);
            tile.SetPoint(point);
            tile.SetSelect(false);
        }
    }
}

void LinkBoard::ClearBoard() {
    linkHelper.Clear();
    TransformExtend::HideChildrenFrom(*root, 0);
}

void LinkBoard::RandomPos() {
    linkHelper.RandomPos();
    // Hidden first, the tiles spring up again in their new places.
    TransformExtend::HideChildrenFrom(*root, 0);
    UpdateItems();
}

void LinkBoard::RemoveItem(LinkItem& tile) {
    linkHelper.At(tile.point) = 0;
    tile.Owner().SetActive(false);
}

void LinkBoard::LevelUp(LinkItem& tile) {
    ++linkHelper.At(tile.point);
    tile.LevelUp();
}

// A point outside the children of root gives an empty reference.
Ref<LinkItem> LinkBoard::GetItemByPoint(Point point) const {
    const int index = LinkHelper::GetIndexByPoint(point);
    Log::Info("GetItemByPoint:{} index:{}", point.ToString(), index);
    return index >= 0 && index < root->ChildCount() ? root->Child(index)->GetComponent<LinkItem>() : Ref<LinkItem>();
}

// The board is centred on offset, and Y is turned over so that a larger Y lies lower. If row and
// col were both 8, the point (0, 0) would lie (-3.5, 3.5) times spacing away from offset.
Vec3 LinkBoard::GetPositionByPoint(Point point) const {
    const Vec2 fromCentre = Vec2(point.X - LinkHelper::row / 2, LinkHelper::col / 2 - point.Y) + Vec2(0.5f, -0.5f);
    return {offset + fromCentre * spacing, 0};
}

}  // namespace fendrake
