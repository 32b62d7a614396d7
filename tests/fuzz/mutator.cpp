#include "fuzz/mutator.h"

namespace fendrake {
namespace {

namespace Nrbf = Zanvo::Nrbf;

constexpr std::size_t kMostInjuries = 3;
constexpr std::size_t kLongestStretch = 48;
constexpr std::int32_t kAwkwardNumbers[] = {0, 1, -1, 2, 127, 128, 255, 256, 65535, 65536, INT32_MAX, INT32_MIN};
constexpr const char* kAwkwardTexts[] = {"",   "-",   "-1",       "0x10",  "1e999999999",
                                         " 7", "nan", "\xff\xfe", "Cream", "99999999999999999999999999999999999999999"};

}  // namespace

std::string Mutator::DamageBytes(std::string bytes) {
    for (std::size_t left = 1 + Below(kMostInjuries); left > 0 && !bytes.empty(); --left) {
        DamageOnePlace(bytes);
    }
    return bytes;
}

std::string Mutator::DamageGraph(Nrbf::Graph graph) {
    for (std::size_t left = 1 + Below(kMostInjuries); left > 0; --left) {
        DamageOneNode(graph);
    }
    return Nrbf::Encode(graph);
}

void Mutator::DamageOnePlace(std::string& bytes) {
    const std::size_t place = Below(bytes.size());
    const std::size_t length = 1 + Below(kLongestStretch);
    const std::int32_t number = AnyOf(kAwkwardNumbers);
    const std::function<void()> injuries[] = {
        [&] { bytes[place] ^= static_cast<char>(1 << Below(8)); },
        [&] { bytes[place] = static_cast<char>(random()); },
        [&] { bytes.replace(place, sizeof number, reinterpret_cast<const char*>(&number), sizeof number); },
        [&] { bytes.erase(place, length); },
        [&] { bytes.insert(place, bytes.substr(Below(bytes.size()), length)); },
        [&] { bytes.resize(place); },
    };
    AnyOf(injuries)();
}

void Mutator::DamageOneNode(Nrbf::Graph& graph) {
    Nrbf::Node& node = AnyOf(graph.nodes);
    if (node.kind == Nrbf::Node::Kind::Text) {
        node.text = AnyOf(kAwkwardTexts);
        node.later = nullptr;
    } else if (node.kind == Nrbf::Node::Kind::Array && Below(2) == 0) {
        node.values.resize(Below(node.values.size() + 3), AnyValue(graph));
    } else if (!node.values.empty()) {
        const Nrbf::Value value = AnyValue(graph);
        AnyOf(node.values) = value;
    }
}

Nrbf::Value Mutator::AnyValue(const Nrbf::Graph& graph) {
    const Nrbf::Value plain[] = {{}, true, AnyOf(kAwkwardNumbers), INT64_MIN, NAN, HUGE_VAL, engine::DateTime::Max()};
    return Below(2) == 0 ? AnyOf(plain) : Nrbf::NodeId{Below(graph.nodes.size())};
}

}  // namespace fendrake
