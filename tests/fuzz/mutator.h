#pragma once

#include <random>
#include <string>

#include "framework/data/nrbf/graph.h"

namespace fendrake {

/// Damages saves, always in the same way for the same seed.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    /// As a failing disk would.
    std::string DamageBytes(std::string bytes);
    /// As a hostile writer would: the stream stays well formed, so the damage gets past the decoder.
    std::string DamageGraph(Zanvo::Nrbf::Graph graph);

private:
    std::size_t Below(std::size_t limit) { return random() % limit; }
    template <class Items>
    auto& AnyOf(Items& items) {
        return items[Below(std::size(items))];
    }

    void DamageOnePlace(std::string& bytes);
    void DamageOneNode(Zanvo::Nrbf::Graph& graph);
    Zanvo::Nrbf::Value AnyValue(const Zanvo::Nrbf::Graph& graph);

    std::mt19937 random;
};

}  // namespace fendrake
