#pragma once

#include "app/events/event_manager.h"
#include "app/model/singleton.h"
#include "engine/core/guid.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"
#include "engine/routine/routine.h"

namespace fendrake {

/// The root of the home game's plain saved objects. GetModel, GetConfig and Dispatch are free functions.
class Base : public Object {
public:
    void AddListener(EventKey key, Method method) { EventManager::Instance().AddListener(key, *this, method); }
    void RemoveListener(EventKey key, Method method) { EventManager::Instance().RemoveListenner(key, *this, method); }

    /// Runs on the host, so the routine must not outlive what it uses.
    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
};

/// A piece of the saved game, of which there is one for each class. Register it, and list its members with `Saved`.
class Model : public Base {
public:
    /// Once all the models of a save are in place.
    virtual void OnDeSerialized() {}
    void OnLoaded() final { isLoadData = true; }

    /// False for a fresh model, which its controller fills with the starting content.
    bool isLoadData = false;
};

/// A saved object with an identity.
class Entity : public Base {
public:
    static void Describe(Type<Entity>& type) { type.Extends<Base>().Saved("guid", &Entity::guid); }

    virtual void OnDestory() {}

    Guid guid = Guid::New();
};

/// Holds the models, and is the root of the save.
class ModelManager : public Singleton<ModelManager> {
public:
    static void Describe(Type<ModelManager>& type);

    /// Made fresh on the first request.
    template <std::derived_from<Model> T>
    T& GetModel() {
        return static_cast<T&>(GetModel(ClassOf<T>()));
    }
    /// Throws when there is a model of that class already.
    void SetModel(std::shared_ptr<Model> model);
    void CreatModels();
    void ClearAllModel();

    /// Stamps the save with the running version.
    void Init();
    /// Takes a loaded root into use.
    void OnDeSerialized();

    std::string Version;

private:
    Model& GetModel(const ClassType& type);

    OrderedMap<const ClassType*, Model*> dic;
    std::vector<std::shared_ptr<Model>> modelList;
    /// Where older saves kept their models, by class name.
    OrderedMap<std::string, std::shared_ptr<Model>> models;
};

template <std::derived_from<Model> T>
T& GetModel() {
    return ModelManager::Instance().GetModel<T>();
}

}  // namespace fendrake
