/*
 * Walks a customer to the checkout over the length of the link game, then sends it out. SetData
 * resets the customer for a new record and starts the walk, unless the guide is running; then
 * OnGuideEnd starts it once the link game's step is over. SetResult shows a win or loss mark and
 * leaves through the same MoveOut.
 */
#include "home/screens/customers/game_customer.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "home/guide/guide_view.h"
#include "home/screens/customers/actor_factory.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {

void GameCustomer::Describe(Type<GameCustomer>& type) {
    type.Extends<Actor>().Field("sr_snack", &GameCustomer::sr_snack).Field("gameWin", &GameCustomer::gameWin);
    type.Field("gameLose", &GameCustomer::gameLose)
        .Listen(GuideEvent::OnGuideEnd, "OnGuideEnd", &GameCustomer::OnGuideEnd);
}

void GameCustomer::SetData(std::shared_ptr<Customer> record, ActorFactory& maker) {
    Actor::SetData(std::move(record), maker);
    if (model) {
        model->animator->speed = 0.5f;
    }
    // SetResult leaves a mark on and the bubble off, so both are put back before the next walk.
    gameWin->SetActive(false);
    gameLose->SetActive(false);
    sr_snack->Owner().Parent()->SetActive(true);
    if (!GuideView::IsGuiding()) {
        MoveToEndLine();
    }
}

void GameCustomer::SetTargetSnack(int level) {
    snack_Leval = level;
    sr_snack->sprite = SpriteConfig::Instance().GetElementSprite(level);
}

SceneObject& GameCustomer::Basket() const {
    // While there is no model, the customer's own object takes the delivery.
    return model ? model->blasket->Owner() : Owner();
}

void GameCustomer::MoveToEndLine() {
    MoveToIndex(ActorFactory::kCheckout, BasicCfg().LinkGameDuration).OnComplete({this, &GameCustomer::MoveOut});
}

void GameCustomer::OnGuideEnd(GuideStep step) {
    if (step == GuideStep::LinkGameGuide) {
        MoveToEndLine();
    }
}

void GameCustomer::SetResult(bool isWin) {
    (isWin ? gameWin : gameLose)->SetActive(true);
    sr_snack->Owner().Parent()->SetActive(false);
    MoveOut();
}

}  // namespace fendrake
