#pragma once

#include "app/app.h"
#include "engine/core/per_engine.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "shop/linkgame/link_helper.h"

namespace engine {
class LineRenderer;
}

namespace fendrake {

class LinkBoard;
class LinkItem;
class SliderGroup;

/// The window of the link-the-pairs game: it turns taps on tiles into links, until one snack is left for the customer.
class LinkGameController : public Component {
public:
    /// The identities of two tiles that can be linked, for the tutorial to point at.
    static constexpr const char* kPointA = "LinkGamePointA";
    static constexpr const char* kPointB = "LinkGamePointB";

    static void Describe(Type<LinkGameController>& type);
    static Ref<LinkGameController> Instance() { return PerEngine<Ref<LinkGameController>>(); }

    void InitBoard(int level);
    void StartPlay() { isPlaying = true; }
    void SelectItem(LinkItem& tile);
    void Win();
    void Lose();
    void Close();
    void Reset();

    Action OnWin;
    /// The time that is left.
    Ref<SliderGroup> slider;
    /// Tiles accept taps.
    bool isPlaying = false;

private:
    void OnCreate() override { PerEngine<Ref<LinkGameController>>() = this; }

    void SetSeletItem(Ref<LinkItem> tile);
    /// Shuffles the board for as long as it has no link.
    void CheckLinkable();
    Routine PlayAnim(LinkGame::Path path, Ref<LinkItem> from, Ref<LinkItem> to);
    void Merge(LinkItem& from, LinkItem& to);
    void DrawLine(const LinkGame::Path& path);
    void ClearLine();
    void FlyToCustomer(const LinkItem& last);
    void EndFlight();

    Ref<LinkBoard> linkBoard;
    Ref<LineRenderer> lineRenderer;
    Ref<ui::Image> over_img;
    Ref<ui::Image> win_img;
    /// The finished snack on its way to the customer.
    Ref<ui::Image> icon_img;

    Ref<LinkItem> selectItem;
    RoutineHandle cor;
    bool isAnim = false;
    bool isEndAnim = false;
};

}  // namespace fendrake
