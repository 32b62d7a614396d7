#pragma once

#include "app/windows/ui_window.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

/// Sells one ticket for the endless mode.
class TicketsView : public UIWindow {
public:
    static void Describe(engine::Type<TicketsView>& type);

    /// For a video.
    void GetTicket();
    void DiamondBuy();

private:
    void OnCreate() override;
    void AddTicket();

    Ref<ADBtnStateComponent> stateComponent;
    Ref<ui::Button> Diamond;
};

}  // namespace fendrake
