/*
 * Drives the home screen's launch buttons. One kind starts a battle through GameStartManager and
 * keeps its level text current, both when it is enabled and when the level changes. The other
 * opens the challenge's chapters, or tells the player which level unlocks them.
 */
#include "battle/screens/launch/launch_buttons.h"

#include "app/config/battle_tables.h"
#include "app/config/test_setting.h"
#include "app/windows/ui_manager.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/launch/game_start_manager.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/render/ui_grey.h"

namespace fendrake {
namespace {

constexpr int kChallengeUnlockLevel = 10;

}  // namespace

void OpenLinkGame::Describe(engine::Type<OpenLinkGame>& type) {
    type.Extends<View>().Field("Type", &OpenLinkGame::Type).Field("GameMode", &OpenLinkGame::GameMode);
    type.Field("arg", &OpenLinkGame::arg).Field("Mes", &OpenLinkGame::Mes).Field("LvCannon", &OpenLinkGame::LvCannon);
    type.Listen(GameEvent::OnLevelGameUpdate, "ShowLevel", &OpenLinkGame::ShowLevel);
}

void OpenLinkGame::OnCreate() {
    View::OnCreate();
    GetComponent<ui::Button>()->onClick += {this, &OpenLinkGame::Launch};
}

void OpenLinkGame::OnEnable() {
    View::OnEnable();
    ShowLevel();
}

void OpenLinkGame::ShowLevel() {
    // This check covers LvCannon too, which is used below without one of its own.
    if (!Mes) {
        return;
    }
    const int level = GetModel<LevelModel>().GetLevel();
    Mes->SetTerm("multi_CurrentLevel", {{"CurrentLevel", level}});

    const auto row = GetRow<LevelInfoCfg>(level);
    // A level without a row counts as cannon level 0, and that hides the recommendation.
    const int cannonLevel = row ? row->LvCannon : 0;
    LvCannon->Owner().SetActive(cannonLevel > 0);
    LvCannon->SetTerm("multi_CannonRecommend", {{"CannonLevel", cannonLevel}});
}

void OpenLinkGame::Launch() {
    GameStartManager::Instance().LaunchFromHome(GameMode, Type, arg);
}

bool OpenChangeGame::IsUnlocked() {
    const LevelModel& progress = GetModel<LevelModel>();
    // Progress in the challenge itself also counts: a player at level 4 who has reached chapter
    // level 2 of chapter 1 passes, although 4 is below 10.
    return progress.GetLevel() >= kChallengeUnlockLevel || progress.Chapter > 1 || progress.ChapterLevel > 1;
}

void OpenChangeGame::OnCreate() {
    View::OnCreate();
    GetComponent<ui::Button>()->onClick += {this, &OpenChangeGame::OpenChapters};
}

void OpenChangeGame::OnEnable() {
    View::OnEnable();
    for (const Ref<ui::Image>& image : GetComponentsInChildren<ui::Image>()) {
        // Sets the images either way, so the colour returns at the first enabling after the
        // unlock. An unlock that happens while the button is on view does not show until then.
        Zanvo::UIGrey::SetGreyMaterail(*image, !IsUnlocked());
    }
}

void OpenChangeGame::OpenChapters() {
    // Grey images do not disable the button: a press while locked lands in the other branch, whose
    // message names level 10. The test switch opens the chapters but leaves the images grey.
    if (IsUnlocked() || TestSetting::Ins()->OpenEndless) {
        UIManager::Instance()->ShowView(WindowType::Chapter);
    } else {
        Dispatch(GameEvent::GameMessage,
                 Localization::Translate("new_unlock_endless", {{"level", kChallengeUnlockLevel}}));
    }
}

void ModeSelect::Describe(Type<ModeSelect>& type) {
    type.Extends<View>().Field("LevelMode", &ModeSelect::LevelMode).Field("ChallengeMode", &ModeSelect::ChallengeMode);
}

}  // namespace fendrake
