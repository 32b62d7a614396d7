/*
 * Exercises the list, array, untyped list and dictionary helpers on small literal containers. The
 * cases fix what comes back when an element is missing, when an equal one occurs twice and when a
 * position is out of range, since these helpers variously return a default, return false or throw.
 * Tests that draw random values, create scene objects or convert untyped elements run on the
 * engine fixture, while the others need no set-up.
 */
#include "engine/scene/scene_object.h"
#include "framework/core/util/array_extension.h"
#include "framework/core/util/dictionary_extension.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using namespace IListExtension;
using testing::ElementsAre;
using ListDrawTest = EngineTest;

// A string serves as a list that is easy to write down.
using Letters = std::string;

TEST(ListExtension, MissingElementsReadAsTheDefault) {
    const Letters list = "abc";
    EXPECT_EQ(First(Letters()), '\0');
    EXPECT_EQ(Last(std::vector<Vec3>()), Vec3(0));
    // The expected text is built with an explicit length because it contains '\0', which would
    // otherwise end it at once. 'a' has no predecessor and 'x' is absent, so both read as '\0'.
    EXPECT_EQ((Letters{Before(list, 'a'), Before(list, 'b'), Before(list, 'x')}), Letters("\0a\0", 3));
    EXPECT_EQ((Letters{After(list, 'c'), After(list, 'b'), After(list, 'x')}), Letters("\0ca", 3));
    // A count beyond the size is cut to the size and a negative one gives an empty result. Last
    // walks backwards, so the final element comes first.
    EXPECT_THAT(First(list, 9), ElementsAre('a', 'b', 'c'));
    EXPECT_THAT(First(list, -1), ElementsAre());
    EXPECT_THAT(Last(list, 2), ElementsAre('c', 'b'));
}

TEST(ListExtension, GetAndRemoveTakesTheFirstEqualElement) {
    Letters list = "pqpr";
    // An int argument selects by position and a char by value. Position 2 holds 'p', but the first
    // equal element is the one removed, leaving "qpr"; removing position 2 itself would end in
    // "pq" instead of "qp".
    EXPECT_EQ(GetAndRemove(list, 2), 'p');
    EXPECT_EQ(GetAndRemove(list, 3), '\0');
    EXPECT_EQ(GetAndRemove(list, 'x'), '\0');
    EXPECT_EQ(GetAndRemove(list, 'r'), 'r');
    EXPECT_THROW(GetAndRemove(list, -1), std::out_of_range);
    EXPECT_EQ(list, "qp");
}

TEST_F(ListDrawTest, GetAndRemoveOfNoObjectRemovesNothing) {
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    const Ref<SceneObject> dead = SceneObject::Create("Dead");
    DestroyNow(dead);
    // The list holds a live, a destroyed and an empty reference. Neither the empty nor the
    // destroyed one can be taken out, so the size stays 3 until the live object is asked for.
    std::vector<Ref<SceneObject>> refs{kept, dead, Ref<SceneObject>()};
    EXPECT_FALSE(GetAndRemove(refs, Ref<SceneObject>()));
    EXPECT_FALSE(GetAndRemove(refs, dead));
    EXPECT_EQ(refs.size(), 3);
    EXPECT_EQ(GetAndRemove(refs, kept), kept);
    EXPECT_EQ(refs.size(), 2);

    std::vector<std::shared_ptr<int>> shared{nullptr, std::make_shared<int>(1)};
    // A null shared pointer is likewise treated as no object, and the stored null stays. A float
    // zero is an ordinary value, so one of the two zeros goes.
    EXPECT_EQ(GetAndRemove(shared, nullptr), nullptr);
    EXPECT_EQ(shared.size(), 2);
    std::vector<float> zeros{0, 0};
    EXPECT_EQ(GetAndRemove(zeros, 0.0f), 0);
    EXPECT_EQ(zeros.size(), 1);
}

TEST(ListExtension, Rearranging) {
    Letters list = "abacb";
    // Distinct also shortens the list itself, as the later moves start from "abc".
    EXPECT_EQ(Distinct(list), "abc");
    // Every call here must refuse and leave the order alone: 'b' at index 1 has no room for two
    // steps either way, 'x' is absent and a distance of 0 is no move.
    EXPECT_FALSE(MoveUp(list, 'b', 2) || MoveDown(list, 'b', 2) || MoveDown(list, 'x', 1) || MoveUp(list, 'c', 0));
    EXPECT_TRUE(MoveUp(list, 'c', 2));
    EXPECT_EQ(list, "cab");
    EXPECT_TRUE(MoveDown(list, 'c', 2));
    EXPECT_EQ(list, "abc");
}

TEST(ListExtension, RepeatsAtTheEndsCollapseUnlessTheyAreDefaults) {
    const auto trimmed = [](auto list, bool persistOne) {
        return RemoveEndRepeat(RemoveStartRepeat(list, persistOne), persistOne);
    };
    // With persistOne a run at either end shrinks to one element; without it the whole run goes,
    // so "xxbyyy" becomes "b". Ends that do not repeat stay, as in "axbx", and so do runs of '\0',
    // the default char.
    const std::tuple<Letters, bool, Letters> letters[] = {
        {"xxbyyy", true, "xby"}, {"xxbyyy", false, "b"}, {"axbx", false, "axbx"},
        {"xx", false, ""},       {"", false, ""},        {Letters("\0\0b\0\0", 5), false, Letters("\0\0b\0\0", 5)},
    };
    for (const auto& [list, persistOne, left] : letters) {
        EXPECT_EQ(trimmed(list, persistOne), left) << list;
    }
    // The same rule holds for ints: the pair of zeros stays while the pair of fours or fives is
    // trimmed.
    EXPECT_THAT(trimmed(std::vector{0, 0, 3, 4, 4}, false), ElementsAre(0, 0, 3));
    EXPECT_THAT(trimmed(std::vector{5, 5, 3, 0, 0}, true), ElementsAre(5, 3, 0, 0));
}

TEST(ListExtension, ToDictionaryRefusesTwinKeys) {
    const auto tens = [](int value) { return value / 10; };
    // The keys are 31 / 10 = 3 and 12 / 10 = 1. In the next call 11 and 12 both give 1, which
    // throws instead of keeping either.
    EXPECT_EQ(ToDictionary(std::vector{31, 12}, tens), (OrderedMap<int, int>{{3, 31}, {1, 12}}));
    EXPECT_THROW(ToDictionary(std::vector{11, 12}, tens), std::invalid_argument);
}

TEST_F(ListDrawTest, EveryOutcomeCanBeDrawn) {
    // Collects the distinct results of 100 rounds. If four outcomes are equally likely, one of
    // them stays unseen with a chance of about 0.75^100, so the exact set can be expected.
    const auto outcomes = [](const Letters& list, int count, bool allowRepeat) {
        std::set<Letters> seen;
        for (int round = 0; round < 100; ++round) {
            const std::vector<char> drawn = IListExtension::Random(list, count, allowRepeat);
            seen.emplace(drawn.begin(), drawn.end());
        }
        return seen;
    };
    EXPECT_THAT(outcomes("ab", 1, false), ElementsAre("a", "b"));
    // Without repeats equal elements count once, so three draws from "aab" yield just two letters.
    // With repeats allowed, asking for more than the list holds throws, as the last set of
    // outcomes shows.
    EXPECT_THAT(outcomes("aab", 3, false), ElementsAre("ab", "ba"));
    EXPECT_THAT(outcomes("ab", 2, true), ElementsAre("aa", "ab", "ba", "bb"));
    EXPECT_THROW(outcomes("ab", 3, true), std::runtime_error);
    EXPECT_EQ(IListExtension::Random(Letters("ab"), std::vector{1, 1}), 'a');
}

TEST(ListExtension, ExtremesPassOverNotANumber) {
    // The NaN entries stand on both sides of the 1 because a comparison with NaN is false, so a
    // plain running maximum could get stuck on a leading one.
    EXPECT_EQ(IListFloatExtension::Max(std::vector{NAN, 1.0f, NAN}), 1);
    // An empty list gives the starting value of a minimum search, which callers must not mistake
    // for an element.
    EXPECT_EQ(IListFloatExtension::Min({}), FLT_MAX);
}

TEST(ArrayExtension, SearchesAndSorts) {
    const auto odd = [](int value) { return value % 2 != 0; };
    std::array array{2, 3, 5, 4};
    EXPECT_EQ(ArrayExtension::First(array, odd), 3);
    EXPECT_EQ(ArrayExtension::Last(array, odd), 5);
    EXPECT_THAT(ArrayExtension::Find(array, odd), ElementsAre(3, 5));
    // A std::set iterates in ascending order, so the converter sees 1 and then 2.
    EXPECT_THAT(IEnumerableExtenssion::ToArray(std::set{2, 1}, odd), ElementsAre(true, false));
    // The comparer returns a signed difference, so right - left sorts descending into 5, 4, 3, 2.
    // Swapping positions 0 and 3 then gives 2, 4, 3, 5.
    ArrayExtension::Sort(array, [](int left, int right) { return right - left; });
    ArrayExtension::SwitchPos(array, 0, 3);
    EXPECT_THAT(array, ElementsAre(2, 4, 3, 5));
    EXPECT_THROW(ArrayExtension::Sort(array, nullptr), std::invalid_argument);
    EXPECT_THROW(ArrayExtension::SwitchPos(array, 0, 4), std::out_of_range);
}

TEST_F(ListDrawTest, UntypedListsConvertTheirElements) {
    // The second element is an empty any, which reads as the zero of the requested type. A filled
    // one must hold exactly that type: the int 7 is not converted to float.
    ArrayList list{7, std::any()};
    EXPECT_EQ(ArrayListExtension::First<int>(list), 7);
    EXPECT_EQ(ArrayListExtension::Last<int>(list), 0);
    EXPECT_THROW(ArrayListExtension::First<float>(list), std::bad_any_cast);
    EXPECT_EQ(ArrayListExtension::RandSort(list).size(), 2);
    EXPECT_FALSE(ArrayListExtension::Random({}).has_value());
}

// The body below runs once for each map type in Maps, so it may use only what both types support.
template <class Map>
class DictionaryTest : public EngineTest {};
using Maps = testing::Types<OrderedMap<std::string, int>, std::map<std::string, int>>;
TYPED_TEST_SUITE(DictionaryTest, Maps);

TYPED_TEST(DictionaryTest, OnlyReplacingCallsReplace) {
    namespace Dic = IDictionaryExtension;
    TypeParam dic;
    // The fallback is returned but not stored, which the next line relies on: Random still finds
    // an empty dictionary and gives 0.
    EXPECT_EQ(Dic::GetValue(dic, "a", 9), 9);
    EXPECT_EQ(Dic::Random(dic), 0);
    EXPECT_EQ(Dic::GetOrAdd(dic, "a", 1), 1);
    EXPECT_EQ(Dic::GetOrAdd(dic, "a", 2), 1);
    EXPECT_EQ(Dic::Random(dic), 1);
    EXPECT_FALSE(Dic::TryAdd(dic, "a", 3));
    EXPECT_THROW(Dic::Add(dic, {"a", 4}), std::invalid_argument);
    // The flag decides what happens to a key already present: false keeps a = 1 and just adds b,
    // true overwrites a with 5. The checks below start from a = 5, b = 6.
    EXPECT_EQ(Dic::AddRange(dic, TypeParam{{"a", 5}, {"b", 6}}, false), (TypeParam{{"a", 1}, {"b", 6}}));
    EXPECT_EQ(Dic::AddRange(dic, TypeParam{{"a", 5}}, true), (TypeParam{{"a", 5}, {"b", 6}}));

    // Find passes the whole entry to its predicate, whereas FindAll passes key and value
    // separately.
    EXPECT_EQ(Dic::Find(dic, [](const auto& entry) { return entry.second > 5; })->first, "b");
    EXPECT_EQ(Dic::FindAll(dic, [](const std::string&, int value) { return value < 6; }), (TypeParam{{"a", 5}}));
}

TEST(MultiKeyDictionary, OnlyIndexingCreates) {
    MultiKeyDictionary<int, char, float> table;
    table[1]['a'] = 2;
    EXPECT_TRUE(table.ContainsKey(1, 'a'));
    // Looking up the absent row 2 must not create it, so the size is still 1 afterwards.
    EXPECT_FALSE(table.ContainsKey(1, 'b') || table.ContainsKey(2, 'a'));
    EXPECT_EQ(table.size(), 1);
}

}  // namespace
}  // namespace Zanvo
