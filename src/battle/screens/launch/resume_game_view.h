#pragma once

#include "app/windows/ui_window.h"

namespace fendrake {

/// Offers to go on with a challenge during which the game was closed.
class ResumeGameView : public UIWindow {
public:
    static void Describe(engine::Type<ResumeGameView>& type);

    /// At start-up. One that was left before the lesson on merging is forgotten.
    static void OfferIfInterrupted();

private:
    void PlayGame();
    void CancelGame();
};

}  // namespace fendrake
