/*
 * Lets a script read the game's state, compare it, open windows and excuse errors. For each look
 * the models are packed as for a save and the resulting graph is turned into JSON: ToJson follows
 * a reference to NodeToJson, which calls ToJson again for what the node holds. Lookup then walks a
 * dotted key through that JSON, and Expect hands the outcome to Holds. Nothing is kept between
 * commands, so each sees the models as they are at that moment.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/model/model.h"
#include "app/windows/ui_manager.h"
#include "drive/command.h"
#include "engine/core/numbers.h"
#include "framework/data/nrbf/packing.h"

namespace fendrake::drive {
namespace {

using Json = nlohmann::ordered_json;
namespace Nrbf = Zanvo::Nrbf;

// Gives a text without the quotes that dump would add, so that `expect` can compare it with a
// plain word and a map can use it as a key.
std::string Spelled(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json ToJson(const Nrbf::Graph& graph, const Nrbf::Value& value);

Json MembersToJson(const Nrbf::Graph& graph, const Nrbf::Node& node) {
    Json members = Json::object();
    for (std::size_t index = 0; index < node.values.size(); ++index) {
        // Values and member names run in parallel, so one index serves both.
        members[node.layout->memberNames[index]] = ToJson(graph, node.values[index]);
    }
    return members;
}

Json NodeToJson(const Nrbf::Graph& graph, const Nrbf::Node& node) {
    if (node.kind == Nrbf::Node::Kind::Text) {
        return node.Text();
    }
    if (node.kind == Nrbf::Node::Kind::Array) {
        Json items = Json::array();
        for (const Nrbf::Value& item : node.values) {
            items.push_back(ToJson(graph, item));
        }
        return items;
    }
    Json members = MembersToJson(graph, node);
    // A map is stored as two parallel lists: keys [1, 2] and values [5, 7] become {"1": 5, "2":
    // 7}. JSON keys have to be texts, hence Spelled.
    if (node.layout->className == "Map") {
        Json map = Json::object();
        for (std::size_t index = 0; index < members["keys"].size(); ++index) {
            map[Spelled(members["keys"][index])] = members["values"][index];
        }
        return map;
    }
    // Trigger values, enumerations and values with a text form stand for the one thing they hold.
    const bool isWrapper =
        members.size() == 1 && (members.contains("Value") || members.contains("value__") || members.contains("text"));
    // For example, {"value__": 3} becomes plain 3, so a key can end at the member that holds it.
    return isWrapper ? members.front() : members;
}

Json ToJson(const Nrbf::Graph& graph, const Nrbf::Value& value) {
    return std::visit(
        [&]<class T>(const T& held) -> Json {
            // A node is written out in full at each reference to it. Kinds of value that no branch
            // names, such as an empty one, end up as null.
            if constexpr (std::is_same_v<T, Nrbf::NodeId>) {
                return NodeToJson(graph, graph.nodes[held.index]);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return held.ToString();
            } else if constexpr (std::is_arithmetic_v<T>) {
                return held;
            } else {
                return nullptr;
            }
        },
        value);
}

/// Exactly what a save would hold, by model.
Json SavedModels() {
    const Nrbf::Graph graph = Nrbf::Pack(ModelManager::Instance());
    const auto nodeAt = [&](const Nrbf::Value& value) { return graph.nodes[std::get<Nrbf::NodeId>(value).index]; };
    // Relies on the list of models being the last member of the root; std::get throws if that
    // member is not a reference to a node.
    const Nrbf::Node modelList = nodeAt(nodeAt(graph.root).values.back());
    Json models = Json::object();
    for (const Nrbf::Value& model : modelList.values) {
        // Goes straight to MembersToJson, so a model with a single member is not unwrapped and its
        // keys keep their form.
        models[nodeAt(model).layout->className] = MembersToJson(graph, nodeAt(model));
    }
    return models;
}

Json Lookup(std::string_view key) {
    Json value = SavedModels();
    for (const std::string_view name : Split(key, '.')) {
        const std::optional<std::size_t> index = ParseNumber<std::size_t>(name);
        // A member's name is tried first, then a position, then "count". In [4, 7], `1` gives 7,
        // `count` gives 2 and `2` fails; an object with its own member "count" gives that member.
        if (value.is_object() && value.contains(name)) {
            // The part is copied out before it replaces the whole that contains it.
            value = Json(value[std::string(name)]);
        } else if (value.is_array() && index && *index < value.size()) {
            value = Json(value[*index]);
        } else if (name == "count" && value.is_structured()) {
            value = value.size();
        } else {
            Fail("the state has no '{}' on the way to '{}'", name, key);
        }
    }
    return value;
}

/// As numbers when both are, and else as texts.
bool Holds(const std::string& left, std::string_view comparison, const std::string& right) {
    const std::optional<double> first = ParseNumber<double>(left);
    const std::optional<double> second = ParseNumber<double>(right);
    // As numbers 10 is greater than 9 and 2.0 equals 2; as texts "10" comes before "9". One side
    // that is no number is enough to make it a comparison of texts.
    const std::partial_ordering order = first && second ? *first <=> *second : left <=> right;
    const std::pair<std::string_view, bool> outcomes[] = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                          {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    for (const auto& [spelling, outcome] : outcomes) {
        if (spelling == comparison) {
            return outcome;
        }
    }
    Fail("'{}' is no comparison", comparison);
}

void State(Playthrough& /*play*/, Parameters parameters) {
    // Here a text is printed with its JSON quotes, unlike in `expect`, which compares it without
    // them.
    std::cout << (parameters.Has(0) ? Lookup(parameters[0]) : SavedModels()).dump() << '\n';
}

void Expect(Playthrough& /*play*/, Parameters parameters) {
    if (const std::string actual = Spelled(Lookup(parameters[0])); !Holds(actual, parameters[1], parameters[2])) {
        Fail("{} is {}", parameters[0], actual);
    }
}

void Open(Playthrough& play, Parameters parameters) {
    const std::optional<WindowType> type = EnumFromName<WindowType>(parameters[0]);
    // An unknown name and a window that ShowView declines give the same message. A tab that was
    // not given is passed as an empty text.
    if (!type || !UIManager::Instance()->ShowView(*type, parameters.Has(1) ? parameters[1] : "")) {
        Fail("there is no window '{}'", parameters[0]);
    }
    play.RunFrames();
}

void Tolerate(Playthrough& play, Parameters parameters) {
    play.Tolerate(parameters[0]);
}

}  // namespace

std::vector<Command> StateCommands() {
    return {
        {"state [KEY]", "Print the saved models as one line of JSON", State},
        {"expect KEY OP VALUE", "Compare with that JSON: expect GameModel.MaxElementLevel >= 2", Expect},
        {"open WINDOW [TAB]", "Open a window by its WindowType name", Open},
        {"tolerate TEXT", "From now on, let errors that contain the text pass", Tolerate},
    };
}

}  // namespace fendrake::drive
