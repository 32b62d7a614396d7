/*
 * Builds the descriptions of classes and answers questions about them. The constructor lets
 * `describe` fill in the lists, checks that a base was not forgotten, and enters the result in a
 * table shared by all threads. Inherit puts the base's entries before the class's own, so searches
 * from the back meet the most derived one first. FindClassOf and ClassOf go from an object to its
 * description through that table.
 */
#include "engine/reflect/class_type.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/core/type_name.h"

namespace engine {
namespace {

/// Descriptions never change once built, so all engines and threads share them.
struct KnownClasses {
    std::mutex mutex;
    // Holds plain pointers, so a description must outlive every lookup that can find it.
    std::unordered_map<const std::type_info*, const ClassType*> byId;
};

KnownClasses& Known() {
    static KnownClasses classes;
    return classes;
}

/// Asks the compiler's own records, which also know the classes in between that describe nothing.
std::vector<const std::type_info*> DirectBases(const std::type_info& type) {
    std::vector<const std::type_info*> bases;
    // The compiler uses this record for a single, public, non-virtual base at offset zero, and the
    // one below for other cases with bases. A class without bases matches neither, and gives an
    // empty list.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        bases.push_back(single->__base_type);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        // `__base_info` is declared with one element but runs on for `__base_count`, hence the
        // span.
        for (const auto& base : std::span(&several->__base_info[0], several->__base_count)) {
            bases.push_back(base.__base_type);
        }
    }
    return bases;
}

bool Derives(const std::type_info& type, const std::type_info& base) {
    return type == base ||
           std::ranges::any_of(DirectBases(type), [&](const std::type_info* next) { return Derives(*next, base); });
}

// Numbers descriptions from 0. The counter is atomic because threads may build them at the same
// time.
std::uint32_t NextIndex() {
    static std::atomic<std::uint32_t> next;
    return next++;
}

// The pointer leads into the list, and holds only until the list changes.
template <class Info>
const Info* FindLast(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Info& info) { return info.name == name; });
    return found == list.rend() ? nullptr : &*found;
}

std::string WithoutBlanks(std::string_view name) {
    std::string kept(name);
    std::erase(kept, ' ');
    return kept;
}

}  // namespace

ClassType::ClassType(const std::type_info& id, void (*describe)(ClassType&))
    : ValueType(Kind::Class, id), name(ShortName(id)), index(NextIndex()) {
    // Has to run before the check below, because it is what sets `base`.
    describe(*this);
    for (const std::type_info* direct : DirectBases(id)) {
        if (!base && *direct != typeid(Object) && Derives(*direct, typeid(Object))) {
            throw std::logic_error(fmt::format("{}::Describe must call Extends<{}>()", name, ShortName(*direct)));
        }
    }
    // Locked only now: should `describe` build another description, that constructor takes the
    // same mutex, which one thread cannot lock twice. A description that threw above never gets
    // into the table.
    const std::scoped_lock lock(Known().mutex);
    Known().byId[&id] = this;
}

void ClassType::Inherit(const ClassType& baseClass, std::ptrdiff_t offset) {
    // Returns the span of the entries just copied, so that the caller shifts those and leaves the
    // class's own alone.
    const auto prepend = [](auto& list, const auto& inherited) {
        list.insert(list.begin(), inherited.begin(), inherited.end());
        return std::span(list).first(inherited.size());
    };
    base = &baseClass;
    for (const auto inherited : {prepend(fields, base->fields), prepend(saved, base->saved)}) {
        for (FieldInfo& field : inherited) {
            // Offsets count from the start of the whole object. A field at 8 in a base that lies
            // at 16 is at 24 here.
            field.offset += offset;
        }
    }
    for (PropertyInfo& property : prepend(savedProperties, base->savedProperties)) {
        property.offset += offset;
    }
    prepend(actions, base->actions);
    prepend(listeners, base->listeners);
    // The class's own choice wins over the inherited one.
    childrenField = childrenField.empty() ? base->childrenField : childrenField;
}

const FieldInfo* ClassType::FindField(std::string_view fieldName) const {
    return FindLast(fields, fieldName);
}

const Method* ClassType::FindAction(std::string_view actionName) const {
    const ActionInfo* action = FindLast(actions, actionName);
    return action ? &action->method : nullptr;
}

// Stricter than FindAction: two different methods of one name are an error, rather than the last
// one winning. A method that is both an action and a listener counts once.
const Method& ClassType::FindMethod(std::string_view methodName) const {
    std::vector<const Method*> found;
    const auto collect = [&](const auto& described) {
        for (const auto& info : described) {
            if (info.name == methodName &&
                std::ranges::none_of(found, [&](const Method* m) { return *m == info.method; })) {
                found.push_back(&info.method);
            }
        }
    };
    collect(actions);
    collect(listeners);
    if (found.size() != 1) {
        throw std::invalid_argument(
            fmt::format("{} has {} method called '{}'", name, found.empty() ? "no" : "more than one", methodName));
    }
    return *found.front();
}

// Listeners come first, so a method in both lists goes by its listener name. An unknown method
// gives an empty name.
std::string_view ClassType::NameOf(const Method& method) const {
    for (const auto& info : listeners) {
        if (info.method == method) {
            return info.name;
        }
    }
    for (const auto& info : actions) {
        if (info.method == method) {
            return info.name;
        }
    }
    return {};
}

bool ClassType::IsA(const std::type_info& other) const {
    return Derives(id, other);
}

std::unique_ptr<Object> ClassType::Create() const {
    if (!create) {
        throw std::logic_error(fmt::format("a {} cannot be created", name));
    }
    return std::unique_ptr<Object>(create());
}

std::shared_ptr<Object> ClassType::CreateShared() const {
    if (!createShared) {
        throw std::logic_error(fmt::format("a shared {} cannot be created", name));
    }
    return createShared();
}

const ClassType* FindClassOf(const Object& object) {
    const std::scoped_lock lock(Known().mutex);
    // Looks up the object's actual class. An unregistered class is not found through its
    // registered base.
    const auto found = Known().byId.find(&typeid(object));
    return found == Known().byId.end() ? nullptr : found->second;
}

const ClassType& ClassOf(const Object& object) {
    const ClassType* type = FindClassOf(object);
    if (!type) {
        throw std::logic_error(fmt::format("the class {} is not registered", FullName(typeid(object))));
    }
    return *type;
}

std::string_view ClassType::SavedName() const {
    if (savedName.empty()) {
        throw std::logic_error(fmt::format("{} is saved but names itself nowhere: give it SavedAs", name));
    }
    return savedName;
}

// Throws through SavedName when the class has no saved name, even if it has a former one.
bool ClassType::IsSavedAs(std::string_view recorded) const {
    if (recorded == SavedName()) {
        return true;
    }
    const std::string plain = WithoutBlanks(recorded);
    // Spaces do not count, so "Pair<A, B>" matches "Pair<A,B>". An empty former name is left out,
    // or it would match an empty record.
    return plain == WithoutBlanks(SavedName()) || (!formerSavedName.empty() && plain == WithoutBlanks(formerSavedName));
}

}  // namespace engine
