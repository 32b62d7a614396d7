#pragma once

#include "engine/assets/xml_element.h"

namespace engine {

class SceneObject;

/// The registered class that the element is named after. Throws AssetError when there is none.
const ClassType& ClassNamedBy(const XmlElement& element);

/// Fills described fields from XML, as docs/content.md describes. Every fault is an AssetError.
class FieldReader {
public:
    /// Names in references and actions are looked up from `origin`; without one, references are resource paths.
    explicit FieldReader(SceneObject* origin) : origin(origin) {}

    /// Reads the fields, then calls OnLoaded.
    void ReadObject(Object& object, const XmlElement& element) const;
    void ReadFields(const ClassType& type, void* instance, const XmlElement& element) const;
    void ReadAttributes(const ClassType& type, void* instance, const XmlElement& element) const;

private:
    void ReadText(const ValueType& type, void* value, std::string_view text, const XmlLocation& location) const;
    void ReadReference(const ReferenceType& type, void* value, std::string_view text) const;
    AuthoredActions::Call ReadCall(std::string_view text) const;

    void ReadElement(const ValueType& type, void* value, const XmlElement& element) const;
    void ReadShared(const PointerType& type, void* value, const XmlElement& element) const;
    void AppendItem(const ListType& type, void* list, const XmlElement& element) const;
    void InsertEntry(const MapType& type, void* map, XmlElement element) const;

    SceneObject* origin;
};

}  // namespace engine
