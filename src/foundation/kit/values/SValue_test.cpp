#include "foundation/kit/values/SValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace SValue_test {

using Common::DataTable;
using Common::StackValue;
using Common::SValue;

struct SValueStat {
    int hp = 0;
    bool operator==(const SValueStat&) const = default;
};

template <class V>
class TaggedValueTest : public ::testing::Test {};
using TaggedValueTypes = ::testing::Types<SValue, StackValue>;
TYPED_TEST_SUITE(TaggedValueTest, TaggedValueTypes);

TYPED_TEST(TaggedValueTest, AFreshValueIsNil) {
    const TypeParam v;
    EXPECT_EQ(v.valueType(), TypeParam::Type::Nil);
    EXPECT_EQ(TypeParam::nil().valueType(), TypeParam::Type::Nil);
    EXPECT_EQ(v.ToString(), "null");
    EXPECT_EQ(v.ToInteger(), 0);
    EXPECT_EQ(v.ToNumber(), 0.0);
    EXPECT_FALSE(v.ToBoolean());
    EXPECT_TRUE(v.ToUserData().IsNull());
}

TYPED_TEST(TaggedValueTest, ANumberAfterATextLeavesNoTextBehind) {
    TypeParam v;
    v.Set(5);
    v.Set("x");
    EXPECT_EQ(v.valueType(), TypeParam::Type::String);
    EXPECT_EQ(v.ToString(), "x");
    v.Set(7);
    EXPECT_EQ(v.valueType(), TypeParam::Type::Integer);
    EXPECT_EQ(v.ToString(), "7");
    EXPECT_TRUE(v.ToUserData().IsNull());
    v.SetUserData(engine::Boxed(SValueStat{3}));
    v.Set(true);
    EXPECT_TRUE(v.ToUserData().IsNull());
    EXPECT_EQ(v.ToString(), "True");
}

TYPED_TEST(TaggedValueTest, AFloatIsADouble) {
    TypeParam v;
    v.Set(2.5f);
    EXPECT_EQ(v.valueType(), TypeParam::Type::Double);
    EXPECT_EQ(v.ToNumber(), 2.5);
    int n = 0;
    v.Get(n);
    EXPECT_EQ(n, 2);
    float f = 0;
    v.Get(f);
    EXPECT_EQ(f, 2.5f);
}

TYPED_TEST(TaggedValueTest, CopiesShareTheObject) {
    TypeParam v;
    auto stat = std::make_shared<SValueStat>(SValueStat{4});
    v.SetUserData(engine::Boxed(stat));
    const TypeParam copy = v;
    EXPECT_EQ(copy.ToUserData().template As<std::shared_ptr<SValueStat>>(), stat);
    v.SetUserData(engine::Boxed());
    EXPECT_EQ(v.ToString(), "null");  // an object kind without an object
    EXPECT_EQ(copy.ToUserData().template As<std::shared_ptr<SValueStat>>(), stat);
}

TEST(SValueTest, ATableIsHeldNotPrinted) {
    auto table = std::make_shared<DataTable>();
    table->Set("k", 1);
    SValue v;
    v.Set(table);
    EXPECT_EQ(v.valueType(), SValue::Type::Table);
    EXPECT_EQ(v.ToString(), "null");
    EXPECT_EQ(v.ToTable(), table);
    const SValue copy = v;
    EXPECT_EQ(copy.ToTable(), table);
    std::shared_ptr<DataTable> out;
    copy.Get(out);
    EXPECT_EQ(out, table);
    v.Set(1.5);
    EXPECT_EQ(v.ToTable(), nullptr);
    EXPECT_EQ(copy.ToTable(), table);
}

TEST(SValueTest, RegistryRoundTripsAndFallbacks) {
    SValue v = SValue::Writer<std::uint32_t>::invoke()(SValue(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(v.valueType(), SValue::Type::Integer);
    EXPECT_EQ(v.ToInteger(), -1);
    EXPECT_EQ(SValue::Reader<std::uint32_t>::invoke()(v), std::numeric_limits<std::uint32_t>::max());

    v = SValue::Writer<std::uint64_t>::invoke()(v, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(v.valueType(), SValue::Type::Int64);
    EXPECT_EQ(v.ToInt64(), -1);
    EXPECT_EQ(SValue::Reader<std::uint64_t>::invoke()(v), std::numeric_limits<std::uint64_t>::max());

    v = SValue::Writer<std::int16_t>::invoke()(v, std::int16_t{-2});
    EXPECT_EQ(v.valueType(), SValue::Type::Integer);
    EXPECT_EQ(v.ToInteger(), -2);
    EXPECT_EQ(SValue::Reader<std::uint8_t>::invoke()(v), 0xfe);

    // The writer works on a copy: the value passed in is unchanged.
    const SValue before = v;
    const SValue written = SValue::Writer<std::string>::invoke()(before, "t");
    EXPECT_EQ(before.valueType(), SValue::Type::Integer);
    EXPECT_EQ(written.ToString(), "t");

    // An unregistered value type is a caller's object carrying its type.
    const SValue stat = SValue::Writer<SValueStat>::invoke()(SValue(), SValueStat{12});
    EXPECT_EQ(stat.valueType(), SValue::Type::UserData);
    EXPECT_EQ(SValue::Reader<SValueStat>::invoke()(stat), SValueStat{12});
    EXPECT_EQ(stat.ToInteger(), 0);
    EXPECT_THROW((SValue::Reader<std::pair<int, int>>::invoke()(stat)), engine::InvalidCastError);
    EXPECT_THROW(SValue::Reader<SValueStat>::invoke()(SValue()), engine::ArgumentNullError);
    EXPECT_EQ(SValue::Reader<std::shared_ptr<SValueStat>>::invoke()(SValue()), nullptr);

    // The object reader hands out only a UserData value's object.
    SValue text;
    text.Set("s");
    EXPECT_TRUE(SValue::Reader<engine::Boxed>::invoke()(text).IsNull());
    EXPECT_TRUE(SValue::Reader<engine::Boxed>::invoke()(stat).Is<SValueStat>());

    // Registered types never reach the fallback.
    EXPECT_NE(SValue::Reader<double>::invoke(), &SValue::Reader<double>::_default);
    EXPECT_EQ(SValue::Reader<SValueStat>::invoke(), &SValue::Reader<SValueStat>::_default);
}

TEST(SValueTest, LargeDoublesClampAsSixtyFourBits) {
    SValue v;
    v.Set(1e300);
    EXPECT_EQ(v.ToInt64(), std::numeric_limits<std::int64_t>::max());
    v.Set(-1e300);
    EXPECT_EQ(v.ToInt64(), std::numeric_limits<std::int64_t>::min());
    v.Set(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(v.ToInt64(), 0);
    StackValue s;
    s.Set(1e300);
    EXPECT_EQ(s.ToInt64(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace SValue_test
