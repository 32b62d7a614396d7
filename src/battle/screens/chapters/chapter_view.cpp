/*
 * Shows the chapters as a centring list and starts an endless challenge in the one resting in the
 * middle. OnShow fills the cards from ChapterSetting, and every later decision reads the middle
 * card through Selected. Starts are paid for either from the free count or from watched videos,
 * both kept in LevelModel, so the window itself holds no progress. OpenGameByFree and OpenGameByAD
 * settle the payment, and OpenEndlessGame does the starting for both.
 */
#include "battle/screens/chapters/chapter_view.h"

#include "battle/loadout/level_model.h"
#include "battle/screens/launch/game_start_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/ad_buttons.h"
#include "home/screens/widgets/scroll_loop.h"
#include "services/ads/ad_interface.h"

namespace fendrake {
namespace {

using Volleron::ChapterSetting;
using BtnState = ADBtnStateComponent::BtnState;

// The chapter being played counts as reached: with Chapter at 3, chapters 1 to 3 pass and 4 does
// not.
bool IsReached(const Volleron::ChapterData& chapter) {
    return chapter.ChapterID <= GetModel<LevelModel>().Chapter;
}

}  // namespace

void ChapterItem::Describe(Type<ChapterItem>& type) {
    type.Extends<View>().Field("Unlock", &ChapterItem::Unlock).Field("Lock", &ChapterItem::Lock);
    type.Field("UnlockText", &ChapterItem::UnlockText).Field("LockText", &ChapterItem::LockText);
}

// The card keeps a pointer to the data, not a copy, so the chapter table must outlive it. Selected
// and ShowSelected follow that pointer, so a card has to be filled before it can be the middle
// one.
void ChapterItem::SetData(const Volleron::ChapterData& data) {
    const LevelModel& progress = GetModel<LevelModel>();
    // Both ends belong to the chapter, hence the 1: levels 11 to 20 make 10.
    const int length = data.EndLevelID - data.StartLevelID + 1;
    ChapterData = &data;
    ForgetPosition();
    Unlock->sprite = data.UnlockSprite;
    Lock->sprite = data.LockSprite;
    Unlock->Owner().SetActive(IsReached(data));
    Lock->Owner().SetActive(!IsReached(data));
    // A chapter already passed reads as full, since ChapterLevel belongs to the current one: with
    // Chapter at 3, a chapter 2 of 10 levels reads 10/10.
    LockText->SetText(fmt::format("{}/{}", data.ChapterID < progress.Chapter ? length : progress.ChapterLevel, length));
    UnlockText->SetTerm("Chapter_Name_lock", {{"chapter", data.StartLevelID}});
}

void ChaperScroll::Describe(Type<ChaperScroll>& type) {
    type.Extends<CentredList>().Field("ChapterName", &ChaperScroll::ChapterName);
    type.Field("startButtons", &ChaperScroll::startButtons);
}

void ChaperScroll::ShowSelected(SceneObject& item) {
    const Volleron::ChapterData& chapter = *item.GetComponent<ChapterItem>()->ChapterData;
    ChapterName->SetTerm(chapter.Name);
    startButtons->grey = !IsReached(chapter);
}

void ChapterView::Describe(engine::Type<ChapterView>& type) {
    using Self = ChapterView;
    type.Extends<UIWindow>().Field("scrollLoop", &Self::scrollLoop).Field("itemTemplate", &Self::itemTemplate);
    type.Field("PlayCount", &Self::PlayCount).Field("ADCount", &Self::ADCount).Field("AdBtnState", &Self::AdBtnState);
    type.Field("StartBtn", &Self::StartBtn).Action("OpenGameByFree", &Self::OpenGameByFree);
}

// A video asked for on a chapter not yet reached counts towards the next challenge, unless enough have been watched
// for one already: that press would start nothing and spend them all.
void ChapterView::Init() {
    UIWindow::Init();
    // States other than Ready and Guide do nothing. Guide goes straight to the start, with no
    // video and without touching either count.
    const auto onClick = [this](BtnState state) {
        const bool wouldSpendForNothing =
            GetModel<LevelModel>().NewEndlessADCount >= ChapterSetting::Ins()->AdCount && !IsReached(Selected());
        if (state == BtnState::Ready && !wouldSpendForNothing) {
            OpenGameByAD();
        } else if (state == BtnState::Guide) {
            OpenEndlessGame();
        }
    };
    AdBtnState->onClickBtn = {this, onClick};
}

void ChapterView::OnShow() {
    const auto fill = [](int index, SceneObject& item) {
        item.GetComponent<ChapterItem>()->SetData(ChapterSetting::Ins()->Chapters[index]);
    };
    const auto count = static_cast<int>(ChapterSetting::Ins()->Chapters.size());
    // The cards must exist before SetIndex below can bring one of them to the middle.
    scrollLoop->InitChilds(count, itemTemplate, fill);
    UpdateBtn();
    // Chapter may run past the last one in the table, so it is capped before it becomes an index:
    // with 5 chapters, a Chapter of 6 gives index 4.
    scrollLoop->SetIndex(std::min(GetModel<LevelModel>().Chapter, count) - 1);
    PlayCount->SetText(
        fmt::format("({}/{})", GetModel<LevelModel>().NewEndlessCount, ChapterSetting::Ins()->PlayCount));
    DrawADCount();
}

// Exactly one of the two buttons is active. With a PlayCount of 2, the free one stays for counts 0
// and 1, and the video one takes its place at 2.
void ChapterView::UpdateBtn() {
    const bool isFree = GetModel<LevelModel>().NewEndlessCount < ChapterSetting::Ins()->PlayCount;
    StartBtn->SetActive(isFree);
    AdBtnState->Owner().SetActive(!isFree);
}

void ChapterView::DrawADCount() {
    ADCount->SetText(fmt::format("({}/{})", GetModel<LevelModel>().NewEndlessADCount, ChapterSetting::Ins()->AdCount));
}

// The list must not be empty, because the nearest item is dereferenced without a test. The
// ChaperScroll has to sit on the same object as scrollLoop.
const Volleron::ChapterData& ChapterView::Selected() const {
    return *scrollLoop->GetComponent<ChaperScroll>()->GetCloseItem()->ChapterData;
}

// A press on a chapter not yet reached keeps its free challenge.
void ChapterView::OpenGameByFree() {
    if (GetModel<LevelModel>().NewEndlessCount < ChapterSetting::Ins()->PlayCount && IsReached(Selected())) {
        // The count is taken only after both tests, since OpenEndlessGame cannot give it back if
        // it declines to start.
        GetModel<LevelModel>().AddCount();
        OpenEndlessGame();
    }
}

void ChapterView::OpenGameByAD() {
    // This press's own video pays later, and so counts towards the next challenge.
    ADInterface::ShowRewardedVideo("Chapter", {this, [] { ++GetModel<LevelModel>().NewEndlessADCount; }});
    // A reference into the model, so setting it to 0 spends the stored videos. With an AdCount of
    // 2, two presses bring it to 2; the third starts the challenge and clears it, and that press's
    // own video then makes it 1.
    if (int& watched = GetModel<LevelModel>().NewEndlessADCount; watched >= ChapterSetting::Ins()->AdCount) {
        OpenEndlessGame();
        watched = 0;
        DrawADCount();
    }
}

// Takes no payment itself: the free path counts before calling it, the video path clears its count
// afterwards. On an unreached chapter it returns silently, so callers that charge must have ruled
// that out.
void ChapterView::OpenEndlessGame() {
    if (const Volleron::ChapterData& chapter = Selected(); IsReached(chapter)) {
        GetModel<LevelModel>().InitChapter(chapter.ChapterID, chapter.Name);
        GameStartManager::Instance().ChallengeGame(*this);
    }
}

}  // namespace fendrake
