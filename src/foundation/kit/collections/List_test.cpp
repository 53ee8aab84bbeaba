/*
 * Checks the list through its public methods and, via InternalData, the spare cells behind Count.
 * FailureOf turns a call into a Failure of error kind, text and parameter name, so errors compare
 * as plain values. Several tests depend on the exact capacity that one-by-one Adds produce, and in
 * the error table the order of the rows matters.
 */
#include "foundation/kit/collections/List.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <forward_list>
#include <string>
#include <vector>

#include "support/foundation/kit/collections/CollectionsTestSupport.h"

namespace List_test {

namespace gen = Common::Collections::Generic;
using collectionstest::Failure;
using collectionstest::FailureOf;
using TextList = gen::List<std::string>;

// Adds one item at a time, so the capacity follows the growth rule: three items leave 4 cells and
// five leave 8. Tests that look at spare cells rely on this.
TextList KitListOf(std::initializer_list<const char*> items) {
    TextList l;
    for (const char* s : items) l.Add(s);
    return l;
}

// Shows the elements below Count only; checks on freed cells have to go through InternalData.
std::vector<std::string> KitListItems(const TextList& l) { return l.ToArray(); }

TEST(KitListStorageTest, GrowthAndCapacity) {
    struct Case {
        // An initial of -1 selects the default constructor; other values are passed as the
        // capacity. Seventeen Adds pass through 4, 8 and 16 to reach 32, while a start of 5
        // doubles to 10 on the sixth Add.
        std::int32_t initial, adds, capacity;
    } cases[] = {{-1, 0, 0}, {-1, 1, 4}, {-1, 4, 4}, {-1, 5, 8}, {-1, 17, 32}, {5, 5, 5}, {5, 6, 10}, {0, 1, 4}};
    for (const auto& c : cases) {
        gen::List<std::int32_t> l = c.initial < 0 ? gen::List<std::int32_t>() : gen::List<std::int32_t>(c.initial);
        for (std::int32_t i = 0; i < c.adds; ++i) l.Add(i);
        EXPECT_EQ(l.Capacity(), c.capacity) << c.initial << " + " << c.adds;
        // Pins the rule that the storage's length is the capacity, not merely what the vector has
        // reserved.
        EXPECT_EQ(static_cast<std::int32_t>(l.InternalData().size()), c.capacity);
        EXPECT_EQ(l.Count(), c.adds);
    }

    gen::List<std::int32_t> l;
    for (std::int32_t i = 0; i < 5; ++i) l.Add(i);
    // Five Adds left 8 cells, so this really shrinks the storage before the next step enlarges it
    // to 9.
    l.TrimExcess();
    EXPECT_EQ(l.Capacity(), 5);
    l.Capacity(9);
    EXPECT_EQ(l.Capacity(), 9);
    // The last element has survived two reallocations, one down and one up.
    EXPECT_EQ(l.Item(4), 4);
    // Count is 5, so a capacity of 4 would cut off an element. This error carries an empty
    // parameter name.
    EXPECT_EQ(FailureOf([&] { l.Capacity(4); }), (Failure{"ArgumentRange", collectionstest::kRangeText, ""}));
    EXPECT_EQ(FailureOf([] { gen::List<std::int32_t> bad(-1); }).param, "capacity");

    // An adopted storage is the list's own, cells past the count included.
    gen::List<std::int32_t> adopted(std::vector<std::int32_t>{7, 8, 9}, 2);
    EXPECT_EQ(adopted.Count(), 2);
    EXPECT_EQ(adopted.Capacity(), 3);
    // Reads past Count on purpose: the 9 shows that adopting a vector does not reset its spare
    // cells.
    EXPECT_EQ(adopted.InternalData()[2], 9);
    EXPECT_EQ(FailureOf([] { gen::List<std::int32_t> bad(std::vector<std::int32_t>{1}, 2); }).param, "size");
}

TEST(KitListChangeTest, RemovalsClearTheFreedCells) {
    TextList l = KitListOf({"A", "B", "C"});
    l.RemoveAt(0);
    EXPECT_EQ(KitListItems(l), (std::vector<std::string>{"B", "C"}));
    // B and C moved down to cells 0 and 1, so cell 2 would still hold a leftover if the removal
    // did not clear it.
    EXPECT_EQ(l.InternalData()[2], "");

    TextList r = KitListOf({"A", "B", "C", "D", "C"});
    std::int32_t calls = 0;
    EXPECT_EQ(r.RemoveAll([&](const std::string& s) {
        ++calls;
        return s == "B" || s == "C";
    }),
              3);
    // Five calls for five elements: the first match, B, ends one loop and must not be tested again
    // by the next.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(KitListItems(r), (std::vector<std::string>{"A", "D"}));
    // Cells 2 and 4 are the first and last of the three that the removal freed.
    EXPECT_EQ(r.InternalData()[2], "");
    EXPECT_EQ(r.InternalData()[4], "");
    // Covers the early return taken when nothing matches.
    EXPECT_EQ(r.RemoveAll([](const std::string&) { return false; }), 0);

    TextList range = KitListOf({"a", "b", "c", "d", "e"});
    range.RemoveRange(1, 2);
    EXPECT_EQ(KitListItems(range), (std::vector<std::string>{"a", "d", "e"}));
    // Count went from 5 to 3, so cell 3 is the first one freed.
    EXPECT_EQ(range.InternalData()[3], "");
    EXPECT_TRUE(range.Remove("d"));
    EXPECT_FALSE(range.Remove("zz"));
    EXPECT_EQ(KitListItems(range), (std::vector<std::string>{"a", "e"}));

    range.Clear();
    EXPECT_EQ(range.Count(), 0);
    // Walks all 8 cells of the storage, not just the two that were still in use before Clear.
    for (const auto& cell : range.InternalData()) EXPECT_EQ(cell, "");
}

TEST(KitListChangeTest, InsertsAndRanges) {
    TextList l = KitListOf({"a", "b"});
    // Index Count is a valid insert position and appends.
    l.Insert(l.Count(), "c");
    l.Insert(0, "z");
    EXPECT_EQ(KitListItems(l), (std::vector<std::string>{"z", "a", "b", "c"}));
    // Position 1 splits the list while it is also the source; the expected result holds all four
    // original elements between z and a, which requires copying them before the shift.
    l.InsertRange(1, &l);  // a list inserted into itself
    EXPECT_EQ(KitListItems(l), (std::vector<std::string>{"z", "z", "a", "b", "c", "a", "b", "c"}));
    // Eight is Count at this point, so this appends, and the vector takes the sized path.
    l.InsertRange(8, std::vector<std::string>{"x", "y"});
    // A forward_list does not know its size, which sends the call below down the
    // element-by-element path.
    const std::forward_list<std::string> unsized{"p"};
    l.InsertRange(0, unsized);
    EXPECT_EQ(KitListItems(l), (std::vector<std::string>{"p", "z", "z", "a", "b", "c", "a", "b", "c", "x", "y"}));
    // Turns p z z into z z p, so checking both ends of the range is enough to see the swap.
    l.Reverse(0, 3);
    EXPECT_EQ(l.Item(0), "z");
    EXPECT_EQ(l.Item(2), "p");

    TextList six = KitListOf({"0", "1", "2", "3", "4", "5"});
    EXPECT_EQ(KitListItems(six.GetRange(2, 4)), (std::vector<std::string>{"2", "3", "4", "5"}));
    // A sublist gets exactly the cells it needs, not the growth rule's rounding.
    EXPECT_EQ(six.GetRange(2, 4).Capacity(), 4);
    std::vector<std::string> out(3);
    // Copies elements 4 and 5 into cells 1 and 2; the empty text expected in cell 0 shows that
    // cells before the start are left alone.
    six.CopyTo(4, out, 1, 2);
    EXPECT_EQ(out, (std::vector<std::string>{"", "4", "5"}));
}

TEST(KitListFailureTest, ErrorTable) {
    // All rows but one share this list and count on its having six elements, which makes 6 the
    // first index without an element and 7 the first invalid insert position.
    TextList six = KitListOf({"0", "1", "2", "3", "4", "5"});
    const std::string range = collectionstest::kRangeText;
    // Two cells for six elements, so CopyTo has to refuse it.
    std::vector<std::string> small(2);
    struct Case {
        const char* name;
        std::function<void()> call;
        // The kind "none" stands for a call that throws nothing. The only such row inserts a
        // seventh element and has to stay last: placed earlier, it would make Item(6) and
        // Insert(7) valid.
        Failure expected;
    } cases[] = {
        {"Item at Count", [&] { six.Item(6); }, {"ArgumentRange", range, "index"}},
        {"Item negative", [&] { six.Item(-1); }, {"ArgumentRange", range, "index"}},
        {"SetItem at Count", [&] { six.SetItem(6, "x"); }, {"ArgumentRange", range, "index"}},
        {"Insert past Count", [&] { six.Insert(7, "x"); }, {"ArgumentRange", range, "index"}},
        {"RemoveAt Count", [&] { six.RemoveAt(6); }, {"ArgumentRange", range, "index"}},
        {"IndexOf range", [&] { six.IndexOf("x", 2, 5); },
         {"ArgumentRange", range, "index and count exceed length of list"}},
        {"IndexOf count", [&] { six.IndexOf("x", 0, -1); }, {"ArgumentRange", range, "count"}},
        {"IndexOf start", [&] { six.IndexOf("x", 7); }, {"ArgumentRange", range, "index"}},
        {"GetRange", [&] { six.GetRange(2, 5); }, {"Argument", "index and count exceed length of list", ""}},
        {"RemoveRange index", [&] { six.RemoveRange(-1, 1); }, {"ArgumentRange", range, "index"}},
        {"Reverse count", [&] { six.Reverse(0, -1); }, {"ArgumentRange", range, "count"}},
        {"LastIndexOf cound", [&] { six.LastIndexOf("x", 5, 7); }, {"ArgumentRange", "count is too large", "cound"}},
        {"LastIndexOf index", [&] { six.LastIndexOf("x", -1, 0); }, {"ArgumentRange", "index is negative", "index"}},
        {"LastIndexOf count", [&] { six.LastIndexOf("x", 1, -1); }, {"ArgumentRange", "count is negative", "count"}},
        {"LastIndexOf start", [&] { six.LastIndexOf("x", 7); }, {"ArgumentRange", range, "index"}},
        {"Sort comparison", [&] { six.Sort([](const std::string&, const std::string&) { return 0; }); },
         {"NotImplemented", "The method or operation is not implemented.", ""}},
        {"Sort comparison empty",
         [] { TextList().Sort([](const std::string&, const std::string&) { return 0; }); },
         {"NotImplemented", "The method or operation is not implemented.", ""}},
        {"missing match", [&] { six.Find(std::function<bool(const std::string&)>()); },
         {"ArgumentNull", collectionstest::kNullText, "match"}},
        {"missing action", [&] { six.ForEach(std::function<void(const std::string&)>()); },
         {"ArgumentNull", collectionstest::kNullText, "action"}},
        {"missing converter", [&] { six.ConvertAll(std::function<int(const std::string&)>()); },
         {"ArgumentNull", collectionstest::kNullText, "converter"}},
        {"missing collection", [&] { six.InsertRange(0, static_cast<const TextList*>(nullptr)); },
         {"ArgumentNull", collectionstest::kNullText, "collection"}},
        {"CopyTo short", [&] { six.CopyTo(small); }, {"Argument", "Destination array was not long enough.", ""}},
        {"FindLastIndex range", [&] { six.FindLastIndex(1, 3, [](const std::string&) { return true; }); },
         {"ArgumentRange", range, "index"}},
        {"Insert at Count", [&] { six.Insert(6, "6"); }, {"none", "", ""}},
    };
    // The row's name is printed on a mismatch, as the calls themselves are lambdas and say nothing
    // in the output.
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call), c.expected) << c.name;
    // Seven means that the last row alone added an element and that no failing call changed the
    // count.
    EXPECT_EQ(six.Count(), 7);
    EXPECT_EQ(six.Item(6), "6");
    // The refused CopyTo wrote nothing, not even the part that would have fitted.
    EXPECT_EQ(small, (std::vector<std::string>{"", ""}));
}

TEST(KitListSearchTest, BackwardSearchesStayBelowCount) {
    TextList empty;
    EXPECT_EQ(empty.LastIndexOf(""), -1);
    // Start 0 equals Count on an empty list and is accepted; the answer is a miss, not an error.
    EXPECT_EQ(empty.LastIndexOf("", 0), -1);
    EXPECT_EQ(empty.FindLastIndex([](const std::string&) { return true; }), -1);

    // Capacity 8, count 5: the cells at 5..7 hold the default value but are not part of the list.
    TextList l = KitListOf({"a", "b", "a", "c", "d"});
    // Stops the test at once if there are no spare cells, since the checks below would then prove
    // nothing.
    ASSERT_EQ(l.Capacity(), 8);
    // Equal to what the spare cells hold, so a search that strayed past Count would find it and
    // return 5 or more.
    const std::string def;
    EXPECT_EQ(l.LastIndexOf(def), -1);
    EXPECT_EQ(l.LastIndexOf(def, 5), -1);
    EXPECT_EQ(l.LastIndexOf(def, 7, 8), -1);
    // The window is 0 to 7; the search starts at element 4 and meets the later of the two a's at
    // 2.
    EXPECT_EQ(l.LastIndexOf("a", 7, 8), 2);
    // Four cells down from 7 end at 4, so the last element is just inside the window.
    EXPECT_EQ(l.LastIndexOf("d", 7, 4), 4);
    EXPECT_EQ(l.LastIndexOf("d", 7, 3), -1);  // the range 5..7 holds no element
    // Start 5 is Count, which this overload allows; the predicate would accept a spare cell if it
    // were shown one.
    EXPECT_EQ(l.FindLastIndex(5, [](const std::string& s) { return s.empty(); }), -1);

    // Holds each search as a callable, so the overloads with different arguments fit one table.
    // The windows are chosen to cut matches off: "a" from 4 over 2 cells covers 3 and 4 and misses
    // the one at 2.
    struct Case {
        std::function<std::int32_t()> search;
        std::int32_t expected;
    } cases[] = {
        {[&] { return l.IndexOf("a"); }, 0},
        {[&] { return l.IndexOf("a", 1); }, 2},
        {[&] { return l.IndexOf("a", 3, 2); }, -1},
        {[&] { return l.LastIndexOf("a"); }, 2},
        {[&] { return l.LastIndexOf("a", 1); }, 0},
        {[&] { return l.LastIndexOf("a", 4, 2); }, -1},
        {[&] { return l.FindIndex([](const std::string& s) { return s > "b"; }); }, 3},
        {[&] { return l.FindIndex(4, [](const std::string& s) { return s > "b"; }); }, 4},
        {[&] { return l.FindIndex(0, 3, [](const std::string& s) { return s > "b"; }); }, -1},
        {[&] { return l.FindLastIndex([](const std::string& s) { return s < "c"; }); }, 2},
        {[&] { return l.FindLastIndex(1, [](const std::string& s) { return s == "a"; }); }, 0},
        {[&] { return l.FindLastIndex(4, 2, [](const std::string& s) { return s == "a"; }); }, -1},
    };
    // The printed number is the position of the failing row, counted from 0.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].search(), cases[i].expected) << i;
    EXPECT_EQ(l.Find([](const std::string& s) { return s > "a"; }), "b");
    EXPECT_EQ(l.FindLast([](const std::string& s) { return s < "d"; }), "c");
    // Nothing matches, so Find returns a default string.
    EXPECT_EQ(l.Find([](const std::string& s) { return s == "q"; }), "");
    EXPECT_TRUE(l.Exists([](const std::string& s) { return s == "d"; }));
    EXPECT_TRUE(l.TrueForAll([](const std::string& s) { return s.size() == 1; }));
    // The predicate would reject anything, yet an empty list still gives true because it is never
    // called.
    EXPECT_TRUE(empty.TrueForAll([](const std::string&) { return false; }));
    EXPECT_TRUE(l.Contains("c"));
}

TEST(KitListSearchTest, FindAllAllocatesExactly) {
    gen::List<std::int32_t> l;
    // Forty elements need two 32-bit words of marks; 0 takes the first bit of the first word,
    // while 33 and 39 lie in the second.
    for (std::int32_t i = 0; i < 40; ++i) l.Add(i);
    std::int32_t calls = 0;
    const auto found = l.FindAll([&](std::int32_t v) {
        ++calls;
        return v == 0 || v == 33 || v == 39;
    });
    // The predicate runs during marking only; a second call while copying would push the counter
    // past 40.
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(found.ToArray(), (std::vector<std::int32_t>{0, 33, 39}));
    EXPECT_EQ(found.Capacity(), 3);
    // No match gives a storage of length 0, not DefaultCapacity.
    EXPECT_EQ(l.FindAll([](std::int32_t) { return false; }).Capacity(), 0);

    // Past 65536 elements the matches are appended as usual.
    gen::List<std::int32_t> big;
    // 70000 is above the 65536 limit, so FindAll takes its appending path.
    for (std::int32_t i = 0; i < 70000; ++i) big.Add(i);
    const auto odd = big.FindAll([](std::int32_t v) { return v % 7 == 0 && v > 69960; });
    EXPECT_EQ(odd.ToArray(), (std::vector<std::int32_t>{69965, 69972, 69979, 69986, 69993}));
    // Five matches appended one by one grow the result from 4 to 8 cells, which tells this path
    // from the exact allocation above.
    EXPECT_EQ(odd.Capacity(), 8);
}

TEST(KitListOrderTest, SortBinarySearchAndConvert) {
    struct KitListDescending final : gen::IComparer<std::int32_t> {
        // Reverses the order by swapping the operands. The subtraction cannot overflow with the
        // small values used here.
        std::int32_t Compare(const std::int32_t& x, const std::int32_t& y) const override { return y - x; }
    };
    gen::List<std::int32_t> l;
    for (std::int32_t v : {5, 3, 9, 1, 7}) l.Add(v);
    l.Sort();
    EXPECT_EQ(l.ToArray(), (std::vector<std::int32_t>{1, 3, 5, 7, 9}));
    EXPECT_EQ(l.BinarySearch(7), 3);
    // 4 would go in front of 5, which is at index 2.
    EXPECT_EQ(l.BinarySearch(4), ~2);
    // 10 is larger than all five elements, so its place is the end, index 5.
    EXPECT_EQ(l.BinarySearch(10), ~5);
    const KitListDescending down;
    l.Sort(&down);
    EXPECT_EQ(l.ToArray(), (std::vector<std::int32_t>{9, 7, 5, 3, 1}));
    // The list is now descending, so the search gets the same comparer that sorted it.
    EXPECT_EQ(l.BinarySearch(3, &down), 3);
    // Looks at 9 and 7 only; the 5 right behind them is outside the range, so the answer is where
    // it would go, index 2.
    EXPECT_EQ(l.BinarySearch(0, 2, 5, &down), ~2);
    // Sorts 7 5 3 in the middle and leaves the 9 and the 1 at the ends in place.
    l.Sort(1, 3, nullptr);
    EXPECT_EQ(l.ToArray(), (std::vector<std::int32_t>{9, 3, 5, 7, 1}));
    l.Reverse();
    EXPECT_EQ(l.ToArray(), (std::vector<std::int32_t>{1, 7, 5, 3, 9}));

    const auto texts = l.ConvertAll([](std::int32_t v) { return std::to_string(v * 2); });
    EXPECT_EQ(texts.ToArray(), (std::vector<std::string>{"2", "14", "10", "6", "18"}));
    // Five cells instead of 8: the result was sized from Count before the first Add.
    EXPECT_EQ(texts.Capacity(), 5);

    // ForEach reads Count again before each call, so elements added meanwhile are visited.
    std::int32_t visits = 0;
    l.ForEach([&](std::int32_t v) {
        ++visits;
        // 9 is the last of five elements, so 100 is added during what would have been the final
        // call, and it gets the sixth visit. Since 100 is not 9, the loop then ends.
        if (v == 9) l.Add(100);
    });
    EXPECT_EQ(visits, 6);
}

}  // namespace List_test
