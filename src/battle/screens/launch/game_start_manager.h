#pragma once

#include "app/model/singleton.h"
#include "app/windows/window_type.h"
#include "battle/core/game_enums.h"

namespace fendrake {

class UIWindow;

/// The road from the home screen into a battle.
class GameStartManager : public Singleton<GameStartManager> {
public:
    void LevelGame() { LaunchFromHome(Volleron::GameMode::Level); }
    /// Takes a ticket, whether or not there is one.
    void EndlessGame();
    /// Plays the chapter that LevelModel::InitChapter has stored, and closes the window that asked for it.
    void ChallengeGame(UIWindow& nowWindow);

    /// Goes no further than its report while another window covers the home screen.
    void LaunchFromHome(Volleron::GameMode mode, WindowType window = WindowType::UIVolleron,
                        std::string_view child = {});
};

}  // namespace fendrake
