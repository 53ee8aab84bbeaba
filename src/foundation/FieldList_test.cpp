/*
 * Checks that one RECORD_FIELDS declaration yields members, accessors and a field list that agree
 * with each other. The loop macro is first tried alone, on arrays built at compile time. Two small
 * classes are then written through their setters and read back twice, once through the getters and
 * once through VisitFields, where Recorder notes names and options and LogForm prints values.
 */
#include "foundation/FieldList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/FieldLogForm.h"

namespace FieldList_test {

// The loop over field lines: one line, and many, each once and in order.
#define FIELD_LIST_TEST_NAME_(name, number) #name,
// A macro name met again while its own expansion is being rescanned is not expanded, so two names
// take turns: given (a, 1)(b, 2), A consumes the first group and leaves B in front of the second.
// __VA_OPT__ stops the chain when nothing is left.
#define FIELD_LIST_TEST_NAME_A(...) __VA_OPT__(FIELD_LIST_TEST_NAME_(__VA_ARGS__) FIELD_LIST_TEST_NAME_B)
#define FIELD_LIST_TEST_NAME_B(...) __VA_OPT__(FIELD_LIST_TEST_NAME_(__VA_ARGS__) FIELD_LIST_TEST_NAME_A)
const char* const kOne[] = {FIELD_SEQ_EACH(FIELD_LIST_TEST_NAME, (only, 1))};
const char* const kSeven[] = {FIELD_SEQ_EACH(FIELD_LIST_TEST_NAME, (a, 1)(b, 2)(c, 3)(d, 4)(e, 5)(f, 6)(g, 7))};
#undef FIELD_LIST_TEST_NAME_
#undef FIELD_LIST_TEST_NAME_A
#undef FIELD_LIST_TEST_NAME_B

TEST(FieldListTest, TheLoopVisitsEveryLineOnceInOrder) {
    ASSERT_EQ(std::size(kOne), 1u);
    EXPECT_STREQ(kOne[0], "only");
    ASSERT_EQ(std::size(kSeven), 7u);
    std::string joined;
    for (const char* name : kSeven) joined += name;
    EXPECT_EQ(joined, "abcdefg");
}

// The lines cover the three accessor shapes: by value, const reference, and a list with a mutable
// getter as well. Fields stays private here, so visitors get in through the FieldAccess friend.
class Sample {
    RECORD_FIELDS(
        (Int, std::int32_t, level, Level)
        (Id, std::int64_t, playerId, PlayerId)
        (String, std::string, token, Token, Secret)
        (List, std::vector<std::int32_t>, cards, Cards))
};

// Records each field call the record makes.
struct Recorder : FieldVisitor<Recorder> {
    // FieldVisitor tests this in a static_assert, so it has to be constexpr.
    static constexpr bool Accepts(FieldKind) { return true; }
    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T&) {
        seen.push_back(std::string(info.name) + (info.secret ? ":secret" : ""));
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>&) {
        seen.push_back(std::string(info.name) + "[]");
    }
    std::vector<std::string> seen;
};

TEST(FieldListTest, EachLineGivesAMemberItsAccessorsAndItsFieldEntry) {
    Sample s;
    EXPECT_EQ(s.Level(), 0);
    EXPECT_EQ(s.PlayerId(), 0);
    EXPECT_TRUE(s.Token().empty());
    EXPECT_TRUE(s.Cards().empty());

    static_assert(std::is_same_v<decltype(s.Level()), std::int32_t>);
    static_assert(std::is_same_v<decltype(std::as_const(s).Token()), const std::string&>);
    // On a non-const object the mutable overload wins, which is what lets push_back below change
    // the member itself.
    static_assert(std::is_same_v<decltype(s.Cards()), std::vector<std::int32_t>&>);
    s.Level(7);
    s.PlayerId(-9);
    s.Token("tok-1");
    s.Cards({1, 2});
    s.Cards().push_back(3);
    EXPECT_EQ(s.Level(), 7);
    EXPECT_EQ(s.PlayerId(), -9);
    EXPECT_EQ(s.Token(), "tok-1");
    EXPECT_EQ(s.Cards(), (std::vector<std::int32_t>{1, 2, 3}));

    Recorder r;
    VisitFields(s, r);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"level", "playerId", "token:secret", "cards[]"}));
    EXPECT_EQ(LogForm(s), "[level:7,playerId:-9,token:***,cards:{1,2,3}]");
}

// A key that is a C++ keyword travels under its own name; the member and its accessors keep theirs.
class KeywordKeyed {
    // The member's name would give the key "friend_"; the FieldName option replaces it before the
    // visitor sees the field.
    RECORD_FIELDS(
        (Int, std::int32_t, reason, Reason)
        (String, std::string, friend_, Friend, FieldName{"friend"}, Secret))
};

TEST(FieldListTest, AFieldNameOptionGivesTheKeyAMemberCannotCarry) {
    KeywordKeyed k;
    k.Reason(2);
    k.Friend("ann");
    EXPECT_EQ(k.Friend(), "ann");

    Recorder r;
    VisitFields(k, r);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"reason", "friend:secret"}));
    EXPECT_EQ(LogForm(k), "[reason:2,friend:***]");
}

}  // namespace FieldList_test
