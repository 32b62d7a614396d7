#pragma once

#include "app/model/controller.h"
#include "shop/purse/state_model.h"

namespace fendrake {

/// Keeps the purse, announces its changes as GameStateEvents, and reckons the income earned while the game was away.
class StateController : public Controller<StateController> {
public:
    static void Describe(Type<StateController>& type);

    void Init() override;
    void Start() override { CheckOffLineReward(); }

    int Level() const { return GetModel<StateModel>().Level; }

    // Fractions are dropped, and an amount that is not finite is refused. A price that cannot be met changes nothing,
    // and the player is told.
    void AddMoney(double amount);
    bool MinusMoney(double amount);
    bool MinusDiamond(std::int64_t amount);
    /// MinusDiamond, and the analytics event that says what they went on.
    bool SpendDiamonds(std::int64_t amount, std::string_view purpose);

    /// A new amount replaces one that has not been claimed.
    void CheckOffLineReward();
    void SetOfflineState();
    void OnApplicationPause(bool isPause) {
        if (isPause) {
            SetOfflineState();
        } else {
            CheckOffLineReward();
        }
    }
    void OnApplicationQuit() { SetOfflineState(); }

private:
    void FillFreshPurse();
    void AnnounceChanges();
};

}  // namespace fendrake
