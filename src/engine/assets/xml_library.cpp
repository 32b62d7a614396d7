/*
 * Works on copies of cached documents until no `use` or parameter is left. For each element with a
 * `use`, ExpandInPlace copies the named template, binds its parameters from the element's
 * attributes, expands the copy in turn and merges what remains of the element over it. Merge
 * treats objects and fields differently: an object's children are matched one by one, while fields
 * mostly replace their namesakes. The cached roots stay unexpanded, because each user may bring
 * other arguments.
 */
#include "engine/assets/xml_library.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"

namespace engine {
namespace {

constexpr int kDeepestUse = 32;

bool IsParameter(const XmlElement& element) {
    return element.name == "Param";
}

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

void Substitute(XmlElement& element, const XmlAttribute& argument) {
    const std::string mark = "$" + argument.name;
    for (XmlAttribute& attribute : element.attributes) {
        std::string& text = attribute.value;
        for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
            // Keeps `$Size` from matching the start of `$SizeMax`. At the end of the text the
            // index reaches the string's terminating null, which is no name character.
            if (IsNameCharacter(text[at + mark.size()])) {
                at += mark.size();
                continue;
            }
            text.replace(at, mark.size(), argument.value);
            // Skips the inserted value. A value that contains its own mark would otherwise be
            // replaced without end.
            at += argument.value.size();
            // A fault in the value is then reported where the argument was written, not in the
            // template.
            attribute.location = argument.location;
        }
    }
    for (XmlElement& child : element.children) {
        Substitute(child, argument);
    }
}

/// Fills in the template's parameters, taking their values off `user`.
void BindParameters(XmlElement& used, XmlElement& user) {
    std::vector<XmlElement> parameters;
    std::ranges::copy_if(used.children, std::back_inserter(parameters), IsParameter);
    // The declarations go before anything is substituted, so they neither reach the finished
    // element nor get altered by other arguments.
    std::erase_if(used.children, IsParameter);
    for (const XmlElement& parameter : parameters) {
        const std::string name(parameter.ValueOf("name"));
        // Taking the argument off the user keeps Merge from later writing it onto the result as an
        // ordinary attribute. An argument given as empty still counts as given and beats the
        // default.
        const std::optional<XmlAttribute> given = user.Take(name);
        const XmlAttribute* value = given ? &*given : parameter.Find("default");
        if (!value) {
            user.location.Fail("the parameter '{}' must be given", name);
        }
        Substitute(used, {name, value->value, value->location});
    }
}

XmlElement* FindChild(XmlElement& parent, std::string_view element, std::optional<std::string_view> name) {
    const auto found = std::ranges::find_if(parent.children, [&](const XmlElement& child) {
        return child.name == element && (!name || child.ValueOf("name") == *name);
    });
    return found == parent.children.end() ? nullptr : &*found;
}

/// The object that holds the child which `change` names by a path; that path is cut down to its last name.
XmlElement& FollowPath(XmlElement& root, XmlElement& change) {
    XmlElement* holder = &root;
    if (std::optional<XmlAttribute> path = change.IsObject() ? change.Take("name") : std::nullopt) {
        const std::vector<std::string_view> names = Split(path->value, '/');
        // Walks all names but the last. For `Body/Arm/Hand` it finds Body in the root and Arm in
        // Body, returns Arm, and leaves `Hand` as the name of the change.
        for (const std::string_view name : std::span(names).first(names.size() - 1)) {
            if (holder = FindChild(*holder, "Object", name); !holder) {
                change.location.Fail("the template has no object '{}'", name);
            }
        }
        change.attributes.push_back({"name", std::string(names.back()), path->location});
    }
    return *holder;
}

void Merge(XmlElement& base, XmlElement changes);

void MergeIntoObject(XmlElement& base, XmlElement change) {
    XmlElement& holder = FollowPath(base, change);
    // Objects are matched by element and name, components by element alone, so a change to a
    // component meets the first of its kind.
    const auto name = change.IsObject() ? std::optional(change.ValueOf("name")) : std::nullopt;
    XmlElement* match = FindChild(holder, change.name, name);
    // Only the presence of `add` counts, and taking it keeps it out of the result. An object
    // without a name has nothing to be matched by, so it is added too. A change that matches
    // nothing is appended even without `add`.
    const bool adds = change.Take("add").has_value() || (name && name->empty());
    if (change.Find("remove")) {
        if (!match) {
            change.location.Fail("the template has no such {} to remove", change.name);
        }
        holder.children.erase(holder.children.begin() + (match - holder.children.data()));
    } else if (match && !adds) {
        Merge(*match, std::move(change));
    } else {
        holder.children.push_back(std::move(change));
    }
}

/// Inside a component or data asset, a lone structure is merged and anything else replaces its namesakes.
void MergeFields(XmlElement& base, std::vector<XmlElement> changes) {
    const auto isLoneStructure = [](const std::vector<XmlElement>& siblings, const std::string& name) {
        // `first` may be the end iterator; the count of exactly one is tested before it is used.
        const auto first = std::ranges::find(siblings, name, &XmlElement::name);
        return std::ranges::count(siblings, name, &XmlElement::name) == 1 && !first->attributes.empty();
    };
    // Kept apart until the loop ends. With two `Item` changes, the second erases all `Item`
    // children of the base and would take the first with it if that were already there.
    std::vector<XmlElement> replacements;
    for (const XmlElement& change : changes) {
        if (isLoneStructure(changes, change.name) && isLoneStructure(base.children, change.name)) {
            Merge(*FindChild(base, change.name, std::nullopt), change);
        } else {
            std::erase_if(base.children, [&](const XmlElement& old) { return old.name == change.name; });
            replacements.push_back(change);
        }
    }
    std::ranges::move(replacements, std::back_inserter(base.children));
}

void Merge(XmlElement& base, XmlElement changes) {
    for (XmlAttribute& attribute : changes.attributes) {
        // Removing the old attribute first keeps names unique, and Find returns the first match,
        // so an old value left in front would win.
        base.Take(attribute.name);
        base.attributes.push_back(std::move(attribute));
    }
    if (!base.IsObject()) {
        return MergeFields(base, std::move(changes.children));
    }
    for (XmlElement& change : changes.children) {
        MergeIntoObject(base, std::move(change));
    }
}

}  // namespace

const XmlElement* XmlLibrary::Read(std::string_view path) {
    // A parse that throws leaves an entry whose root has no name. The test for the name makes the
    // next call read the file again instead of returning that empty root.
    if (const auto known = documents.find(path); known != documents.end() && !known->second.root.name.empty()) {
        return &known->second.root;
    }
    const auto file = Resources::FindFile(fmt::format("{}.xml", path));
    if (!file) {
        return nullptr;
    }
    Document& document = documents[std::string(path)];
    document.file = *file;
    // The locations view `document.file`, not the local path, so they last as long as the entry
    // does. A file that cannot be read is parsed as empty text, which the parser rejects.
    document.root = XmlElement::Parse(ReadFile(*file).value_or(""), document.file);
    return &document.root;
}

std::optional<XmlElement> XmlLibrary::Expand(std::string_view path) {
    const XmlElement* source = Read(path);
    if (!source) {
        return std::nullopt;
    }
    XmlElement root = *source;
    // An element without attributes stands in as the user: parameters get their defaults, and one
    // without a default fails at the root's location.
    XmlElement noArguments{root.name, root.location};
    BindParameters(root, noArguments);
    ExpandInPlace(root, 0);
    return root;
}

bool XmlLibrary::NeedsArguments(std::string_view path) {
    const XmlElement* root = Read(path);
    return root && std::ranges::any_of(root->children, [](const XmlElement& child) {
               return IsParameter(child) && !child.Find("default");
           });
}

void XmlLibrary::ExpandInPlace(XmlElement& element, int depth) {
    // Children go first and at the same depth, since nesting in one document is not a chain of
    // templates. Their own uses are thus resolved before they are merged over this element's
    // template.
    for (XmlElement& child : element.children) {
        ExpandInPlace(child, depth);
    }
    const std::optional<XmlAttribute> use = element.Take("use");
    if (!use) {
        return;
    }
    const XmlElement* source = Read(use->value);
    if (!source) {
        use->location.Fail("there is no template '{}'", use->value);
    }
    // Stops templates that lead back to themselves. Depths 0 to 31 may use a template; a use found
    // at depth 32 fails.
    if (depth == kDeepestUse) {
        use->location.Fail("'{}' uses itself", use->value);
    }
    XmlElement result = *source;
    // Binding comes before expansion, so that a parameter can supply a nested `use` or its
    // arguments. `element` is merged last and so overrides everything the template brings.
    BindParameters(result, element);
    ExpandInPlace(result, depth + 1);
    result.name = element.name;
    result.location = element.location;
    Merge(result, std::move(element));
    element = std::move(result);
}

}  // namespace engine
