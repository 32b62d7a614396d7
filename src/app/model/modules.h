#pragma once

#include <map>
#include <typeindex>

#include "app/model/singleton.h"

// Extension points of the object model that the game does not use at present.
namespace fendrake {

/// A singleton made of named modules.
template <class T>
class Manager : public Singleton<T> {
protected:
    std::map<std::string, std::shared_ptr<Object>> modules;
};

/// Something put together from plain components.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual void AddComponent(std::shared_ptr<Object> component) = 0;
    virtual void RemoveComponent(const Object& component) = 0;
    virtual Ref<Object> GetComponent(std::type_index type) const = 0;
    virtual std::vector<Ref<Object>> GetComponents(std::type_index type) const = 0;
};

class EntityManager : public Singleton<EntityManager> {
public:
    void CreatEntity() {}

    std::map<std::int64_t, std::shared_ptr<IEntity>> allEntitys;
};

}  // namespace fendrake
