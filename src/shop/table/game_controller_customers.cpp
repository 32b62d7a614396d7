/*
 * Brings customers in at a pace set by the elements on sale, banks what they pay, and takes the
 * link game from offer to end. speedFactor and buffFactor are stored results that UpdateCustomer
 * only reads, so a change to the selling elements or the boosts takes effect once the matching
 * update has run. linkGameState gates the rest: the link timer grows only while Idle, a start
 * counts only from Offered, and the end goes back to Idle.
 */
#include "app/events/events.h"
#include "framework/core/maths/rand_util.h"
#include "shop/boosts/buff_controller.h"
#include "shop/purse/state_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

constexpr int kFirstLinkGameLevel = 6;
constexpr int kMostLevelsAhead = 3;

}  // namespace

void GameController::UpdateCustomer(float deltaTime) {
    if (speedFactor > 0) {
        // Boosts add to the elements' sum rather than multiply it: factors of 2 and 0.5 give 3.5
        // times deltaTime, before the shop's charm.
        timer += (speedFactor + buffFactor + 1) * deltaTime * (ShopController::Ins().CurrentInfo().CharmRate() + 1);
        if (timer >= BasicCfg().DefaultCustomerSpeed) {
            // Whatever ran past the limit is dropped, so one call brings at most one customer.
            timer = 0;
            Dispatch(GameEvent::OnAddCustomer);
        }
    }
    if (linkGameState == LinkGameState::Idle) {
        linkGameTimer += deltaTime;
    }
}

void GameController::UpdateCustomSpeed() {
    speedFactor = 0;
    for (const Ref<Element>& element : game->GetSellingElements()) {
        speedFactor += GameModel::GetElementByCfg(element->Level()).GuestReflash;
    }
}

void GameController::UpdateCustomTimeSpeed() {
    buffFactor = BuffController::Ins().GetValueByType(BuffType::SpeedMultiplied);
}

void GameController::OnCustomerOut(const Customer& customer) {
    const double amount = customer.cost * (1 + BuffController::Ins().GetValueByType(BuffType::EarningsMultiplied));
    if (amount > 0) {
        StateController::Ins().AddMoney(amount);
        Dispatch(GameStateEvent::OnEarnMoney, amount);
    }
}

bool GameController::CheckLinkGameOpen() const {
    return !BuffController::Ins().HasBuff(BuffId::kLinkWin) && game->MaxElementLevel >= kFirstLinkGameLevel;
}

void GameController::StartLinkGame() {
    if (linkGameState == LinkGameState::Offered) {
        linkGameState = LinkGameState::Started;
        // Below level 6 the count starts from 6, and the sum is cut to maxLevel on dispatch.
        const int level =
            std::max(game->MaxElementLevel, kFirstLinkGameLevel) + Zanvo::RandUtil::RandInt(1, kMostLevelsAhead + 1);
        Dispatch(GameEvent::OnLinkGameStart, std::min(level, maxLevel));
    }
}

void GameController::OnLinkGameOver() {
    linkGameTimer = 0;
    linkGameState = LinkGameState::Idle;
}

}  // namespace fendrake
