#pragma once

#include <unordered_map>

#include "engine/reflect/class_type.h"

namespace engine {

/// Copies described fields. What is owned (lists, shared objects) is copied deeply; a reference to something that is
/// part of the same copy is pointed at its twin, and any other is kept.
class Cloner {
public:
    /// Declares that `twin` stands for `original`. Pair everything before copying anything.
    void Pair(const Object& original, Object& twin) { twins[&original] = &twin; }
    void CopyFields(const ClassType& type, const void* from, void* to);
    std::shared_ptr<Object> CopyShared(const Object& original);
    /// One value of any kind.
    void Copy(const ValueType& type, const void* from, void* to);

private:
    void CopyList(const ListType& type, const void* from, void* to);
    void CopyMap(const MapType& type, const void* from, void* to);
    void CopyActions(const EventType& type, const void* from, void* to);
    Object* TwinOf(Object* original) const;

    std::unordered_map<const Object*, Object*> twins;
    std::unordered_map<const Object*, std::shared_ptr<Object>> sharedTwins;
};

/// A deep copy of a data asset or any other described plain object.
template <class T>
std::shared_ptr<T> CloneData(const T& original) {
    return std::static_pointer_cast<T>(Cloner().CopyShared(original));
}

}  // namespace engine
