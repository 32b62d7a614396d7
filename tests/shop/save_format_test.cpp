/*
 * Checks that stored games load: ones an earlier build wrote, ones with class names spelt
 * otherwise, and ones with values lost or out of range. Many tests decode a save into a graph of
 * nodes, change some of them, encode it and hand it to Load, which stores it and starts the game.
 * They then read the game, the log and two further keys: one holds a save that could not be read
 * at all, the other the stored text of a game that loaded with something mended. Keys outlive a
 * restart, so loops clear them between cases.
 */
#include "app/save/serialize_manager.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_registry.h"
#include "framework/core/util/byte_extension.h"
#include "framework/core/util/regex.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/shop_test.h"
#include "shop/skins/avatar_model.h"
#include "shop/store/store_model.h"

namespace fendrake {
namespace {

using namespace testing;
namespace Nrbf = Zanvo::Nrbf;

/// Real saves: one that an earlier build wrote, and what the shipped game makes of them.
class SaveFormat : public ShopTest {
protected:
    // Decoded afresh for each caller, so a test can change its graph without touching another's.
    static Nrbf::Graph EarlierBuildsSave() {
        return Nrbf::Decode(ReadFileOrThrow(SourceFolder() / "tests/shop/saves/earlier_build.nrbf"));
    }

    static Nrbf::Graph CurrentSave() {
        return Nrbf::Decode(SerializeManager::SerializeToBytes(ModelManager::Instance()).value());
    }

    /// Stores the bytes as the game, and starts the game on them.
    void Load(std::string_view bytes) {
        // The save is stored before the restart, because the start that follows reads it. The
        // bytes go in as Base64, the form in which the game keeps its save under this key.
        Preferences::SetString(GameSave::kKey, Zanvo::ByteExtension::ToBase64String(bytes));
        RestartEngine();
        StartRules();
    }

    static bool WasSetAside() { return !Preferences::GetString(GameSave::kUnreadableKey).empty(); }

    /// What an earlier build saved, as this build saves it.
    Nrbf::Graph EarlierGameSavedNow() {
        Load(Nrbf::Encode(EarlierBuildsSave()));
        // Loading the earlier save may itself set this key. Clearing it lets a test see what its
        // own load does to it.
        Preferences::DeleteKey(GameSave::kMendedKey);
        return CurrentSave();
    }

    /// The values that the earlier build's game holds.
    static void ExpectTheEarlierGame() {
        // These numbers belong to the stored earlier_build.nrbf; another file in its place needs
        // other numbers here.
        EXPECT_EQ(Diamonds(), 94);
        EXPECT_EQ(State().TotleMoney.Value(), 35720);
        EXPECT_EQ(Game().MaxElementLevel, 7);
        EXPECT_EQ(Game().tableElements.size(), 5);
        EXPECT_EQ(GetModel<LevelModel>().level, 5);
        EXPECT_THAT(GetModel<AvatarModel>().avatarDatas,
                    Contains(Pair(_, Pointee(Field(&AvatarData::state, Eq(AvatarData::State::Owned))))));
    }

    static std::size_t LinesNaming(const LogRecorder& log, std::string_view member) {
        return std::ranges::count_if(log.lines,
                                     [&](const std::string& line) { return line.find(member) != std::string::npos; });
    }

    static std::set<std::string> ClassNames(const Nrbf::Graph& graph) {
        // A set sorts the names and drops repeats, so a test can compare them with a plain list.
        // Nodes without a layout have no class name and are passed over.
        std::set<std::string> names;
        for (const Nrbf::Node& node : graph.nodes) {
            if (node.layout) {
                names.insert(node.layout->className);
            }
        }
        return names;
    }

    static Nrbf::Graph Respelled(Nrbf::Graph graph, const std::function<std::string(std::string)>& respell) {
        for (Nrbf::Node& node : graph.nodes) {
            if (node.layout) {
                // Layouts are const and held by shared pointer, so copying a graph does not copy
                // them. Renaming a copy keeps the change out of the graph that the caller still
                // holds.
                Nrbf::Layout layout = *node.layout;
                layout.className = respell(layout.className);
                node.layout = std::make_shared<const Nrbf::Layout>(std::move(layout));
            }
        }
        return graph;
    }

    /// The first instance of that class.
    static Nrbf::Node& InstanceOf(Nrbf::Graph& graph, std::string_view className) {
        const auto found = std::ranges::find_if(
            graph.nodes, [&](const Nrbf::Node& node) { return node.layout && node.layout->className == className; });
        // Throwing names the missing class at once, so that a test cannot go on with a wrong node.
        // The reference points into the graph's nodes and holds as long as none are added.
        return found != graph.nodes.end() ? *found : throw std::out_of_range(std::string(className));
    }

    static Nrbf::Value& Member(Nrbf::Node& instance, std::string_view name) {
        // Names and values run in parallel, so the place of the name is the place of the value. An
        // unknown name gives an index one past the last name, which at() refuses.
        const auto found = std::ranges::find(instance.layout->memberNames, name);
        return instance.values.at(found - instance.layout->memberNames.begin());
    }

    static Nrbf::Node& Node(Nrbf::Graph& graph, const Nrbf::Value& reference) {
        // std::get throws for a value that is not a reference, and at() for an index outside the
        // graph.
        return graph.nodes.at(std::get<Nrbf::NodeId>(reference).index);
    }

    /// The text that holds a value of the kind that is saved as one, such as a Guid.
    static std::string& TextOf(Nrbf::Graph& graph, const Nrbf::Value& value) {
        // Goes two references deep: from the value to its instance, then from the "text" member to
        // the node with the characters. Writing to the result changes the graph in place.
        return Node(graph, Member(Node(graph, value), "text")).text;
    }
};

/// A name that a strict .NET type-name parser takes: dotted identifiers, "+" before a nested type, and one generic
/// argument in .NET's own form.
bool IsDotNetTypeName(const std::string& name) {
    static const std::string plain = R"([A-Za-z_][A-Za-z0-9_]*(?:[.+][A-Za-z_][A-Za-z0-9_]*)*)";
    // The anchors make Find judge the whole name. "Element+State" and
    // "TriggerValue`1[System.Int32]" pass; "TriggerValue<int>" fails at the angle bracket, and a
    // blank anywhere fails too.
    static const Zanvo::Regex form(fmt::format(R"(^{0}(?:`1\[{0}\])?$)", plain));
    return form.Find(name).has_value();
}

/// A blank after each comma, angle bracket and opening square bracket, as another compiler may write them.
std::string WithMoreBlanks(const std::string& name) {
    std::string spaced;
    // "Map<int,Prop>" becomes "Map< int, Prop>". Blanks already there stay, so a comma with one
    // blank ends up with two.
    for (const char c : name) {
        spaced += c;
        if (std::string_view(",<>[").find(c) != std::string_view::npos) {
            spaced += ' ';
        }
    }
    return spaced;
}

TEST_F(SaveFormat, AGameSavedByAnEarlierBuildLoadsWhateverBlanksItsTypeNamesHave) {
    // The spellings differ in blanks alone, and reading must take them for the same types.
    // std::erase returns how many characters it removed, so the comma expression is what passes on
    // the name.
    const std::map<std::string, std::function<std::string(std::string)>> spellings = {
        {"as written", [](std::string name) { return name; }},
        {"without blanks", [](std::string name) { return std::erase(name, ' '), name; }},
        {"with more blanks", WithMoreBlanks},
    };
    for (const auto& [spelling, respell] : spellings) {
        SCOPED_TRACE(spelling);
        Load(Nrbf::Encode(Respelled(EarlierBuildsSave(), respell)));
        EXPECT_FALSE(WasSetAside());
        ExpectTheEarlierGame();
        Preferences::DeleteKey(GameSave::kKey);
    }
}

TEST_F(SaveFormat, NewSavesRecordTheNamesChosenForTheirTypes) {
    Load(Nrbf::Encode(EarlierBuildsSave()));
    // The set comes sorted by character, so the list below must keep that order, such as "Goods",
    // "Guid", "GuideModel". A class shows up here if the loaded game holds an instance of it.
    const std::set<std::string> names = ClassNames(CurrentSave());
    // What outside readers map to their own types. A change here leaves every save written before it to the
    // spellings that reading still takes.
    EXPECT_THAT(names, ElementsAreArray({
                           "AvatarData",
                           "AvatarData+State",
                           "AvatarModel",
                           "AvatarType",
                           "BigInteger",
                           "BuffModel",
                           "DevelopModel",
                           "Element",
                           "Element+State",
                           "GameModel",
                           "Goods",
                           "Guid",
                           "GuideModel",
                           "LaunchPlatform",
                           "LevelModel",
                           "Map",
                           "ModelManager",
                           "Prop",
                           "PropInfo",
                           "PropModel",
                           "PropSlot",
                           "PropState",
                           "Resume",
                           "RewardModel",
                           "SigninModel",
                           "SourceType",
                           "StateModel",
                           "StoreModel",
                           "TableSlot",
                           "TaskModel",
                           "TaskType",
                           "TechnologyModel",
                           "TechnologyType",
                           "TriggerValue`1[AvatarData+State]",
                           "TriggerValue`1[BigInteger]",
                           "TriggerValue`1[PropState]",
                           "TriggerValue`1[System.Boolean]",
                           "TriggerValue`1[System.DateTime]",
                           "TriggerValue`1[System.Double]",
                           "TriggerValue`1[System.Int32]",
                           "TriggerValue`1[System.Int64]",
                           "TriggerValue`1[System.Single]",
                           "VersionModel",
                       }));
    for (const std::string& name : names) {
        EXPECT_TRUE(IsDotNetTypeName(name)) << name;
    }
}

/// As a .NET writer names a generic class when nobody tells it otherwise: each argument with its assembly.
std::string AsDotNetNamesIt(std::string name) {
    const std::size_t open = name.find("`1[");
    if (open == std::string::npos) {
        return name;
    }
    // For "TriggerValue`1[System.Int64]", open is 12 and the size is 28. The argument starts at
    // 15, past the three characters of "`1[", and is 28 - 12 - 4 = 12 long, which leaves out the
    // closing bracket.
    const std::string argument = name.substr(open + 3, name.size() - open - 4);
    const std::string_view assembly =
        argument.starts_with("System.") ? "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
                                        : "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Keeping open + 2 characters retains the "`1" and drops the single bracket, which the double
    // ones replace.
    return fmt::format("{}[[{}, {}]]", name.substr(0, open + 2), argument, assembly);
}

TEST_F(SaveFormat, ASaveInWhichDotNetNamedTheArgumentsWithTheirAssembliesLoadsWithEveryValue) {
    // Starts from a save in this build's own names, because the respelling looks for the "`1["
    // form. The assertion after it proves that names were really changed; without it an unchanged
    // save would pass.
    const Nrbf::Graph save = Respelled(EarlierGameSavedNow(), AsDotNetNamesIt);
    ASSERT_THAT(ClassNames(save), Contains("TriggerValue`1[[System.Int64, mscorlib, Version=4.0.0.0, Culture=neutral, "
                                           "PublicKeyToken=b77a5c561934e089]]"));
    Load(Nrbf::Encode(Respelled(save, [](std::string name) {
        // The class's own assembly too, which some writers add.
        return name.find('`') != std::string::npos ? name + ", Assembly-CSharp" : name;
    })));
    EXPECT_FALSE(WasSetAside());
    // No entry under this key means that nothing had to be mended, so no value was lost on the
    // way.
    EXPECT_FALSE(Preferences::HasKey(GameSave::kMendedKey));
    ExpectTheEarlierGame();
}

// A name taken from the compiler would change with the compiler, and every save written before with it.
TEST_F(SaveFormat, EveryClassThatCanBeSavedNamesItselfForTheSave) {
    for (const engine::ClassType* type : engine::TypeRegistry::Current().All()) {
        // Going through the registry covers a new class as soon as it is registered. Types that
        // cannot be created or have no saved members are passed over.
        if (type->CanCreate() && !type->saved.empty()) {
            EXPECT_FALSE(type->savedName.empty()) << type->name;
            // An empty name has failed just above; the first half of the condition keeps it from
            // being reported twice.
            EXPECT_TRUE(type->savedName.empty() || IsDotNetTypeName(type->savedName)) << type->savedName;
        }
    }
}

TEST_F(SaveFormat, EmptyEntriesOfTheExtraSlotsAreReadWhicheverRecordHoldsThemAndFilledAgain) {
    Place(3);
    Nrbf::Graph save = CurrentSave();
    Nrbf::Node& game = InstanceOf(save, "GameModel");
    // The index is kept because the array's identity in the written bytes follows from it, as
    // index + 1.
    const auto extraSlots = static_cast<std::int32_t>(std::get<Nrbf::NodeId>(Member(game, "viptableSlots")).index);
    std::vector<Nrbf::Value>& entries = save.nodes[extraSlots].values;
    ASSERT_EQ(entries.size(), 3);
    entries[0] = entries[1] = Nrbf::Value();
    // A null outside the array as well, which the start must also fill again.
    Member(game, "LaunchPlatform") = Nrbf::Value();
    const std::string written = Nrbf::Encode(save);

    // The array's record, its identity and length, and then its first two entries.
    std::string head = "\x10";
    const std::int32_t id = extraSlots + 1;
    const std::int32_t length = 3;
    // NRBF integers are little-endian, so copying the raw memory matches the file on a
    // little-endian machine.
    head.append(reinterpret_cast<const char*>(&id), sizeof id).append(reinterpret_cast<const char*>(&length), 4);
    const std::size_t at = written.find(head + "\x0a\x0a");
    ASSERT_NE(at, std::string::npos);
    // Three ways in which the format writes two nulls in a row: two single records, one record
    // with its count in a byte, and one with its count in four bytes. The last contains zero
    // bytes, so its length is given; otherwise the string would end at the first of them.
    const std::map<std::string, std::string> nullRecords = {{"ObjectNull", "\x0a\x0a"},
                                                            {"ObjectNullMultiple256", "\x0d\x02"},
                                                            {"ObjectNullMultiple", {"\x0e\x02\0\0\0", 5}}};
    for (const auto& [record, nulls] : nullRecords) {
        SCOPED_TRACE(record);
        // Swaps just the two null bytes behind the head. The new form may be longer, which does
        // not disturb the rest, since objects refer to each other by identity and not by offset.
        Load(std::string(written).replace(at + head.size(), 2, nulls));
        EXPECT_FALSE(WasSetAside());
        EXPECT_EQ(Table(), "3");
        ASSERT_THAT(Game().extraTableSlots, Each(NotNull()));
        std::vector<int> positions;
        for (const auto& slot : Game().extraTableSlots) {
            EXPECT_TRUE(slot->isExtra);
            // With n normal slots and one extra slot kept, the first new slot is numbered n + 1
            // and the second n + 2; less n, that makes 1 and 2.
            positions.push_back(slot->pos - static_cast<int>(Game().normaltableSlots.size()));
        }
        // Each slot made afresh is numbered by the slots on the table as it is made; the kept one keeps its number.
        EXPECT_THAT(positions, ElementsAre(1, 2, 2));
        EXPECT_TRUE(Game().LaunchPlatform);
        Preferences::DeleteKey(GameSave::kKey);
    }
}

TEST_F(SaveFormat, ASnackStoredUnderAnotherKeyThanItsOwnIdentityIsKnownByTheKey) {
    Place(2);
    Nrbf::Graph save = CurrentSave();
    const Nrbf::NodeId guid = std::get<Nrbf::NodeId>(Member(InstanceOf(save, "Element"), "guid"));
    const Nrbf::NodeId text = std::get<Nrbf::NodeId>(Member(save.nodes[guid.index], "text"));
    // A valid identity, but not the one the snack is stored under. The key must win, because slots
    // find their snack by identity and the lookup at the end would otherwise fail.
    save.nodes[text.index].text = Guid::New().ToString();
    Load(Nrbf::Encode(save));
    ASSERT_EQ(Table(), "2");
    const auto& [key, element] = *Game().tableElements.begin();
    EXPECT_EQ(element->guid, key);
    EXPECT_TRUE(Game().FindTableSlotByElement(*element));
}

/// The empty identity, or one that does not read, as the key of a snack whose own identity may be free, empty or taken.
TEST_F(SaveFormat, ASnackUnderTheKeyOfAnEmptySlotKeepsItsOwnIdentityOrGetsAFreshOne) {
    struct Case {
        std::string_view name;
        std::string key;
        // Empty when the snack's own identity is left alone; otherwise it gives the text to write
        // there, given the other snack's identity.
        std::function<std::string(const Guid& other)> own;
    };
    // In the first case the snack's own identity is readable and free, so it comes back under that
    // one. In the other two it is empty or belongs to the other snack, so a fresh one must be
    // made; two snacks cannot share a key.
    const std::vector<Case> cases = {
        {"its own", Guid().ToString(), {}},
        {"empty", "0f1e2d3c-\xff", [](const Guid&) { return Guid().ToString(); }},
        {"taken", Guid().ToString(), [](const Guid& other) { return other.ToString(); }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        // The cases share one running game, so what the last one placed has to go. Slots hold an
        // identity of their own and are emptied separately from the map.
        Game().tableElements.clear();
        for (const auto& slot : Game().tableSlots()) {
            slot->SetElement(nullptr);
        }
        const Guid first = Place(2).guid;
        const Guid other = Place(3).guid;
        Nrbf::Graph save = CurrentSave();
        Nrbf::Node& map = Node(save, Member(InstanceOf(save, "GameModel"), "tableElements"));
        const std::vector<Nrbf::Value>& keys = Node(save, Member(map, "keys")).values;
        // Keys and values are parallel arrays, so one index serves both. It is looked up by text,
        // because the entries need not stand in the order of placing; at() below throws if the
        // text was not found.
        const std::size_t index =
            std::ranges::find_if(keys, [&](const Nrbf::Value& key) { return TextOf(save, key) == first.ToString(); }) -
            keys.begin();
        TextOf(save, keys.at(index)) = spoilt.key;
        if (spoilt.own) {
            TextOf(save, Member(Node(save, Node(save, Member(map, "values")).values.at(index)), "guid")) =
                spoilt.own(other);
        }
        const std::string stored = Zanvo::ByteExtension::ToBase64String(Nrbf::Encode(save));
        Load(Nrbf::Encode(save));
        EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
        Guid known;
        // The first pass looks at the mended game, the next two at what was saved from it. A fresh
        // identity is noted in the first pass and must be the same later, which shows that it was
        // saved and not made anew at each start.
        for (int start = 0; start < 3; ++start) {
            ASSERT_EQ(Game().tableElements.size(), 2);
            ASSERT_TRUE(Game().tableElements.contains(other));
            EXPECT_FALSE(Game().tableElements.contains(Guid()));
            for (const auto& [key, element] : Game().tableElements) {
                EXPECT_EQ(element->guid, key);
                if (key != other) {
                    known = start == 0 ? key : known;
                    EXPECT_EQ(key, spoilt.own ? known : first);
                    EXPECT_EQ(element->Level(), 2);
                }
            }
            EXPECT_EQ(Table(), "2 3");
            RunSeconds(1);
            SaveAndReload();
        }
        Preferences::DeleteKey(GameSave::kMendedKey);
    }
}

TEST_F(SaveFormat, ASnackBroughtIntoRangeTakesTheHighestLevelReachedAndItsUnlocksWithIt) {
    // The level is beyond the table and is saved as it is; the next start is what brings it down.
    Place(2).SetLevel(999);
    GameSave::Instance().SaveData();
    const std::string stored = Preferences::GetString(GameSave::kKey);
    RestartEngine();
    StartRules();
    EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
    const int last = LastElementLevel();
    EXPECT_EQ(Table(), std::to_string(last));
    EXPECT_EQ(Game().MaxElementLevel, last);
    for (const UnlockType type : EnumValues<UnlockType>()) {
        const UnLockData& feature = UnLockController::Ins().GetInfo(type);
        if (feature.Condition() == UnLockData::Measure::ElementLevel) {
            // Unlocks must follow the level after it was brought down: a feature that asks for
            // more than the last level stays locked, even if 999 would have met it.
            EXPECT_EQ(feature.IsUnlock, feature.Value() <= last) << feature.Value();
        }
    }
    // Two snacks of the highest level now stand together, and the game must run on with them.
    Place(last);
    RunSeconds(5);
}

/// A null where the save should hold a value, as a damaged save or another writer may leave it.
TEST_F(SaveFormat, ANullInPlaceOfAValueIsSaidOnceAndTheStoredGameIsKeptBesideTheRest) {
    struct Case {
        // The text that exactly one log line must contain after the damaged load.
        std::string_view member;
        std::function<void(Nrbf::Graph&)> spoil;
        std::function<void()> expect;
    };
    const std::vector<Case> cases = {
        {"GameModel.tableElements",
         [](Nrbf::Graph& save) { Member(InstanceOf(save, "GameModel"), "tableElements") = {}; },
         [] { EXPECT_TRUE(Game().tableElements.empty()); }},
        {"StateModel.Diamond", [](Nrbf::Graph& save) { Member(InstanceOf(save, "StateModel"), "Diamond") = {}; },
         [] { EXPECT_EQ(Diamonds(), 0); }},
        {"PropModel.slots", [](Nrbf::Graph& save) { Member(InstanceOf(save, "PropModel"), "slots") = {}; },
         [] {
             // The right count is not enough; the last slot must also be reachable through the
             // controller.
             EXPECT_EQ(GetModel<PropModel>().slots.size(), PropController::kSlotCount);
             EXPECT_TRUE(PropController::Ins().GetSlot(PropController::kSlotCount - 1));
         }},
        {"GameModel.tableElements",
         [](Nrbf::Graph& save) {
             const Nrbf::Node& map =
                 save.nodes.at(std::get<Nrbf::NodeId>(Member(InstanceOf(save, "GameModel"), "tableElements")).index);
             // The map keeps its keys at 0 and its values at 1. Clearing the first of the values
             // loses one snack, so four of the five remain.
             save.nodes.at(std::get<Nrbf::NodeId>(map.values.at(1)).index).values.at(0) = {};
         },
         [] { EXPECT_EQ(Game().tableElements.size(), 4); }},
        // A text that does not read as the value it holds, as one damaged byte leaves it, is lost like a null.
        {"Element.guid",
         [](Nrbf::Graph& save) { TextOf(save, Member(InstanceOf(save, "Element"), "guid")).replace(3, 1, "\xff"); },
         [] {
             // No snack is lost here: the key still holds the identity, and the snack gets it back
             // from there.
             EXPECT_EQ(Game().tableElements.size(), 5);
             for (const auto& [key, element] : Game().tableElements) {
                 EXPECT_EQ(element->guid, key);
                 EXPECT_TRUE(Game().FindTableSlotByElement(*element));
             }
         }},
        {"StateModel.TotleMoney",
         [](Nrbf::Graph& save) {
             // The literal is split because a hex escape takes in every hex digit that follows, so
             // "\xff720" would be read as one character.
             TextOf(save, Member(Node(save, Member(InstanceOf(save, "StateModel"), "TotleMoney")), "Value")) =
                 "35\xff"
                 "720";
         },
         [] { EXPECT_EQ(State().TotleMoney.Value(), 0); }},
    };
    // Made once, since it loads a whole game; each case then spoils its own copy.
    const Nrbf::Graph whole = EarlierGameSavedNow();
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.member);
        Nrbf::Graph save = whole;
        spoilt.spoil(save);
        const std::string stored = Zanvo::ByteExtension::ToBase64String(Nrbf::Encode(save));
        // An optional, so that emplace can end one recording and begin another: the first covers
        // the damaged load, the second the start after it.
        std::optional<LogRecorder> log(std::in_place);
        Load(Nrbf::Encode(save));
        spoilt.expect();
        EXPECT_EQ(GetModel<LevelModel>().level, 5);
        EXPECT_EQ(LinesNaming(*log, spoilt.member), 1);
        // One bad member must not make the whole save count as unreadable.
        EXPECT_FALSE(WasSetAside());
        EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
        RunSeconds(3);
        log.emplace();
        SaveAndReload();
        EXPECT_EQ(LinesNaming(*log, spoilt.member), 0);
        // The second start reads a save that is already mended. It must say nothing more, and must
        // not replace the kept text with that newer save.
        EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
        Preferences::DeleteKey(GameSave::kMendedKey);
    }
}

/// A save that lost the places where snacks and equipment stand, whole or one by one, gets them back as the game has
/// won them, with everything in a place again, and keeps them from then on.
TEST_F(SaveFormat, PlacesThatASaveLostAreMadeAgainWithWhatStoodInThem) {
    State().Level = 2;
    for (int level = 1; level <= 7; ++level) {
        Place(level, level == 6 ? Element::State::Selling : Element::State::Idle);
    }
    Game().AddShelfSlot();
    // The snacks were placed in order, so index 5 is the one of level 6, which is selling. It then
    // stands on the table and on the shelf at once.
    const Guid onSale = Game().tableSlots()[5]->elementId;
    Game().FindEmptyShelfSlot()->SetElement(Game().GetElementOnTable(onSale));
    const int weapon = PropController::Ins().GetProps(PropKind::Weapon).at(0)->id;
    PropController::Ins().Install(*PropController::Ins().GetProp(weapon), 1);
    // Checks the layout before anything is lost, so that a wrong start is not blamed on the loads.
    ASSERT_EQ(Table(), "1 2 3 4 5 6 7");
    const std::string whole = SerializeManager::SerializeToBytes(ModelManager::Instance()).value();

    const auto lost = [](std::string_view model, std::string_view member) {
        return [=](Nrbf::Graph& save) { Member(InstanceOf(save, model), member) = {}; };
    };
    const auto mended = [&](std::string_view table, std::size_t normalSlots) {
        return [=] {
            EXPECT_EQ(Table(), table);
            // Losing the whole list gives nine normal slots, 6 + 3, and the level 7 snack stands
            // in the first extra slot behind three empty ones. Losing one entry, or another list,
            // leaves six.
            EXPECT_EQ(Game().normaltableSlots.size(), normalSlots);
            EXPECT_EQ(Game().tableElements.size(), 7);
            EXPECT_TRUE(Game().queue.empty());
            EXPECT_THAT(Game().extraTableSlots, ElementsAre(NotNull(), NotNull(), NotNull()));
            const engine::Ref<Element> shelved = Game().GetElementOnTable(onSale);
            // A failed assertion leaves just this lambda; it is needed because the pointer is
            // dereferenced next.
            ASSERT_TRUE(shelved);
            EXPECT_TRUE(Game().FindShelfSlotByElement(*shelved));
            EXPECT_EQ(shelved->state(), Element::State::Selling);
            // The equipment slot and the weapon's own mark must agree, also when the slots were
            // the part that was lost.
            EXPECT_TRUE(PropController::Ins().IsPropUes(weapon));
            EXPECT_TRUE(PropController::Ins().GetProp(weapon)->isUse);
        };
    };
    struct Case {
        std::string_view member;
        std::function<void(Nrbf::Graph&)> spoil;
        std::function<void()> expect;
    };
    // Six slots to start with, and one each for the snacks of level 3, 5 and 7.
    const std::vector<Case> cases = {
        {"GameModel.normaltableSlots", lost("GameModel", "normaltableSlots"), mended("1 2 3 4 5 6 . . . 7", 9)},
        {"GameModel.normaltableSlots",
         [](Nrbf::Graph& save) {
             // Takes away one place alone, the one where the level 2 snack stands.
             save.nodes.at(std::get<Nrbf::NodeId>(Member(InstanceOf(save, "GameModel"), "normaltableSlots")).index)
                 .values.at(1) = {};
         },
         mended("1 2 3 4 5 6 7", 6)},
        {"GameModel.viptableSlots", lost("GameModel", "viptableSlots"), mended("1 2 3 4 5 6 7", 6)},
        {"GameModel.shelfes", lost("GameModel", "shelfes"), mended("1 2 3 4 5 6 7", 6)},
        {"PropModel.slots", lost("PropModel", "slots"), mended("1 2 3 4 5 6 7", 6)},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.member);
        // Decoded anew for each case, so that no case sees another's damage.
        Nrbf::Graph save = Nrbf::Decode(whole);
        spoilt.spoil(save);
        const std::string stored = Zanvo::ByteExtension::ToBase64String(Nrbf::Encode(save));
        std::optional<LogRecorder> log(std::in_place);
        Load(Nrbf::Encode(save));
        EXPECT_EQ(LinesNaming(*log, spoilt.member), 1);
        EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
        spoilt.expect();
        // Two more starts from the mended save: nothing may be reported again, and the places must
        // neither move nor grow in number.
        for (int start = 0; start < 2; ++start) {
            RunSeconds(1);
            log.emplace();
            SaveAndReload();
            EXPECT_EQ(LinesNaming(*log, "The saved"), 0);
            spoilt.expect();
        }
        Preferences::DeleteKey(GameSave::kMendedKey);
    }
}

TEST_F(SaveFormat, ValuesThatTheTablesLackAreBroughtIntoRangeOnceEachWithAWarning) {
    struct Case {
        std::string_view field;
        std::function<void()> spoil;
        // Asked after the mending start and again after a further one. A store level of -1 must
        // have become 1, for example, a highest level of last + 1 must be last, and -500 gold must
        // be 0.
        std::function<bool()> isMended;
    };
    const int last = LastElementLevel();
    const std::vector<Case> cases = {
        {"StoreModel.StoreLevel", [] { GetModel<StoreModel>().StoreLevel = -1; },
         [] { return GetModel<StoreModel>().StoreLevel == 1; }},
        {"Element.Level", [&] { Place(2).SetLevel(last + 4); }, [&] { return Table() == std::to_string(last); }},
        {"GameModel.MaxElementLevel", [&] { Game().MaxElementLevel = last + 1; },
         [&] { return Game().MaxElementLevel == last; }},
        {"GameModel.NowTankLevel", [] { Game().NowTankLevel = 1000; }, [&] { return Game().NowTankLevel == last; }},
        {"LevelModel.GameLevel", [] { GetModel<LevelModel>().level = -3; },
         [] { return GetModel<LevelModel>().level == 1; }},
        {"AvatarModel.currentAvatars", [] { GetModel<AvatarModel>().currentAvatars[AvatarType::Table] = 77; },
         [] { return GetModel<AvatarModel>().currentAvatars[AvatarType::Table] == AvatarData::kDefaultNumber; }},
        {"StateModel.CurrentMoney", [] { SetGold(-500); }, [] { return Gold() == 0; }},
        {"StateModel.Diamond", [] { State().Diamond = -20; }, [] { return Diamonds() == 0; }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.field);
        // A snack left by one case, such as the one set to last + 4, would otherwise stand on the
        // table in the next.
        Game().tableElements.clear();
        for (const auto& slot : Game().tableSlots()) {
            slot->SetElement(nullptr);
        }
        // The value is spoilt in the running game and saved by it, so the bytes are well formed
        // and just the value is out of range.
        spoilt.spoil();
        GameSave::Instance().SaveData();
        const std::string stored = Preferences::GetString(GameSave::kKey);
        RestartEngine();
        // Recording begins after the restart and before the rules start, so lines from spoiling
        // and saving are not counted.
        const LogRecorder log;
        StartRules();
        EXPECT_TRUE(spoilt.isMended());
        EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
        EXPECT_EQ(std::ranges::count_if(
                      log.lines, [&](const std::string& line) { return line.find(spoilt.field) != std::string::npos; }),
                  1);
        // Playing on, saving and starting again must not bring the bad value back.
        RunSeconds(3);
        SaveAndReload();
        EXPECT_TRUE(spoilt.isMended());
        Preferences::DeleteKey(GameSave::kMendedKey);
    }
}

}  // namespace
}  // namespace fendrake
