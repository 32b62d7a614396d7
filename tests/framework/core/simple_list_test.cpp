/*
 * Pins the behaviour of an array-backed list whose storage is larger than its count. Some calls
 * forgive a bad position while the indexers throw, and searching and sorting have to stop at the
 * count, since spare slots may still hold old values. An untyped interface works on the same
 * elements through std::any and accepts only the element type. Enumerators are limited in number
 * and must be disposed of to be reused.
 */
#include "framework/core/util/simple_list.h"

#include "support/engine_test.h"

namespace Zanvo {
namespace {

using testing::ElementsAre;
using SimpleListTest = EngineTest;

TEST(SimpleList, IsLenientAboutPositions) {
    SimpleList<std::string> list;
    list.AddRange(std::array{"a", "c"});
    EXPECT_FALSE(list.Insert(-1, "x"));
    // Position 100 is pulled back to the end, giving a, c, a, and the second insert makes a, b, c,
    // a. RemoveAt(4) is past the last element and changes nothing.
    EXPECT_TRUE(list.Insert(100, "a") && list.Insert(1, "b"));
    list.RemoveAt(4);
    EXPECT_THAT(list.ToArray(), ElementsAre("a", "b", "c", "a"));
    EXPECT_EQ(list.LastIndexOf("a"), 3);
    EXPECT_EQ(list.LastIndexOf(""), -1);
    EXPECT_THROW(list[4], std::out_of_range);

    EXPECT_TRUE(list.Remove("a"));
    EXPECT_THAT(list.ToArray(), ElementsAre("b", "c", "a"));
    // Position 3 equals the count, so nothing can be removed and -1 comes back. From position 1
    // the result is the number removed.
    EXPECT_EQ(list.RemoveAllFrom(3), -1);
    EXPECT_EQ(list.RemoveAllFrom(1), 2);
    EXPECT_EQ(list.RemoveEnd(), "b");
    EXPECT_EQ(list.RemoveEnd(), "");
}

TEST(SimpleList, RemoveAtLeavesTheSpareSlotAsItWas) {
    SimpleList<std::string> list;
    list.AddRange(std::array{"a", "b"});
    list.RemoveAt(0);
    // Removing index 0 shifts "b" down but does not clear its old slot, so the raw storage shows
    // it twice. FindAll still returns it once because it respects the count.
    EXPECT_THAT(list.GetAllItems().first(3), ElementsAre("b", "b", ""));
    EXPECT_THAT(list.FindAll([](const std::string&) { return true; }).ToArray(), ElementsAre("b"));
    EXPECT_EQ(list.Find([](const std::string& item) { return item == "b"; }), "b");
}

TEST(SimpleList, TheUntypedIndexerConvertsItsValues) {
    SimpleList<int> list;
    list.AddRange(std::array{1, 2});
    list.SetAt(0, std::any(5));
    // An empty any stores the default of the element type, here 0, while a double throws even when
    // its value is whole.
    list.SetAt(1, std::any());
    EXPECT_THAT(list.ToArray(), ElementsAre(5, 0));
    EXPECT_EQ(std::any_cast<int>(list.GetAt(0)), 5);
    EXPECT_THROW(list.SetAt(0, std::any(5.0)), std::bad_any_cast);
    EXPECT_THROW(list.GetAt(2), std::out_of_range);
    EXPECT_THROW(list.SetAt(-1, std::any(1)), std::out_of_range);
    EXPECT_EQ(list[0], 5);
}

TEST(SimpleList, DoublesAndIgnoresItsSpareSlots) {
    SimpleList<int> list;
    list.AddRange(std::array{6, 5, 4, 3, 2, 1});
    // The list is its own source, so its elements have to be read correctly even if the storage is
    // replaced while growing.
    list.AddRange(list);
    EXPECT_EQ(list.Capacity(), 20);
    list.Sort([](int left, int right) { return left - right; });
    // Twelve elements in 20 places leave eight spare slots. If Sort or FindAll touched them, their
    // zeros would appear among the values below 3.
    EXPECT_THAT(list.FindAll([](int value) { return value < 3; }).ToArray(), ElementsAre(1, 1, 2, 2));
    // Add returns the index of the new element, which equals the former count.
    EXPECT_EQ(list.Add(std::any(7)), 12);
    EXPECT_FALSE(list.Contains(std::any(7.0)));
    EXPECT_THROW(list.Insert(0, std::any(7.0)), std::bad_any_cast);
}

TEST_F(SimpleListTest, OnlyFiveEnumeratorsMayBeOpen) {
    SimpleList<int> list(3);
    list.Add(4);
    std::array open{list.GetEnumerator(), list.GetEnumerator(), list.GetEnumerator(), list.GetEnumerator(),
                    list.GetEnumerator()};
    EXPECT_THROW(list.GetEnumerator(), std::out_of_range);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("use too much enumerators"));

    // Disposing of one enumerator frees its place, so the next request succeeds and starts before
    // the first element.
    open[2].Dispose();
    auto enumerator = list.GetEnumerator();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 4);
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_THROW(enumerator.UntypedCurrent(), std::logic_error);
}

}  // namespace
}  // namespace Zanvo
