#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace engine {

template <class T>
class Type;

/// Names one life of one slot. The default handle is never alive.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    /// The current generation of every slot; it outlives any one engine, so that stale handles stay dead.
    static constinit const std::uint32_t* generations;
};

/// The root of everything that a Ref can point at, a Delegate can be tied to or a type description can name.
/// Objects may be built on any thread; Refs to them belong to the main thread.
class Object {
public:
    Object() = default;
    /// A copy is a new object: Refs to the original do not follow it.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static void Describe(Type<Object>& /*type*/) {}

    Handle GetHandle() const {
        if (handle == Handle{}) {
            TakeSlot();
        }
        return handle;
    }

    /// Runs once the fields read from a file are in place. What it throws is reported with the file and line.
    virtual void OnLoaded() {}

protected:
    /// Makes every Ref to this object test false, ahead of its destructor.
    void KillRefs();

private:
    void TakeSlot() const;

    mutable Handle handle;
};

/// Thrown when an empty or dead Ref is used.
class DeadRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);
}

/// Points at an Object without owning it, and tests false once that object is destroyed.
/// T may be incomplete wherever the Ref is only stored, copied or tested; it may also be an interface.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle{}) {}
    template <class U>
    Ref(U& target) requires std::is_convertible_v<U*, T*> : Ref(&target, target) {}
    /// Points at a part of `owner`, such as one of its interfaces.
    Ref(T* part, const Object& owner) : target(part), handle(owner.GetHandle()) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : target(other.Get()), handle(other.handle) {}

    /// The target, or null when there is none any more.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* alive = Get();
        if (!alive) [[unlikely]] {
            detail::ThrowDeadRef(typeid(T*), target != nullptr);
        }
        return alive;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(Get());
        result.handle = result.target ? handle : Handle{};
        return result;
    }

    /// Stays the same after the target has died, which makes it the thing to key maps with.
    Handle GetHandle() const { return handle; }

    /// All dead and empty Refs are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Handle handle;
};

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
    std::size_t operator()(engine::Handle handle) const { return std::size_t{handle.generation} << 32 | handle.slot; }
};
