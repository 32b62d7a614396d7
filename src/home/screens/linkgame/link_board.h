#pragma once

#include "app/app.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/linkgame/link_helper.h"

namespace fendrake {

/// A tile of the link-the-pairs board.
class LinkItem : public Component, public ui::PointerClickHandler {
public:
    static void Describe(Type<LinkItem>& type);

    void SetLevel(int level);
    void LevelUp() { SetLevel(Level + 1); }
    void SetPoint(LinkGame::Point cell) { point = cell; }
    void SetSelect(bool on);

    int Level = 0;
    LinkGame::Point point = LinkGame::Point::Null;
    Ref<ui::Image> snack_img;

private:
    void OnPointerClick(ui::PointerEventData& event) override;

    Ref<ui::Image> select_img;
    Ref<ui::Text> levelLabel;
    Ref<SceneObject> star;
};

/// Deals the link-the-pairs board, and keeps the tile objects in step with its cells.
class LinkBoard : public Component {
public:
    static void Describe(Type<LinkBoard>& type);

    /// Tiles that merge, two by two, into one of that level. Throws when the level is below every group's key.
    void InitBoard(int level);
    void ClearBoard();
    void RandomPos();
    void RemoveItem(LinkItem& tile);
    void LevelUp(LinkItem& tile);

    std::optional<LinkGame::Path> Link(const LinkItem& from, const LinkItem& to) const {
        return linkHelper.checkLink(from.point, to.point);
    }
    std::optional<LinkGame::Path> CheckIsAnyLink() const { return linkHelper.CheckIsAnyLink(); }
    bool IsWin() const { return linkHelper.GetLeftCount() == 1; }

    Ref<LinkItem> GetItemByPoint(LinkGame::Point point) const;
    /// In the space of the tiles' parent.
    Vec3 GetPositionByPoint(LinkGame::Point point) const;

private:
    std::vector<int> GetRandomGroup(int level) const;
    void RandomInit(int level);
    void InitItemsPos();
    void UpdateItems();

    Vec2 spacing{};
    Vec2 offset{};
    Ref<SceneObject> root;
    /// The sets of tiles, by the lowest level that each suits. A tile is given relative to the level that is wanted.
    OrderedMap<int, std::vector<int>> map;
    LinkGame::LinkHelper linkHelper;
};

}  // namespace fendrake
