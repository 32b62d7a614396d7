#pragma once

#include "app/events/events.h"
#include "app/events/game_message_type.h"
#include "app/windows/ui_manager.h"
#include "services/services.h"
#include "shop/guide/guide_controller.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/shop_types.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"
#include "support/app_test.h"

namespace fendrake {

/// The real controllers on the shipped tables, beginning with an empty table.
class ShopTest : public AppTest {
protected:
    void Prepare(TypeRegistry& registry) override;
    void SetUp() override;

    static GameModel& Game() { return GetModel<GameModel>(); }
    static StateModel& State() { return GetModel<StateModel>(); }
    static double Gold() { return State().CurrentMoney.Value().get_d(); }
    static std::int64_t Diamonds() { return State().Diamond; }
    static void SetGold(double gold) { State().CurrentMoney = ToMoney(gold); }

    /// On the first free slot.
    static Element& Place(int level, Element::State state = Element::State::Idle);
    /// The level on each slot, with a dot for an empty one, up to the last that is taken: "2 . 1".
    static std::string Table();
    /// Makes the main window the current one, which is when boxes open and pairs merge.
    void ShowHome();

    /// Leaves the game as the host does, and comes back after that long.
    void CloseFor(TimeSpan span);
    void PauseFor(TimeSpan span);

    /// Fails unless the action leaves the whole save as it was, and tells the player exactly that.
    void ExpectRefused(const Action& action, std::vector<GameMessageType> told = {});

    std::vector<GameMessageType> messages;

private:
    void OnMessage(GameMessageType message) { messages.push_back(message); }
};

}  // namespace fendrake
