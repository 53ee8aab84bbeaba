/*
 * Pins down how boxed values are typed, compared, hashed, printed and shared, and how the
 * containers built on them behave. A small set of local types drives the type tests: a base and a
 * derived class for references, a plain struct for values, and two enums with an equal number.
 * Many tests run a table of cases through the same checks, so a new case is usually just a new
 * row. The shared-text test also depends on the order of its steps: it checks single boxes, then
 * several threads, then a flood of distinct texts.
 */
#include "engine/runtime/Boxed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/DictionaryEntry.h"
#include "engine/runtime/EnumValue.h"
#include "engine/runtime/SerializationInfo.h"
#include "engine/runtime/TypeRegistry.h"

namespace Boxed_test {

using engine::Boxed;

// The virtual destructor makes this a polymorphic base. It has no ToString, so the text test
// expects the type's name for it.
struct Shape {
    virtual ~Shape() = default;
};
// Tests the derived side: a box of a Square must also answer as a Shape, and its text comes from
// this ToString.
struct Square : Shape {
    std::string ToString() const { return "square"; }
};
struct Point {
    int x = 0;
    int y = 0;
    // Lets boxed Points compare by value, in contrast to two shared pointers to equal Points,
    // which must differ.
    bool operator==(const Point&) const = default;
};
enum class Level { Low = 1, High = 2 };
// Shares the name Low and the number 1 with Level, so just the enum type can tell the two apart.
enum class Tone { Low = 1 };

TEST(BoxedTest, TypeTestIsExactForPlainTypes) {
    Boxed i32(std::int32_t{5});
    EXPECT_TRUE(i32.Is<std::int32_t>());
    EXPECT_FALSE(i32.Is<std::int64_t>());
    EXPECT_FALSE(i32.Is<Level>());
    EXPECT_EQ(i32.As<std::int32_t>(), 5);
    EXPECT_THROW(i32.As<std::int64_t>(), engine::InvalidCastError);
    Boxed level(Level::High);
    EXPECT_TRUE(level.Is<Level>());
    EXPECT_FALSE(level.Is<Tone>());
    EXPECT_FALSE(level.Is<std::int32_t>());
    // An enum box answers to its own enum type and to the untyped EnumValue, but not to its
    // underlying integer.
    EXPECT_TRUE(level.Is<engine::EnumValue>());
    EXPECT_EQ(level.As<engine::EnumValue>(), engine::EnumValue(Level::High));
    Boxed null;
    EXPECT_FALSE(null.Is<std::int32_t>());
    EXPECT_FALSE(null.Is<Boxed>());
    // A null box has no integer to give and throws, while a shared pointer can itself be null, so
    // the next read returns nullptr.
    EXPECT_THROW(null.As<std::int32_t>(), engine::InvalidCastError);
    EXPECT_EQ(null.As<std::shared_ptr<Shape>>(), nullptr);
    EXPECT_EQ(Boxed(std::string("t")).As<std::string>(), "t");
    EXPECT_EQ(Boxed(Point{1, 2}).As<Point>(), (Point{1, 2}));
}

TEST(BoxedTest, ReferencesTestDeclaredTypeAndBases) {
    auto square = std::make_shared<Square>();
    Boxed boxed(square);
    EXPECT_TRUE(boxed.Is<std::shared_ptr<Square>>());
    EXPECT_TRUE(boxed.Is<std::shared_ptr<Shape>>());
    EXPECT_FALSE(boxed.Is<std::shared_ptr<Point>>());
    std::shared_ptr<Shape> base = boxed.As<std::shared_ptr<Shape>>();
    // Compares with the upcast pointer, because a base subobject need not share the derived
    // object's address.
    EXPECT_EQ(base.get(), static_cast<Shape*>(square.get()));
    EXPECT_EQ(base.use_count(), square.use_count());  // shares ownership
    EXPECT_THROW(boxed.As<std::shared_ptr<Point>>(), engine::InvalidCastError);
    EXPECT_TRUE(Boxed(std::shared_ptr<Shape>()).IsNull());
}

TEST(BoxedTest, EqualityAndHashByValueOrIdentity) {
    auto a = std::make_shared<Point>();
    auto b = std::make_shared<Point>();
    struct Case {
        Boxed left, right;
        bool equal;
    } cases[] = {
        {Boxed(1), Boxed(1), true},
        {Boxed(1), Boxed(std::int64_t{1}), false},
        {Boxed(Level::Low), Boxed(Tone::Low), false},
        {Boxed(Level::Low), Boxed(Level::Low), true},
        {Boxed("x"), Boxed(std::string("x")), true},
        {Boxed(Point{1, 1}), Boxed(Point{1, 1}), true},
        {Boxed(a), Boxed(a), true},
        {Boxed(a), Boxed(b), false},  // references by identity, even when the objects are equal
        {Boxed(), Boxed(), true},
        {Boxed(), Boxed(0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.left.ToString() << " vs " << c.right.ToString();
        // Equal boxes must hash alike; unequal ones may collide, so nothing is asked of their
        // hashes.
        if (c.equal) {
            EXPECT_EQ(c.left.Hash(), c.right.Hash());
        }
    }
    // The second Boxed(1) is a duplicate, while the text "1" differs from the number, which leaves
    // two.
    std::unordered_set<Boxed> set{Boxed(1), Boxed("1"), Boxed(1)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(BoxedTest, TextForms) {
    // Names High but not Low, so the table below can expect "High" for one and the bare number "1"
    // for the other.
    engine::TypeRegistry::Current().RegisterEnum<Level>("Level", "Game.Level").Member("High", Level::High);
    // The rows fix 7 significant digits for float and 15 for double (a third gives "0.3333333" and
    // "0.333333333333333"), zero without a sign, and empty text for null.
    struct Case {
        Boxed value;
        const char* text;
    } cases[] = {
        {Boxed(42), "42"},
        {Boxed(std::uint64_t{18446744073709551615ull}), "18446744073709551615"},
        {Boxed(0.1f), "0.1"},
        {Boxed(1.0f / 3.0f), "0.3333333"},
        {Boxed(1.0 / 3.0), "0.333333333333333"},
        {Boxed(1e10f), "1E+10"},
        {Boxed(-0.0f), "0"},
        {Boxed(-0.0), "0"},
        {Boxed(0.0f), "0"},
        {Boxed(-1e-30f), "-1E-30"},
        {Boxed(-5e-324), "-4.94065645841247E-324"},
        {Boxed(true), "True"},
        {Boxed(Level::High), "High"},
        {Boxed(Level::Low), "1"},
        {Boxed("text"), "text"},
        {Boxed(std::make_shared<Square>()), "square"},
        {Boxed(std::make_shared<Shape>()), "Boxed_test.Shape"},
        {Boxed(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

// Boxing a text or a shared reference as an rvalue takes it over: the long text's buffer and the reference's
// count move into the box; an lvalue is copied and left as it was.
TEST(BoxedTest, RvaluesMoveIntoTheBoxAndLvaluesAreCopied) {
    const std::string source(200, 'q');

    std::string moved = source;
    // Finding the same address inside the box proves that the buffer was moved. The text is long
    // because a short one may be stored inside the string object, where a move changes its
    // address.
    const char* buffer = moved.data();
    const Boxed fromRvalue(std::move(moved));
    ASSERT_TRUE(fromRvalue.IsText());
    EXPECT_EQ(static_cast<const std::string*>(fromRvalue.Object())->data(), buffer);
    EXPECT_EQ(fromRvalue.ToString(), source);

    const std::string kept = source;
    const Boxed fromLvalue(kept);
    EXPECT_NE(static_cast<const std::string*>(fromLvalue.Object())->data(), kept.data());
    EXPECT_EQ(kept, source);
    EXPECT_EQ(fromLvalue, fromRvalue);

    auto shape = std::make_shared<Square>();
    const Square* raw = shape.get();
    const Boxed reference(std::move(shape));
    // A moved-from shared_ptr is guaranteed to be empty, so this shows that the box took the
    // reference.
    EXPECT_EQ(shape, nullptr);
    EXPECT_EQ(reference.As<std::shared_ptr<Square>>().get(), raw);
    EXPECT_EQ(reference.As<std::shared_ptr<Square>>().use_count(), 2);  // the box and this copy

    auto other = std::make_shared<Square>();
    const Boxed copied(other);
    EXPECT_EQ(other.use_count(), 2);
}

TEST(BoxedTest, SharedTextsBoxLikeCopiesAndRecurringOnesShareOneCopy) {
    struct Case {
        std::string text;
        bool shared;
    };
    // 256 and 257 bytes sit on either side of the sharing limit. The explicit length of 3 keeps
    // the zero byte, at which a plain literal would end.
    const Case cases[] = {
        {"", true},
        {"受到伤害", true},
        {std::string("a\0b", 3), true},
        {std::string(256, 's'), true},
        {std::string(257, 'l'), false},  // long texts are copied each time
    };
    for (const Case& c : cases) {
        // The five rows differ in byte length, so the size is enough to name the failing one.
        SCOPED_TRACE(c.text.size());
        const Boxed copy(c.text);
        std::string source = c.text;
        const Boxed first = Boxed::SharedText(source);
        // Boxed from a separate temporary string, so an equal address below can come only from
        // equal content.
        const Boxed second = Boxed::SharedText(std::string(c.text));
        // The box keeps no view of the caller's text.
        source.assign(7, 'x');
        ASSERT_TRUE(first.IsText());
        EXPECT_TRUE(first.Is<std::string>());
        EXPECT_EQ(first.As<std::string>(), c.text);
        EXPECT_EQ(first.ToString(), c.text);
        EXPECT_EQ(first.Type(), copy.Type());
        EXPECT_EQ(first, copy);
        EXPECT_EQ(first.Hash(), copy.Hash());
        std::string appended = "<";
        first.AppendTo(appended);
        EXPECT_EQ(appended, "<" + c.text);
        // Both boxes are still alive here, so an address freed by one cannot turn up again in the
        // other and pass for sharing.
        EXPECT_EQ(first.Object() == second.Object(), c.shared);
        EXPECT_EQ(second, copy);
    }
    EXPECT_NE(Boxed::SharedText("ab").Object(), Boxed::SharedText("ac").Object());
    EXPECT_NE(Boxed::SharedText("ab"), Boxed::SharedText("ac"));

    // Threads boxing the same texts at once find one copy of each.
    constexpr int kThreads = 4;
    constexpr int kTexts = 64;
    // The full grid exists before the threads start, and each thread writes only its own row, so
    // no lock is needed; it is read after the joins.
    std::vector<std::vector<const void*>> seen(kThreads, std::vector<const void*>(kTexts));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < kTexts; ++i) {
                const Boxed box = Boxed::SharedText("thread text " + std::to_string(i));
                // A wrong text leaves the slot null. The checks below then fail, either on row 0
                // itself or on a difference from it.
                if (box.ToString() == "thread text " + std::to_string(i)) seen[t][i] = box.Object();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < kTexts; ++i) {
        ASSERT_NE(seen[0][i], nullptr) << i;
        for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][i], seen[0][i]) << t << " " << i;
    }

    // More distinct texts than the table holds: every box still holds its own text.
    for (int i = 0; i < 40000; ++i) {
        const std::string text = "flood " + std::to_string(i);
        const Boxed box = Boxed::SharedText(text);
        // Stops at the first wrong text, so one fault does not report thousands of failures.
        if (box.ToString() != text) {
            ADD_FAILURE() << text << " came back as " << box.ToString();
            break;
        }
    }
    // Sharing must still work after the flood. Two new boxes are compared with each other, not
    // with an address from before it.
    EXPECT_EQ(Boxed::SharedText("受到伤害").Object(), Boxed::SharedText("受到伤害").Object());
}

TEST(EnumValueTest, NullTypeAndValue) {
    engine::EnumValue none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none, engine::EnumValue());
    engine::EnumValue high(Level::High);
    EXPECT_FALSE(high.IsNull());
    EXPECT_NE(high, none);
    // Both hold the number 1; the enum type is part of the value.
    EXPECT_NE(engine::EnumValue(Level::Low), engine::EnumValue(Tone::Low));
    EXPECT_EQ(high.As<Level>(), Level::High);
    EXPECT_THROW(high.As<Tone>(), engine::InvalidCastError);
    EXPECT_EQ(high.ToString(), "2");
    // An EnumValue without a type boxes to the null box, not to a box that holds an empty value.
    EXPECT_TRUE(Boxed(none).IsNull());
}

TEST(BoxedArrayTest, StoresAreTestedAgainstTheElementType) {
    engine::BoxedArray strings = engine::BoxedArray::Of<std::string>(3);
    strings.SetValue(0, Boxed("a"));
    strings.SetValue(1, Boxed());
    EXPECT_THROW(strings.SetValue(2, Boxed(1)), engine::InvalidCastError);
    // The value has the right type, so just the index, one past the last of three elements, can
    // cause this error.
    EXPECT_THROW(strings.SetValue(3, Boxed("x")), engine::IndexRangeError);
    EXPECT_EQ(&strings.AsObjectArray(), &strings);
    engine::BoxedArray ints = engine::BoxedArray::Of<std::int32_t>(1);
    EXPECT_THROW(ints.AsObjectArray(), engine::InvalidCastError);
    engine::BoxedArray grid(engine::TypeOf<Boxed>(), std::vector<std::int32_t>{2, 3});
    // 2 x 3 gives 6 flat elements; dimensions count from 0, so dimension 1 has length 3.
    EXPECT_EQ(grid.Length(), 6);
    EXPECT_EQ(grid.GetLength(1), 3);
    // Two dimensions are enough for the refusal, whatever the element type.
    EXPECT_THROW(grid.AsObjectArray(), engine::InvalidCastError);
}

TEST(SerializationInfoTest, OrderedEntriesAndTypedReads) {
    engine::SerializationInfo info;
    info.AddValue("b", 2);
    info.AddValue("a", Boxed("x"));
    // The duplicate name is refused without effect: the checks below still find two entries and
    // the first value of "b".
    EXPECT_THROW(info.AddValue("b", 3), engine::ArgumentError);
    EXPECT_EQ(info.MemberCount(), 2);
    // "b" was added before "a" and stays first, so entries keep insertion order and are not
    // sorted.
    EXPECT_EQ(info.Entries()[0].Name, "b");
    EXPECT_EQ(info.GetInt32("b"), 2);
    EXPECT_THROW(info.GetInt32("a"), engine::InvalidCastError);
    // Names are case-sensitive: "a" exists, "A" does not.
    EXPECT_THROW(info.GetValue("A"), engine::KeyMissingError);
}

}  // namespace Boxed_test
