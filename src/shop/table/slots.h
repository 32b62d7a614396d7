#pragma once

#include "shop/table/element.h"

namespace fendrake {

/// A place that shows an element. It keeps only the identity, so an element that leaves the table vanishes from every
/// holder at once.
class ElementHolder : public Base {
public:
    static void Describe(Type<ElementHolder>& type);

    /// Empty when it holds none.
    Ref<Element> element() const;
    virtual void SetElement(Ref<Element> value) { elementId = value ? value->guid : Guid(); }

    Guid elementId;
};

class TableSlot : public ElementHolder {
public:
    static void Describe(Type<TableSlot>& type);

    void SetElement(Ref<Element> value) override;

    /// The number of slots before it when it was made; an extra slot and a later normal one may share a number.
    int pos = 0;
    bool isExtra = false;
    Multicast<> OnElementChange;
};

class ShelfSlot : public ElementHolder {
public:
    static void Describe(Type<ShelfSlot>& type);

    bool isLock = true;
};

/// Two slots, of which the second starts locked.
class Shelf : public Object {
public:
    static void Describe(Type<Shelf>& type);
    static std::shared_ptr<Shelf> Make(int pos);

    std::vector<std::shared_ptr<ShelfSlot>> shelfSlots;
    /// Its place on the shop floor.
    int pos = 0;
};

class LaunchPlatform : public ElementHolder {
public:
    static void Describe(Type<LaunchPlatform>& type);

    bool isLock = false;
};

class EquipPlatform : public ElementHolder {
public:
    static void Describe(Type<EquipPlatform>& type);

    /// Props are not on the table, so one that has been set cannot be found again.
    Ref<fendrake::Prop> Prop() const { return {}; }
    void SetProp(const Entity& prop) { elementId = prop.guid; }

    bool isLock = false;
};

}  // namespace fendrake
