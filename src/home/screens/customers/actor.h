#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/animation/tweener.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/table/customer.h"

namespace fendrake {

class ActorFactory;

/// The art of one kind of guest, drawn facing left.
class ActorModel : public Component {
public:
    static void Describe(Type<ActorModel>& type);

    Ref<Animator> animator;
    Ref<SpriteRenderer> blasket;
    /// Shows that the basket holds something.
    Ref<SpriteRenderer> stateSprite;
    Ref<SceneObject> TopPos;
};

/// A customer's pooled figure. It walks the factory's waypoints, picks from the shelves it passes, and pays.
class Actor : public GameBehaviour {
public:
    static void Describe(Type<Actor>& type);

    /// The tutorial sets it to 0 while it holds its customer. The figures go by their own speeds.
    static float& GlobalSpeed();

    bool ListenEventOnlyActive() const override { return true; }
    virtual void SetData(std::shared_ptr<Customer> record, ActorFactory& maker);
    int PosIndex() const { return customer->nextIndex; }

    /// Walks on through every waypoint up to that one, in so many seconds.
    Tweener MoveToIndex(int index, float seconds);
    /// The same at the customer's own pace.
    Tweener WalkToIndex(int index);

    void OnDespawn() override;

    std::shared_ptr<Customer> customer;
    Ref<SceneObject> topRoot;
    Multicast<> onCheckOut;
    /// After it has left at the end of its walk.
    Multicast<> onDestroy;
    Action onDespawn;

protected:
    virtual void OnPointChanged(int index);
    virtual void CheckOut();
    virtual void DestoryActor();
    void WalkOut();

    Ref<ActorFactory> factory;
    Ref<ActorModel> model;

private:
    std::vector<Vec3> PathTo(int index) const;
    void StepTo(Vec3 point);
    void DressModel();
    void TakeGoodsFromShelf(int pos);
    void UpdateBlasket();
    void UpdateEffect();

    Ref<SceneObject> actorRoot;
    Ref<SceneObject> speedEffect;
    Ref<SceneObject> heartEffect;
    Ref<Sprite> blasketState;
};

/// Walks through the shop and out again by itself. A tap on it hurries the next gift box.
class CustomerActor : public Actor, public ui::PointerClickHandler {
public:
    void SetData(std::shared_ptr<Customer> record, ActorFactory& maker) override;
    void OnPointerClick(ui::PointerEventData& event) override;
};

}  // namespace fendrake
