#pragma once

#include "app/scene/game_behaviour.h"

namespace fendrake {

class GameCustomer;
class LinkGameController;

/// Runs a game of link-the-pairs: the player must make the snack that a customer wants before they reach the checkout.
class LinkGameManager : public GameBehaviour {
public:
    static void Describe(Type<LinkGameManager>& type);
    static Ref<LinkGameManager> Ins() { return PerEngine<Ref<LinkGameManager>>(); }

    void StartLinkGame(int level);
    /// Gives up a running game.
    void Close();

    /// From the end of the lead-in until the result.
    bool IsPlaying = false;
    Ref<GameCustomer> customer;

private:
    void OnCreate() override;
    void Update() override;

    bool IsBoardLive() const;
    Routine LetCustomerIn(int level);
    void OnGameCustomerCheckOut();
    void OnWin();
    void ForceLose();
    void SetResult(bool isWin);
    Routine PayOut(double amount);
    Routine HideAfter(float seconds);
    void Hied();

    Ref<LinkGameController> controller;
    /// Only for show: it is the customer's walk that ends the game.
    float leftTime = 0;
};

}  // namespace fendrake
