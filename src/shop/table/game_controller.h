#pragma once

#include "app/model/controller.h"
#include "app/save/version.h"
#include "shop/table/game_model.h"

namespace fendrake {

/// The rules of the table: boxes arrive and open, equal elements merge, and the income is paid. Views ask for its
/// moves by dispatching an InputEvent of the same name.
class GameController : public Controller<GameController> {
public:
    static void Describe(Type<GameController>& type);

    void Init() override;
    void Start() override;
    void Update(float deltaTime) override;

    int CurMaxSnackLevel() const { return game->MaxElementLevel; }
    /// Queues that many open elements of level 1, if the table has room.
    void InitElement(int count);

    /// Moves it to an empty slot, merges it into its equal, or swaps it with what is there.
    void DropElementToTableSlot(Element& element, TableSlot& target);
    /// At the last level, or the shop's limit, the player is told so and nothing changes.
    void MergeElement(Element& removed, Element& kept);
    /// Merges the lowest pair, unless one of them is still boxed.
    void AutoMerge();
    /// Opens a box, or takes the element off its shelf.
    void OnClickTableElement(Element& element);
    /// Sells it.
    void DeleteElement(Element& element);

    void DropElementToShelf(Element& element, ShelfSlot& target);
    void OnDragToFloor(Element& element);
    void TakeOffElement(Element& element);

    // Customers by the clock, and the invitation to link the pairs. The tick leaves these out at present.
    void UpdateCustomer(float deltaTime);
    void UpdateCustomSpeed();
    void UpdateCustomTimeSpeed();
    void OnCustomerOut(const Customer& customer);
    bool CheckLinkGameOpen() const;
    /// Empty on purpose: the battle is opened by the launch buttons, and the tutorial's call to this comes to nothing.
    void OpenLinkGame() {}
    void StartLinkGame();
    void OnLinkGameOver();

    // The player's own level, which play does not raise at present.
    void AddExp(double value);
    void SetRewards();
    /// Tells OnPropHint whether the workshop has anything to do.
    void UpdateProps();
    /// Empty on purpose, both: the player's level and the workshop's props need nothing set up at start.
    void InitLevel() {}
    void InitProp() {}

    /// Collects this class's upgrade steps: its actions named "Version 1.2".
    void VersionInit();
    /// Runs the steps that the save has not had yet.
    void VersionUpgrade();

    enum class LinkGameState { Idle, Offered, Started };

    /// While the battle's window is open.
    bool LinkGameOpen = false;
    /// The mode of the last battle.
    int OpenGame = 0;
    std::shared_ptr<Element> LaunchElement;
    std::vector<Ref<Prop>> Props;
    LinkGameState linkGameState = LinkGameState::Idle;
    Multicast<bool> OnPropHint;
    // The developers' panel measures earnings with these.
    double totleEarning = 0;
    float startTime = 0;

private:
    void InitTableSlots();
    void UpdateBoxReward(float deltaTime);
    void UpdateTableSlot(float deltaTime);
    void UpdatElement(float deltaTime);
    void UpdateCoin();
    void UpdateShop();
    void SellLowestIfFull();

    Ref<GameModel> game;
    float autotime = 0;
    /// Until the next payment.
    float leftTime = 1;
    /// Towards the next look at the free offer.
    float _time = 0;
    /// The level of the last snack.
    int maxLevel = 0;
    /// The workshop's props, for UpdateProps.
    std::vector<Ref<Prop>> props;

    float timer = 0;
    float speedFactor = 0;
    float buffFactor = 0;
    float linkGameTimer = 0;
    std::multimap<Version, Method> _versionsDic;
};

}  // namespace fendrake
