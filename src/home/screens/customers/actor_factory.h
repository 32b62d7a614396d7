#pragma once

#include "home/screens/customers/actor.h"

namespace fendrake {

class GameCustomer;

/// Makes customers and their figures, and holds the way that they walk.
class ActorFactory : public GameBehaviour {
public:
    /// The shelf that is picked from at each waypoint; -1 is none.
    static constexpr std::array posID{-1, 0, 1, 2, -1, 3, 4, 5, -1};
    static constexpr int kExit = posID.size() - 1;
    static constexpr int kCheckout = kExit - 1;

    static void Describe(Type<ActorFactory>& type);
    static Ref<ActorFactory> Instance() { return PerEngine<Ref<ActorFactory>>(); }

    /// Without a record, makes one and adds it to the model.
    Ref<CustomerActor> AddActor(std::shared_ptr<Customer> customer = {});
    Ref<GameCustomer> AddGameCustomer(int level);
    /// A guest of a kind drawn by chance, standing at the door.
    std::shared_ptr<Customer> CreatCustomer() const;

    const std::vector<Ref<Actor>>& Actors() const { return actors; }
    void Forget(const Actor& actor) { std::erase(actors, &actor); }

    std::vector<Ref<SceneObject>> posTrans;

private:
    void OnCreate() override;
    void OnAddCustomer(std::shared_ptr<Customer> customer) { AddActor(std::move(customer)); }
    static Ref<const GuestVaule> GetRandomGuest();

    Ref<SceneObject> spwnPos;
    std::vector<Ref<Actor>> actors;
};

/// Opens for each customer that is announced, and stays open while they keep coming.
class DoorAnimator : public GameBehaviour {
public:
    static void Describe(Type<DoorAnimator>& type);

    void AddActor();

private:
    float closeTime = 1;
    Ref<TweenAnimation> tween;
    RoutineHandle closing;
};

}  // namespace fendrake
