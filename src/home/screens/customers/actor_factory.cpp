/*
 * Creates customer records and the figures that act them out, and works the shop door. A new
 * customer gets a guest kind drawn by weight, then a pooled figure whose SetData starts it off.
 * The list of actors holds the figures made by AddActor until Forget drops them. The factory and
 * the door listen to the same event, so an announced customer gets a figure and an opening door
 * independently.
 */
#include "home/screens/customers/actor_factory.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/tween_animation.h"
#include "framework/core/maths/rand_util.h"
#include "home/screens/customers/game_customer.h"
#include "shop/presentation/sprite_config.h"
#include "shop/table/game_model.h"

namespace fendrake {

namespace RandUtil = Zanvo::RandUtil;

void ActorFactory::Describe(Type<ActorFactory>& type) {
    type.Extends<GameBehaviour>().Field("posTrans", &ActorFactory::posTrans).Field("spwnPos", &ActorFactory::spwnPos);
    type.Listen(GameEvent::OnAddCustomer, "OnAddCustomer", &ActorFactory::OnAddCustomer);
}

void ActorFactory::OnCreate() {
    GameBehaviour::OnCreate();
    // Makes this object the one that Instance() returns, so callers must wait until it has been
    // created.
    PerEngine<Ref<ActorFactory>>() = this;
}

Ref<const GuestVaule> ActorFactory::GetRandomGuest() {
    float maxRate = 0;
    for (const GuestVaule& guest : GetConfig<GuestVauleCfg>()->Rows()) {
        maxRate += guest.RefreshPro;
    }
    // Draws a point along all the weights laid end to end. With weights 1, 3 and 6 and a draw of
    // 2.5, the first guest leaves 1.5 and the second -1.5, so the second is chosen.
    float left = RandUtil::RandFloat(0, maxRate);
    for (const auto& guest : GetConfig<GuestVauleCfg>()->Rows()) {
        left -= guest.RefreshPro;
        if (left < 0) {
            return guest;
        }
    }
    // Reached when the table is empty or its weights add up to 0. The customer then keeps its
    // default kind and speed.
    return {};
}

std::shared_ptr<Customer> ActorFactory::CreatCustomer() const {
    auto customer = std::make_shared<Customer>();
    customer->SetPos(spwnPos->Position());
    customer->blasketId = RandUtil::RandInt(0, static_cast<int>(SpriteConfig::Instance().blaskets.size()));
    if (const Ref<const GuestVaule> guest = GetRandomGuest()) {
        customer->actorId = guest->id;
        customer->moveSpeed = RandUtil::RandFloat(guest->MinSpeed, guest->MaxSpeed);
    }
    return customer;
}

Ref<CustomerActor> ActorFactory::AddActor(std::shared_ptr<Customer> customer) {
    if (!customer) {
        customer = CreatCustomer();
        GetModel<GameModel>().AddCustomer(customer);
    }
    const auto actor = Spawn<CustomerActor>(LoadAsset("Prefabs/Scene/Actors/Customer"), Owner());
    // Listed before SetData sets off the walk, whose end takes the figure off the list again.
    actors.emplace_back(actor);
    actor->SetData(std::move(customer), *this);
    return actor;
}

Ref<GameCustomer> ActorFactory::AddGameCustomer(int level) {
    const auto actor = Spawn<GameCustomer>(LoadAsset("Prefabs/Scene/Actors/GameCustomer"), Owner());
    // This customer is added neither to the model nor to the list of actors.
    actor->SetData(CreatCustomer(), *this);
    actor->SetTargetSnack(level);
    return actor;
}

void DoorAnimator::Describe(Type<DoorAnimator>& type) {
    type.Extends<GameBehaviour>().Field("closeTime", &DoorAnimator::closeTime).Field("tween", &DoorAnimator::tween);
    type.Listen(GameEvent::OnAddCustomer, "AddActor", &DoorAnimator::AddActor);
}

void DoorAnimator::AddActor() {
    tween->PlayForward();
    // Has to be asked before Stop. A pending close means that the door is already open, so the
    // sound is not repeated.
    if (!closing.IsRunning()) {
        AudioManager::PlayClip(AudioManager::Clip::开门);
    }
    closing.Stop();
    // Each arrival starts the wait afresh: with closeTime 1, customers at 0 and 0.6 seconds keep
    // the door open until 1.6.
    closing = DoAction([this] { tween->PlayBackwards(); }, closeTime);
}

}  // namespace fendrake
