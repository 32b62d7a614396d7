/*
 * Fills reflected objects from XML. ReadObject goes through ReadFields, which sends attributes to
 * ReadText and child elements to ReadElement; both choose by the kind of the field's type and call
 * themselves again for optionals and list items. References and event calls are looked up in the
 * object tree around the origin, and references fall back to Resources. Problems end in an
 * exception, raised either by Fail on an XML location or by Refuse inside WithLocation.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/object_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;
using Acceptor = Delegate<bool(SceneObject&)>;

// The message carries no place of its own, so callers run inside WithLocation, which is given the
// XML location.
template <class... Values>
[[noreturn]] void Refuse(fmt::format_string<Values...> problem, Values&&... values) {
    throw std::runtime_error(fmt::format(problem, std::forward<Values>(values)...));
}

// Compares from the last name upwards: for "Panel/Title" the object must be called Title and its
// parent must match "Panel". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return object.Name() == path.substr(slash + 1) &&
           (slash == path.npos || (object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash))));
}

/// Offers `accept` the objects whose path ends so, nearest first, until it takes one.
bool OfferNearest(SceneObject& origin, std::string_view path, const Acceptor& accept) {
    // These two name exactly one object, so nothing further is searched if it is not accepted.
    if (path == "." || path == "..") {
        const Ref<SceneObject> object = path == "." ? &origin : origin.Parent();
        return object && accept(*object);
    }
    // The branch the climb has just come from. Leaving it out below keeps its objects from being
    // offered twice.
    const SceneObject* searched = nullptr;
    // Searches the origin's own subtree first, then that of its parent, and so on up to the root.
    for (SceneObject* top = &origin; top; searched = std::exchange(top, top->Parent().Get())) {
        // Goes breadth first, so within a subtree an object closer to its top is offered before a
        // deeper one. A matching name that is not accepted does not end the search.
        for (std::deque<SceneObject*> queue{top}; !queue.empty(); queue.pop_front()) {
            if (PathEndsWith(*queue.front(), path) && accept(*queue.front())) {
                return true;
            }
            for (const auto& child : queue.front()->ChildList()) {
                if (child.get() != searched) {
                    queue.push_back(child.get());
                }
            }
        }
    }
    return false;
}

/// The object itself or its first component of that class.
Object* ReceiverOn(SceneObject& object, const ClassType& type) {
    // The object is not in its own component list, so it has to be handled apart.
    if (type.id == typeid(SceneObject)) {
        return &object;
    }
    const auto components = object.ComponentList();
    // IsA also lets a component of a derived class receive the call.
    const auto found = std::ranges::find_if(components, [&](const auto& one) { return one->Class().IsA(type.id); });
    return found == components.end() ? nullptr : found->get();
}

/// Cuts `text` at the first `mark`, and returns what came after it.
std::optional<std::string_view> CutAt(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    // With "a:b" and a colon, text becomes "a" and "b" is returned. Without the mark, text stays
    // whole and the result is empty.
    return at == text.npos ? std::nullopt : std::optional(std::exchange(text, text.substr(0, at)).substr(at + 1));
}

std::vector<std::string_view> Items(std::string_view text, char separator) {
    // Blank text means no items at all, not one empty item.
    std::vector<std::string_view> items = Trim(text).empty() ? std::vector<std::string_view>() : Split(text, separator);
    std::ranges::transform(items, items.begin(), Trim);
    return items;
}

}  // namespace

const ClassType& ClassNamedBy(const XmlElement& element) {
    const ClassType* type = TypeRegistry::Current().Find(element.name);
    if (!type) {
        element.location.Fail("no class is registered as '{}'", element.name);
    }
    return *type;
}

void FieldReader::ReadObject(Object& object, const XmlElement& element) const {
    ReadFields(ClassOf(object), AddressOf(object), element);
    // Runs after the fields are filled, so OnLoaded can rely on them. Plain class values go
    // through ReadFields alone and get no such call.
    WithLocation(element.location, [&] { object.OnLoaded(); });
}

void FieldReader::ReadAttributes(const ClassType& type, void* instance, const XmlElement& element) const {
    for (const XmlAttribute& attribute : element.attributes) {
        const FieldInfo* field = type.FindField(attribute.name);
        if (!field) {
            attribute.location.Fail("{} has no field '{}'", type.name, attribute.name);
        }
        ReadText(field->type(), field->In(instance), attribute.value, attribute.location);
    }
}

void FieldReader::ReadFields(const ClassType& type, void* instance, const XmlElement& element) const {
    ReadAttributes(type, instance, element);
    // A child that names no field becomes an item of this list, if the class has one. Field names
    // win, and the items are added to what the list already holds.
    const FieldInfo* items = type.FindField(type.childrenField);
    for (const XmlElement& child : element.children) {
        if (const FieldInfo* field = type.FindField(child.name)) {
            ReadElement(field->type(), field->In(instance), child);
        } else if (items) {
            AppendItem(items->type().As<ListType>(), items->In(instance), child);
        } else {
            child.location.Fail("{} has no field '{}'", type.name, child.name);
        }
    }
}

void FieldReader::ReadText(const ValueType& type, void* value, std::string_view text,
                           const XmlLocation& location) const {
    // Covers nested reads, references and calls too, so that whatever they throw is tied to this
    // location.
    WithLocation(location, [&] {
        if (type.kind == Kind::Reference) {
            ReadReference(type.As<ReferenceType>(), value, text);
        } else if (type.kind == Kind::Optional) {
            const auto& optional = type.As<OptionalType>();
            // Empty text clears the optional; other text creates the inner value first and then
            // parses into it.
            text.empty() ? optional.Reset(value) : ReadText(optional.Item(), optional.Emplace(value), text, location);
        } else if (type.kind == Kind::List) {
            const auto& list = type.As<ListType>();
            // The text replaces the default content: "1, 2" leaves two items, whatever was there
            // before.
            list.Clear(value);
            for (const std::string_view item : Items(text, ',')) {
                list.Append(value, [&](void* slot) { ReadText(list.Item(), slot, item, location); });
            }
        } else if (type.kind == Kind::Event) {
            // Calls are parted by semicolons, which leaves commas free for use in their arguments.
            // They are added to the calls already there.
            for (const std::string_view call : Items(text, ';')) {
                type.As<EventType>().Actions(value).authoredCalls.push_back(ReadCall(call));
            }
        } else if (type.kind != Kind::Scalar || !type.As<ScalarType>().Parse(text, value)) {
            Refuse("'{}' is no {}", text, ShortName(type.id));
        }
    });
}

void FieldReader::ReadReference(const ReferenceType& type, void* value, std::string_view text) const {
    // Both spellings set the reference to null, and neither counts as a failed lookup.
    if (text.empty() || text == "@") {
        type.Set(value, nullptr);
        return;
    }
    const bool isMarked = text.starts_with('@');
    const Acceptor take = [&](SceneObject& object) {
        // Tries the object itself first, then one of its components.
        return type.Set(value, &object) || PointAtComponent(type, value, object);
    };
    // A leading @ skips the tree and goes straight to Resources, as do types with a file format of
    // their own. A name not found in the tree is tried there as well.
    if (origin && !isMarked && !type.Format() && OfferNearest(*origin, text, take)) {
        return;
    }
    if (!Resources::Resolve(type, value, text.substr(isMarked ? 1 : 0))) {
        Refuse("there is no {} at '{}'", ShortName(type.Target()), text);
    }
}

AuthoredActions::Call FieldReader::ReadCall(std::string_view text) const {
    AuthoredActions::Call call;
    std::string_view head = text;
    // The argument comes off first, so that a colon or dot within it is not taken for a separator.
    // "Hall/Door:Mover.Open(a.b)" gives the argument "a.b", then the path "Hall/Door", the class
    // "Mover" and the action "Open".
    if (std::optional<std::string_view> argument = CutAt(head, '(')) {
        // Cutting at the last bracket keeps inner ones: "Say(a (b))" passes "a (b)".
        call.argument = argument->substr(0, argument->rfind(')'));
    }
    const std::optional<std::string_view> afterObject = CutAt(head, ':');
    std::string_view className = afterObject.value_or(head);
    const std::string_view action = CutAt(className, '.').value_or("");

    const ClassType* type = TypeRegistry::Current().Find(className);
    call.method = type ? type->FindAction(action) : nullptr;
    if (!call.method) {
        Refuse("there is no action '{}.{}'", className, action);
    }
    const Acceptor take = [&](SceneObject& object) {
        // Stores the receiver as it tests it, so a successful search has already filled in the
        // call.
        return static_cast<bool>(call.receiver = ReceiverOn(object, *type));
    };
    // With a path, the nearest matching object that has such a receiver is taken, and others of
    // that name are passed over.
    if (origin && afterObject) {
        OfferNearest(*origin, head, take);
    }
    // Without a path, the origin is tried and then its parents in turn; siblings and children are
    // not looked at.
    for (Ref<SceneObject> object = origin; !afterObject && object && !take(*object);) {
        object = object->Parent();
    }
    if (!call.receiver) {
        Refuse("there is no {} for '{}' to act on", className, text);
    }
    return call;
}

void FieldReader::ReadElement(const ValueType& type, void* value, const XmlElement& element) const {
    switch (type.kind) {
        case Kind::Class:
            return ReadFields(type.As<ClassType>(), value, element);
        case Kind::Pointer:
            return ReadShared(type.As<PointerType>(), value, element);
        case Kind::Optional:
            return ReadElement(type.As<OptionalType>().Item(), type.As<OptionalType>().Emplace(value), element);
        case Kind::Map:
            // The entries given replace the defaults; they are not merged with them.
            type.As<MapType>().Clear(value);
            for (const XmlElement& entry : element.children) {
                InsertEntry(type.As<MapType>(), value, entry);
            }
            return;
        default:
            break;
    }
    // Without attributes, the children are the items, and having none empties the list. With a
    // value attribute, the list is read as comma-separated text below.
    if (type.kind == Kind::List && element.attributes.empty()) {
        type.As<ListType>().Clear(value);
        for (const XmlElement& item : element.children) {
            AppendItem(type.As<ListType>(), value, item);
        }
    } else if (element.Find("value") && element.attributes.size() == 1 && element.children.empty()) {
        ReadText(type, value, element.ValueOf("value"), element.location);
    } else {
        element.location.Fail("<{}> takes a 'value' and nothing else", element.name);
    }
}

// Accepts three forms: an element named after a fitting class, an element that merely wraps one
// such child, or an element whose content describes the target class itself.
void FieldReader::ReadShared(const PointerType& type, void* value, const XmlElement& element) const {
    const auto subclassNamedBy = [&](const XmlElement& candidate) {
        const ClassType* named = TypeRegistry::Current().Find(candidate.name);
        return named && named->IsA(type.Target().id) ? named : nullptr;
    };
    const ClassType* named = subclassNamedBy(element);
    // A wrapper may have no attributes and just one child; otherwise its content is read as fields
    // of the target class.
    if (!named && element.attributes.empty() && element.children.size() == 1 && subclassNamedBy(element.children[0])) {
        return ReadShared(type, value, element.children[0]);
    }
    const ClassType& actual = named ? *named : type.Target();
    // The target class may be one that cannot be created, in which case the XML has to name a
    // subclass.
    if (!actual.CanCreate()) {
        element.location.Fail("<{}> names no kind of {}", element.name, actual.name);
    }
    const std::shared_ptr<Object> object = actual.CreateShared();
    ReadObject(*object, element);
    // Set last, so the pointer keeps its old value if reading the object throws.
    type.Set(value, object);
}

void FieldReader::AppendItem(const ListType& type, void* list, const XmlElement& element) const {
    type.Append(list, [&](void* item) { ReadElement(type.Item(), item, element); });
}

void FieldReader::InsertEntry(const MapType& type, void* map, XmlElement element) const {
    // Takes the key out of this function's own copy of the element. What is left can be read as an
    // ordinary item: with key and value given, one attribute remains, as ReadElement demands.
    const std::optional<XmlAttribute> keyText = element.Take("key");
    if (!keyText) {
        element.location.Fail("<{}> needs a 'key'", element.name);
    }
    const bool isNew = type.Insert(map, [&](void* key, void* item) {
        ReadText(type.Key(), key, keyText->value, keyText->location);
        ReadElement(type.Item(), item, element);
    });
    // The entry has been read in full by the time Insert reports that its key was already there.
    if (!isNew) {
        element.location.Fail("the key '{}' is given twice", keyText->value);
    }
}

}  // namespace engine
