#pragma once

#include "engine/assets/xml_element.h"

// Turns expanded XML into templates, scenes and data assets. It takes two passes, so that a field can refer to
// anything.
namespace engine {

class SceneObject;

/// The object tree with its components, or the data asset, with nothing filled in but the objects' own attributes.
std::unique_ptr<Object> BuildObject(const XmlElement& element);
void FillObject(Object& built, const XmlElement& element);

/// An object whose children are the scene's roots.
std::unique_ptr<SceneObject> ReadScene(std::string_view name);

/// Points `reference` at the object's first component that fits it. False when none does.
bool PointAtComponent(const ReferenceType& type, void* reference, const SceneObject& object);

}  // namespace engine
