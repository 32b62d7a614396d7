/*
 * Defines a small family of saved types and a model that holds them in many shapes. Each type's
 * Describe gives its saved name, its base and a key for each member. Fill then replaces the
 * defaults with values that are hard to carry through a save.
 */
#pragma once

#include <deque>
#include <set>

#include "app/model/model.h"
#include "app/model/money.h"
#include "app/model/trigger_value.h"

// Models that between them hold every kind of value that a save can.
namespace fendrake::sample {

// Cream's value, 7, differs from its position, 1, so mixing up the two would show.
NAMED_ENUM(Filling, Jam, Cream = 7);

struct Treat : Entity {
    static void Describe(Type<Treat>& type) {
        type.SavedAs("Treat");
        type.Extends<Entity>().Saved("filling", &Treat::filling);
    }

    TriggerValue<Filling> filling;
};

struct Cake : Treat {
    static void Describe(Type<Cake>& type) {
        type.SavedAs("Cake");
        type.Extends<Treat>().Saved("layers", &Cake::layers);
    }

    // The elements are declared as Treat but may be Cake, so loading must restore the actual type.
    std::vector<std::shared_ptr<Treat>> layers;
};

struct Pantry : Model {
    static void Describe(Type<Pantry>& type) {
        type.SavedAs("Pantry");
        type.Extends<Model>().Saved("open", &Pantry::open).Saved("jars", &Pantry::jars).Saved("gems", &Pantry::gems);
        type.Saved("heat", &Pantry::heat).Saved("dust", &Pantry::dust).Saved("sign", &Pantry::sign);
        type.Saved("built", &Pantry::built).Saved("swept", &Pantry::swept).Saved("gold", &Pantry::gold);
        type.Saved("days", &Pantry::days).Saved("queue", &Pantry::queue).Saved("stock", &Pantry::stock);
        type.Saved("notes", &Pantry::notes);
    }

    void Fill() {
        const auto cake = std::make_shared<Cake>();
        // One plain layer and one nested cake.
        cake->layers = {std::make_shared<Treat>(), std::make_shared<Cake>()};
        cake->filling = Filling::Cream;
        open = true;
        jars = -3;
        // 2 to the power of 40 does not fit into 32 bits.
        gems = std::int64_t{1} << 40;
        heat = 0.1f;
        // Far beyond the range of a float, so it must stay a double all the way.
        dust = 1e300;
        sign = "营业中" + std::string(200, '!');
        built = DateTime::Max();
        swept = DateTime(2026, 1, 5);
        gold = ToMoney(1e40);
        days = {3, 1};
        // The first layer is also reached through the cake itself, and the cake again through the
        // stock, so the same objects occur in several places.
        queue = {cake, cake->layers[0]};
        stock = {{cake->guid, cake}};
        // Both levels list the larger key first, so sorting would change the order. Jam has an
        // empty inner map.
        notes = {{Filling::Cream, {{"b", "2"}, {"a", ""}}}, {Filling::Jam, {}}};
    }

    bool open = false;
    int jars = 5;
    TriggerValue<std::int64_t> gems;
    float heat = 0;
    double dust = 0;
    std::string sign;
    DateTime built;
    std::optional<DateTime> swept;
    TriggerValue<Money> gold;
    std::set<int> days;
    std::deque<std::shared_ptr<Treat>> queue;
    OrderedMap<Guid, std::shared_ptr<Treat>> stock;
    OrderedMap<Filling, OrderedMap<std::string, std::string>> notes;
};

}  // namespace fendrake::sample
