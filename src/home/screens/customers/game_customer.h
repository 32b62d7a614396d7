#pragma once

#include "home/screens/customers/actor.h"
#include "shop/guide/guide_controller.h"

namespace fendrake {

/// Asks for a snack while the link-the-pairs game runs, and reaches the checkout as its time runs out.
class GameCustomer : public Actor {
public:
    static void Describe(Type<GameCustomer>& type);

    void SetData(std::shared_ptr<Customer> record, ActorFactory& maker) override;
    void SetTargetSnack(int level);
    void MoveToEndLine();
    void MoveOut() { WalkOut(); }
    void SetResult(bool isWin);
    /// Where its snack is to be delivered.
    SceneObject& Basket() const;

    int snack_Leval = 0;

private:
    void OnGuideEnd(GuideStep step);

    /// Its parent is the bubble.
    Ref<SpriteRenderer> sr_snack;
    Ref<SceneObject> gameWin;
    Ref<SceneObject> gameLose;
};

}  // namespace fendrake
