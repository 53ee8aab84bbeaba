/*
 * Checks the pooled message entry from the outside: how idle entries age out, how an id gets its
 * own entry back, how the log form hides secrets, and what the byte helpers return. The pool is
 * static and shared by the tests, so each test works with ids of its own.
 */
#include "net/MessageData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Hex.h"

namespace MessageData_test {

struct Secretive : MessageOf<Secretive, 101201> {
    std::string name = "kai";
    std::string password = "pw-9";
    template <class V>
    void Fields(V& v) {
        v.String("name", name);
        v.String("password", password, Secret);
    }
};

struct Noop : Handler {
    void Action() override {}
};

std::unique_ptr<Handler> NewHandler() { return std::make_unique<Noop>(); }

TEST(MessageDataTest, IdleEntriesAgeInPassesOfFiveSeconds) {
    auto entry = MessageData::Create(NewHandler(), 7);
    entry->Handled();
    EXPECT_FLOAT_EQ(entry->LeftHP, MessageData::ActiveSycle);
    ASSERT_EQ(MessageData::IdleCount(7), 1u);

    // 5.5 s is enough for a pass, and the pass takes off the whole elapsed time: 10 - 5.5 = 4.5.
    MessageData::Update(5.5f);
    EXPECT_FLOAT_EQ(entry->LeftHP, 4.5f);
    MessageData::Update(5.5f);
    EXPECT_FLOAT_EQ(entry->LeftHP, -1.0f);
    EXPECT_EQ(MessageData::IdleCount(7), 1u);  // reached 0 in this pass: removed by the next
    MessageData::Update(5.5f);
    EXPECT_EQ(MessageData::IdleCount(7), 0u);

    // Short steps add up until a pass runs.
    auto other = MessageData::Create(NewHandler(), 8);
    other->Handled();
    MessageData::Update(3.0f);
    EXPECT_FLOAT_EQ(other->LeftHP, 10.0f);
    MessageData::Update(3.0f);
    // The pass takes off the accumulated 6 s, not a fixed 5, so 10 - 6 = 4. Time from the earlier
    // passes is not carried in.
    EXPECT_FLOAT_EQ(other->LeftHP, 4.0f);
}

TEST(MessageDataTest, HandledEntriesAreReusedByTheirIdOnly) {
    auto first = MessageData::Create(NewHandler(), 5);
    MessageData* address = first.get();
    first->Handled();
    first->Handled();  // once only
    EXPECT_EQ(MessageData::IdleCount(5), 1u);
    // The idle list still holds the entry, so its address cannot be reused by the allocator and
    // the comparisons below are meaningful.
    first.reset();

    EXPECT_NE(MessageData::Create(NewHandler(), 6).get(), address);
    auto handler = NewHandler();
    // Taken before the move, which leaves the unique_ptr null.
    Handler* h = handler.get();
    auto again = MessageData::Create(std::move(handler), 5);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->handler.get(), h);
    EXPECT_EQ(again->ID, 5);
    EXPECT_EQ(MessageData::IdleCount(5), 0u);
}

TEST(MessageDataTest, ToStringRedactsSecrets) {
    auto handler = std::make_unique<Noop>();
    handler->message(std::make_shared<Secretive>());
    auto entry = MessageData::Create(std::move(handler), 101201);
    EXPECT_EQ(entry->ToString(), "ID=101201 handler=MessageData_test.Noop handler.message=[name:kai,password:***]");
}

TEST(MessageDataTest, ByteHelpers) {
    const auto big = MessageData::convertToBigInt(100201);
    // 100201 is 0x00018769.
    EXPECT_EQ(hex::ToHex(big), "00 01 87 69");
    struct Case {
        std::int32_t source;
        std::int32_t result;
    };
    // A power of two still moves up (4 gives 8), because the result must be strictly greater than
    // the source.
    const Case cases[] = {{0, 0}, {1, 2}, {4, 8}, {5, 8}, {1000, 1024}, {-3, 1}};
    for (const Case& c : cases) EXPECT_EQ(MessageData::CalcTo2x(c.source), c.result) << c.source;
    std::uint8_t bytes[] = {1, 2, 3};
    MessageData::ResetBuffer(bytes);
    EXPECT_EQ(hex::ToHex(bytes), "00 00 00");
}

}  // namespace MessageData_test
