#pragma once

// The round trip every record and message class passes: each test source instantiates it for one group
// of classes, so the groups compile side by side rather than as one very large source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/Fields.h"
#include "foundation/Hex.h"
#include "support/ProtocolTestSupport.h"

namespace roundtrip {

using prototest::Decode;
using prototest::Encode;
using prototest::FixtureFiller;

template <class T>
class RoundTripTest : public ::testing::Test {};

TYPED_TEST_SUITE_P(RoundTripTest);

// Filled with distinct values: the bytes read back give an equal record, which writes the same bytes,
// and nothing is left over. A second fill from another start must differ, or the comparison saw nothing.
TYPED_TEST_P(RoundTripTest, EncodesDecodesAndEncodesTheSameBytes) {
    for (std::size_t listLength : {std::size_t{2}, std::size_t{0}}) {
        SCOPED_TRACE("list length " + std::to_string(listLength));
        TypeParam original;
        FixtureFiller::Fill(original, listLength);
        const std::vector<std::uint8_t> bytes = Encode(original);

        TypeParam read;
        // Lists of the decoded record start non-empty, so a count of 0 must leave them empty.
        FixtureFiller::Fill(read, 1, 5000);
        ASSERT_EQ(Decode(bytes, read), 0) << hex::ToHex(bytes);
        EXPECT_EQ(FieldDiff(original, read), "") << hex::ToHex(bytes);
        EXPECT_EQ(Encode(read), bytes);
        EXPECT_EQ(read.ToString(), original.ToString());

        TypeParam other;
        FixtureFiller::Fill(other, listLength, 9000);
        if (listLength > 0 && !bytes.empty()) {
            EXPECT_NE(FieldDiff(original, other), "");
        }
    }
}

// The fields of a record that a fresh one must hold empty: a nested record that is not none, a list
// that is not empty.
class NotEmpty : public FieldVisitor<NotEmpty> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }
    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        if constexpr (K == FieldKind::Bean) {
            if (value) names.emplace_back(info.name);
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        if (!list.empty()) names.emplace_back(info.name);
    }
    std::vector<std::string> names;
};

TYPED_TEST_P(RoundTripTest, ConstructorMakesEmptyListsAndNoNestedRecords) {
    TypeParam fresh;
    NotEmpty check;
    VisitFields(fresh, check);
    EXPECT_EQ(check.names, std::vector<std::string>{});
}

REGISTER_TYPED_TEST_SUITE_P(RoundTripTest, EncodesDecodesAndEncodesTheSameBytes,
                            ConstructorMakesEmptyListsAndNoNestedRecords);

}  // namespace roundtrip
