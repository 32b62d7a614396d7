/*
 * Runs the table each tick: boxes are queued, queued elements take empty slots, timers advance,
 * merges are set off and income is paid. Describe ties input and game events to their handlers.
 * Init must come before Update, since it sets the game pointer that the tick works through. The
 * elements and slots live in GameModel and the box timer in StateModel, while the merge, payment
 * and shop timers are kept in the controller.
 */
#include "shop/table/game_controller.h"

#include "app/app_hooks.h"
#include "app/events/events.h"
#include "app/windows/ui_manager.h"
#include "battle/loadout/develop_model.h"
#include "battle/missions/task_system.h"
#include "engine/routine/time.h"
#include "shop/guide/guide_controller.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/table/version_model.h"

namespace fendrake {
namespace {

constexpr float kAutoMergeSeconds = 0.7f;

bool IsAtHome() {
    return UIManager::CurrentWindowType() == WindowType::Main;
}

}  // namespace

void GameController::Describe(Type<GameController>& type) {
    type.Extends<IController>();
    type.Listen(InputEvent::DropElementToTableSlot, "DropElementToTableSlot", &GameController::DropElementToTableSlot);
    type.Listen(InputEvent::DropElementToShelf, "DropElementToShelf", &GameController::DropElementToShelf);
    type.Listen(InputEvent::OnClickTableElement, "OnClickTableElement", &GameController::OnClickTableElement);
    type.Listen(InputEvent::DeleteElement, "DeleteElement", &GameController::DeleteElement);
    type.Listen(InputEvent::AutoMerge, "AutoMerge", &GameController::AutoMerge);
    type.Listen(InputEvent::OnDragToFloor, "OnDragToFloor", &GameController::OnDragToFloor);
    type.Listen(InputEvent::StartLinkGame, "StartLinkGame", &GameController::StartLinkGame);
    type.Listen(InputEvent::CloseLinkGame, "OnLinkGameOver", &GameController::OnLinkGameOver);
    // Winning, losing and closing all end in the same handler as CloseLinkGame.
    for (const GameEvent end : {GameEvent::OnLinkGameWin, GameEvent::OnLinkGameLose, GameEvent::OnLinkGameClose}) {
        type.Listen(end, "OnLinkGameOver", &GameController::OnLinkGameOver);
    }
    type.Listen(GameEvent::OnCustomerOut, "OnCustomerOut", &GameController::OnCustomerOut);
    type.Listen(ShopEvent::OnShopLevelUp, "UpdateCustomTimeSpeed", &GameController::UpdateCustomTimeSpeed);
    type.ListenAll<BuffEvent>("UpdateCustomTimeSpeed", &GameController::UpdateCustomTimeSpeed);
}

void GameController::Init() {
    game = GetModel<GameModel>();
    maxLevel = LastElementLevel();
    GetModel<VersionModel>().CheckVersion();
    // A loaded game keeps the slots it has; the starting set is for a new one.
    if (!game->isLoadData) {
        InitTableSlots();
    }
    Volleron::TaskSystem::Instance().Init();
    timer = BasicCfg().DefaultCustomerSpeed - 0.5f;
    game->AddLaunchPlatform();
    props = GetModel<DevelopModel>().GetAllPorps();
    // Given as a callback, so the answer is LinkGameOpen at the moment of asking.
    AppHooks::Current().isBattleOpen = {this, [this] { return LinkGameOpen; }};
}

void GameController::InitTableSlots() {
    const int count = GameSetting::Current().IsAutoMerge ? GameModel::kMostNormalSlots : BasicCfg().DefaultField;
    for (int slot = 0; slot < count; ++slot) {
        game->AddTableSlot();
    }
    game->UpdateExtraSlots();
}

void GameController::InitElement(int count) {
    // One empty slot is enough for the whole count, as the elements wait in the queue and
    // UpdateTableSlot seats one per tick.
    for (int made = 0; made < count && game->FindEmptyTableSlot(); ++made) {
        game->AddElementToQueue(Element::Make(1, Element::State::Idle));
    }
}

void GameController::Start() {
    UpdateCustomSpeed();
    UpdateCustomTimeSpeed();
    RewardController::Ins().ConfirmAllRewards();
}

void GameController::Update(float deltaTime) {
    // Boxes come before slots, so a box queued now can be seated in this same tick.
    UpdateBoxReward(deltaTime);
    UpdateTableSlot(deltaTime);
    UpdatElement(deltaTime);
    UpdateCoin();
    _time += deltaTime;
    // While the battle is open the time keeps adding up, so after a second or more of it the shop
    // is looked at on the first tick once it closes.
    if (_time >= 1 && !LinkGameOpen) {
        UpdateShop();
        _time = 0;
    }
}

void GameController::UpdateBoxReward(float deltaTime) {
    if (!GuideController::Ins().IsMergeLessonFinished() || game->MaxElementLevel < 2) {
        return;
    }
    float& boxTimer = GetModel<StateModel>().BoxTimer;
    boxTimer -= deltaTime;
    // With a full table boxTimer runs on below 0, and the box arrives on the first tick that finds
    // an empty slot.
    if (boxTimer <= 0 && game->FindEmptyTableSlot()) {
        boxTimer = static_cast<float>(BasicCfg().GetBoxSpacng);
        const int level = std::max(1, GetRow<BoxValueCfg>(game->MaxElementLevel)->PaperBoxReward);
        game->AddElementToQueue(Element::Make(level, Element::State::Boxing));
    }
}

void GameController::UpdateTableSlot(float deltaTime) {
    if (const Ref<TableSlot> slot = game->queue.empty() ? nullptr : game->FindEmptyTableSlot()) {
        // A copy of the shared_ptr, since pop_front destroys the one in the queue.
        const std::shared_ptr<Element> next = game->queue.front();
        game->queue.pop_front();
        game->AddElementOnTable(next, *slot);
    }
    // Away from home or during a guide the time stands still rather than starting over.
    if (IsAtHome() && !GuideController::Ins().IsGuiding) {
        autotime += deltaTime;
    }
    if (autotime >= kAutoMergeSeconds) {
        autotime = 0;
        AutoMerge();
    }
}

void GameController::UpdatElement(float deltaTime) {
    // Boxes stay shut and idle times stand still while another window is current.
    if (!IsAtHome()) {
        return;
    }
    // By index, since whoever hears of a box opening may add a slot.
    for (const auto* slots : {&game->normaltableSlots, &game->extraTableSlots}) {
        for (std::size_t index = 0; index < slots->size(); ++index) {
            const Ref<Element> element = (*slots)[index]->element();
            if (!element) {
                continue;
            }
            if (element->state() == Element::State::Idle) {
                element->Timer += deltaTime;
            } else if (element->state() == Element::State::Boxing) {
                element->Timer -= deltaTime;
                if (element->Timer <= 0) {
                    // SetState zeroes Timer, which from the next tick counts up as idle time.
                    element->SetState(Element::State::Idle);
                }
            }
        }
    }
}

// Goes by the engine's time, not the controllers', so the shop earns while the tutorial holds everything else.
void GameController::UpdateCoin() {
    leftTime -= Time::Delta();
    if (leftTime <= 0) {
        // Set back to 1 and not raised by 1, so a frame of 3 seconds pays once.
        leftTime = 1;
        StateController::Ins().AddMoney(game->GetAutoProfitPreSecond());
    }
}

void GameController::UpdateShop() {
    // Sent about once a second whether or not the answer has changed, so listeners must expect
    // repeats.
    Dispatch(ShopController::Ins().CanBuyElementByFree() ? ShopEvent::OnShopFreeOpen : ShopEvent::OnShopFreeClose);
}

}  // namespace fendrake
