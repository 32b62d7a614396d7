#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/routine/task.h"

namespace fendrake {

NAMED_ENUM(CustomIdentity, QuickBuyBtn, TableSlot, ShelfSlot, BackBtn, SnackBtn, BuySnackBtn, AutoMergeBtn, CharmBtn,
           RankBtn, BoostsBtn, LotteryBtn, DevelopBtn);

/// The name by which the tutorial finds an object: a global one, or one within an enumeration's value.
struct Identity {
    static void Describe(engine::Type<Identity>& description);
    static Identity Global(std::string name) { return {.isGlobalID = true, .localID = std::move(name)}; }

    std::string ID() const { return isGlobalID ? localID : type + value + localID; }

    bool isGlobalID = false;
    std::string type;
    std::string value;
    std::string localID;
};

/// Finds scene objects by identity, or waits for them to appear.
class IdentityManager : public Singleton<IdentityManager> {
public:
    void ReigsterIdentity(const std::string& identity, Ref<SceneObject> object);
    void DereigsterIdentity(const std::string& identity) { datas.erase(identity); }
    /// Done once an object has been registered.
    Task<Ref<SceneObject>> Get(const std::string& identity) { return datas[identity].GetTask(); }
    /// Empty while none is.
    Ref<SceneObject> GetObj(const std::string& identity);

    void ReigsterIdentity(const Identity& identity, Ref<SceneObject> object) {
        ReigsterIdentity(identity.ID(), object);
    }
    void DereigsterIdentity(const Identity& identity) { DereigsterIdentity(identity.ID()); }
    Task<Ref<SceneObject>> Get(const Identity& identity) { return Get(identity.ID()); }
    Ref<SceneObject> GetObj(const Identity& identity) { return GetObj(identity.ID()); }

private:
    StringMap<TaskSource<Ref<SceneObject>>> datas;
};

/// Gives its object an identity, from its first frame until it is destroyed.
class ViewIdentity : public Component {
public:
    static void Describe(Type<ViewIdentity>& type);

    Identity identity;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace fendrake
