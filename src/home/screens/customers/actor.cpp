/*
 * Moves pooled customer figures along the factory's waypoints. SetData binds a figure to its
 * Customer record and loads the art; a walk then moves it by StepTo and reports each waypoint to
 * OnPointChanged, which fills the basket and pays at the checkout. Position, next waypoint, goods
 * and cost live in the record, so a new figure can carry on where an earlier one was. DestoryActor
 * ends the walk, and OnDespawn clears what the next user of the pooled figure must not inherit.
 */
#include "home/screens/customers/actor.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "home/screens/customers/actor_factory.h"
#include "shop/boosts/buff_controller.h"
#include "shop/presentation/sprite_config.h"
#include "shop/purse/state_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

// The art faces left, so mirroring x turns it to the right.
constexpr Vec3 kFacingLeft{1, 1, 1};
constexpr Vec3 kFacingRight{-1, 1, 1};

struct SharedPace {
    float speed = 1;
};

}  // namespace

void ActorModel::Describe(Type<ActorModel>& type) {
    type.Extends<Component>().Field("animator", &ActorModel::animator).Field("blasket", &ActorModel::blasket);
    type.Field("stateSprite", &ActorModel::stateSprite).Field("TopPos", &ActorModel::TopPos);
}

void Actor::Describe(Type<Actor>& type) {
    type.Extends<GameBehaviour>().Field("actorRoot", &Actor::actorRoot).Field("topRoot", &Actor::topRoot);
    type.Field("speedEffect", &Actor::speedEffect).Field("heartEffect", &Actor::heartEffect);
    type.Field("blasketState", &Actor::blasketState).ListenAll<BuffEvent>("UpdateEffect", &Actor::UpdateEffect);
}

float& Actor::GlobalSpeed() {
    return PerEngine<SharedPace>().speed;
}

void Actor::SetData(std::shared_ptr<Customer> record, ActorFactory& maker) {
    customer = std::move(record);
    factory = maker;
    Owner().SetPosition(customer->Pos());
    Owner().SetLocalScale(kFacingRight);
    model = Spawn<ActorModel>(LoadAsset(fmt::format("Prefabs/Scene/Actors/{}", customer->actorId)), actorRoot);
    // Without art the figure still walks, shops and pays; it is only not drawn.
    if (model) {
        DressModel();
    }
    UpdateEffect();
}

void Actor::DressModel() {
    model->Owner().SetLocalPosition({});
    model->animator->speed = customer->moveSpeed;
    model->blasket->sprite = SpriteConfig::Instance().GetBlasketSprite(*customer);
    if (model->TopPos) {
        topRoot->SetPosition(model->TopPos->Position());
    }
    UpdateBlasket();
    for (const Ref<SpriteRenderer>& part : model->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        part->color.a = 0;
        // Faster customers appear sooner: at speed 2 the fade waits 0.15 seconds and takes 0.25.
        Animate::Fade(part->Owner(), 1, 0.5f / customer->moveSpeed).SetDelay(0.3f / customer->moveSpeed);
    }
}

void Actor::UpdateBlasket() {
    if (model) {
        model->stateSprite->sprite = blasketState;
        model->stateSprite->SetEnabled(!customer->goods.empty());
    }
}

void Actor::UpdateEffect() {
    speedEffect->SetActive(BuffController::Ins().HasBuff(BuffType::SpeedMultiplied));
    if (heartEffect) {
        heartEffect->SetActive(BuffController::Ins().HasBuff(BuffId::kLinkWin));
    }
}

std::vector<Vec3> Actor::PathTo(int index) const {
    // Starts where the figure stands, so a walk can be replaced midway without a jump. An index
    // already passed adds no waypoints.
    std::vector<Vec3> path{Owner().Position()};
    for (int next = PosIndex(); next <= index; ++next) {
        path.push_back(factory->posTrans.at(next)->Position());
    }
    return path;
}

Tweener Actor::MoveToIndex(int index, float seconds) {
    // Ends the walk in progress, or two tweens would move the same object.
    Animate::Kill(Owner());
    // Point 0 of the path is the starting place, so point 1 is the waypoint numbered first. With
    // first at 2, point 3 is waypoint 4. The number is captured now because nextIndex grows during
    // the walk.
    const auto onWaypoint = [this, first = PosIndex()](int point) { OnPointChanged(first + point - 1); };
    return Animate::Path(Owner(), PathTo(index), seconds, {this, &Actor::StepTo}, {this, onWaypoint})
        .SetEase(EaseType::Linear);
}

Tweener Actor::WalkToIndex(int index) {
    // Length over speed gives the time: 6 units at speed 2 take 3 seconds.
    return MoveToIndex(index, Animate::PathLength(PathTo(index)) / customer->moveSpeed);
}

void Actor::WalkOut() {
    WalkToIndex(ActorFactory::kExit).OnComplete({this, &Actor::DestoryActor});
}

void Actor::StepTo(Vec3 point) {
    // Compares with the position before the move, so it has to come first. A step straight up or
    // down faces right.
    Owner().SetLocalScale(point.x < Owner().Position().x ? kFacingLeft : kFacingRight);
    // Whoever is faster passes in front.
    point.z -= customer->moveSpeed / 100;
    Owner().SetPosition(point);
    // SetData places a figure from the record, so the record follows every step.
    customer->SetPos(point);
}

void Actor::OnPointChanged(int index) {
    // Passing the exit leaves kExit + 1 here, by which CustomerActor::SetData knows a finished
    // walk.
    customer->nextIndex = index + 1;
    // Picking comes before paying: the checkout, waypoint 7, also has a shelf, number 5, whose
    // goods belong on the bill.
    TakeGoodsFromShelf(ActorFactory::posID.at(index));
    if (index == ActorFactory::kCheckout) {
        CheckOut();
    }
}

void Actor::TakeGoodsFromShelf(int pos) {
    const Ref<Shelf> shelf = GetModel<GameModel>().GetShelfByPos(pos);
    if (!shelf) {
        return;
    }
    for (const auto& slot : shelf->shelfSlots) {
        // Empty and locked slots are passed over. The slot itself is left unchanged, and the
        // customer notes only price and level.
        if (const Ref<Element> element = slot->element(); element && !slot->isLock) {
            customer->cost += element->Vo()->sanckEarning;
            customer->goods.push_back(element->Level());
        }
    }
    UpdateBlasket();
}

void Actor::CheckOut() {
    // The bonus is an increase: a cost of 100 with a bonus of 1 pays 200.
    const double amount = customer->cost * (1 + BuffController::Ins().GetValueByType(BuffType::EarningsMultiplied));
    if (amount > 0) {
        StateController::Ins().AddMoney(amount);
        Dispatch(GameStateEvent::OnEarnMoney, amount);
    }
    // Runs even when nothing was bought, so listeners can rely on it at each checkout.
    onCheckOut();
}

void Actor::DestoryActor() {
    // Both removals need the factory and the record, which OnDespawn resets, so they come before
    // DeSpawn.
    factory->Forget(*this);
    GetModel<GameModel>().RemoveCustomer(*customer);
    // Going back to the pool clears the callbacks.
    const Multicast<> whenGone = onDestroy;
    DeSpawn(Owner());
    whenGone();
}

void Actor::OnDespawn() {
    GameBehaviour::OnDespawn();
    Animate::Kill(Owner());
    customer.reset();
    factory = {};
    onCheckOut.Clear();
    onDestroy.Clear();
    if (model) {
        DeSpawn(std::exchange(model, {})->Owner());
    }
    // Emptied before it is called, so it runs once and may itself set a new callback.
    std::exchange(onDespawn, {})();
}

void CustomerActor::SetData(std::shared_ptr<Customer> record, ActorFactory& maker) {
    Actor::SetData(std::move(record), maker);
    if (PosIndex() <= ActorFactory::kExit) {
        WalkOut();
    } else {
        // The short delay lets AddActor return the figure before it goes back to the pool.
        DoAction([this] { DestoryActor(); }, 0.1f);
    }
}

void CustomerActor::OnPointerClick(ui::PointerEventData& /*event*/) {
    Dispatch(InputEvent::AddBoxSpeed, static_cast<const Actor&>(*this));
}

}  // namespace fendrake
