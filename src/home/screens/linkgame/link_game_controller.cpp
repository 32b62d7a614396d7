/*
 * Turns two taps on equal tiles into a merge, and sees the board through to a win or a loss.
 * SelectItem keeps the first tile, asks the board for a path to the second and starts PlayAnim,
 * which shows the line, merges, and then either makes sure that another link exists or sends the
 * last snack flying. The end of that flight calls Win. InitBoard goes through Reset, which
 * switches play off, so StartPlay must follow it.
 */
#include "home/screens/linkgame/link_game_controller.h"

#include "app/audio/audio_manager.h"
#include "app/scene/identity_manager.h"
#include "engine/animation/tweener.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "home/screens/customers/game_customer.h"
#include "home/screens/linkgame/link_board.h"
#include "home/screens/linkgame/link_game_manager.h"
#include "home/screens/widgets/followers.h"
#include "home/screens/widgets/slider_widgets.h"
#include "shop/presentation/effect_config.h"

namespace fendrake {
namespace {

constexpr std::string_view kTapSound = "按钮2";
constexpr float kLineSeconds = 0.3f;
// Shared by the shrinking and the flight of the icon, so that both end together.
constexpr float kFlightSeconds = 1;
constexpr float kScaleOnArrival = 0.2f;

}  // namespace

void LinkGameController::Describe(Type<LinkGameController>& type) {
    using Self = LinkGameController;
    type.Extends<Component>().Field("linkBoard", &Self::linkBoard).Field("lineRenderer", &Self::lineRenderer);
    type.Field("over_img", &Self::over_img).Field("win_img", &Self::win_img).Field("icon_img", &Self::icon_img);
    type.Field("slider", &Self::slider).Action("StartPlay", &Self::StartPlay).Action("Close", &Self::Close);
}

void LinkGameController::InitBoard(int level) {
    Reset();
    linkBoard->InitBoard(level);
    CheckLinkable();
}

void LinkGameController::Reset() {
    // Stopped first, or a waiting PlayAnim would wake up and merge tiles on a cleared board.
    cor.Stop();
    EndFlight();
    ClearLine();
    SetSeletItem({});
    linkBoard->ClearBoard();
    IdentityManager::Instance().DereigsterIdentity(kPointA);
    IdentityManager::Instance().DereigsterIdentity(kPointB);
    over_img->Owner().SetActive(false);
    win_img->Owner().SetActive(false);
    isPlaying = false;
    // A PlayAnim that is stopped during its wait never gets to clear this itself.
    isAnim = false;
}

void LinkGameController::SetSeletItem(Ref<LinkItem> tile) {
    if (selectItem) {
        selectItem->SetSelect(false);
    }
    selectItem = tile;
    if (selectItem) {
        selectItem->SetSelect(true);
    }
}

// Shuffling helps only while two tiles share a level; without such a pair the loop would not end.
// A group keeps this rule if its tiles, each worth half of one a level higher, add up to exactly
// one: -1, -2, -2 makes 1/2 + 1/4 + 1/4.
void LinkGameController::CheckLinkable() {
    std::optional<LinkGame::Path> path;
    while (!(path = linkBoard->CheckIsAnyLink())) {
        // A shuffle moves levels between the tile objects, so the selected object could come to
        // show another snack.
        SetSeletItem({});
        linkBoard->RandomPos();
    }
    IdentityManager::Instance().ReigsterIdentity(kPointA, linkBoard->GetItemByPoint(path->front().a)->Owner());
    IdentityManager::Instance().ReigsterIdentity(kPointB, linkBoard->GetItemByPoint(path->back().b)->Owner());
}

void LinkGameController::SelectItem(LinkItem& tile) {
    if (!isPlaying) {
        return;
    }
    AudioManager::PlayClip(kTapSound);
    const bool isPair = selectItem && selectItem != &tile && selectItem->Level == tile.Level;
    // While a line is showing, a tap only moves the selection. No second merge may start, as cor
    // and isAnim follow a single routine.
    if (!isPair || isAnim) {
        SetSeletItem(tile);
        return;
    }
    if (std::optional<LinkGame::Path> path = linkBoard->Link(*selectItem, tile)) {
        cor = StartRoutine(PlayAnim(std::move(*path), selectItem, tile));
    }
    SetSeletItem({});
}

// Takes its arguments by value, because they must outlive SelectItem, which drops the selection
// once it has started this.
Routine LinkGameController::PlayAnim(LinkGame::Path path, Ref<LinkItem> from, Ref<LinkItem> to) {
    DrawLine(path);
    isAnim = true;
    co_await Seconds{kLineSeconds};
    isAnim = false;
    ClearLine();
    Merge(*from, *to);
    if (linkBoard->IsWin()) {
        FlyToCustomer(*to);
    } else {
        CheckLinkable();
    }
}

void LinkGameController::Merge(LinkItem& from, LinkItem& to) {
    AudioManager::PlayClip(AudioManager::Clip::合成);
    linkBoard->RemoveItem(from);
    linkBoard->LevelUp(to);
    // The tile may be hidden before the sparkles are over, so they belong to the board.
    if (const Ref<SceneObject> sparkles = EffectConfig::Instance().MergeEffect(linkBoard->Owner())) {
        sparkles->SetPosition(to.Owner().Position());
    }
}

void LinkGameController::DrawLine(const LinkGame::Path& path) {
    lineRenderer->points = {linkBoard->GetPositionByPoint(path.front().a)};
    for (const LinkGame::Line& line : path) {
        lineRenderer->points.push_back(linkBoard->GetPositionByPoint(line.b));
    }
}

void LinkGameController::ClearLine() {
    lineRenderer->points.clear();
}

void LinkGameController::FlyToCustomer(const LinkItem& last) {
    // From here until Win or Reset, Close does nothing.
    isEndAnim = true;
    SceneObject& icon = icon_img->Owner();
    icon_img->sprite = last.snack_img->sprite;
    icon.SetActive(true);
    icon.SetPosition(last.Owner().Position());
    icon.SetLocalScale(Vec3(1));
    Animate::Scale(icon, kScaleOnArrival, kFlightSeconds);
    linkBoard->ClearBoard();

    FollowTarget& flight = *icon.GetComponent<FollowTarget>();
    flight.onFinish = {this, &LinkGameController::Win};
    flight.MoveToTarget(LinkGameManager::Ins()->customer->Basket(), kFlightSeconds);
}

void LinkGameController::EndFlight() {
    isEndAnim = false;
    Animate::Kill(icon_img->Owner());
    // Hidden, it flies no further.
    icon_img->Owner().SetActive(false);
}

void LinkGameController::Win() {
    // Reset hides both result pictures, so it must run before one of them is shown.
    Reset();
    win_img->Owner().SetActive(true);
    OnWin();
}

void LinkGameController::Lose() {
    Reset();
    over_img->Owner().SetActive(true);
}

void LinkGameController::Close() {
    if (!isEndAnim) {
        LinkGameManager::Ins()->Close();
    }
}

}  // namespace fendrake
