/*
 * Drives a MessageDaemon with hand-stepped time and compares what its handlers received, in order,
 * with what was expected. The delivery rules are a table of scenarios, each run on a fresh bus
 * whose handlers append to one shared record. Further tests cover handler identity, the logging of
 * failures, the payload of BitMsg and the service that ticks publishers. Pool and queue counts are
 * checked next to the deliveries, since a message can go missing without a handler noticing.
 */
#include "foundation/kit/bitmsger/MessageDaemon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/bitmsger/BitMsg.h"
#include "foundation/kit/bitmsger/MessageService.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace MessageDaemon_test {

using Common::BitMsger::BaseMessage;
using Common::BitMsger::BitMsg;
using Common::BitMsger::MessageDaemon;
using Common::BitMsger::MessagePublisher;
using Common::BitMsger::MessageType;

// A daemon of BitMsg and a record of what its handlers received, one "handler:id" per delivery.
class BitMsgerBus {
public:
    // The pool size of 4 is what the pool counts in the scenarios are worked out from. The daemon
    // is held by shared pointer because the service tests hand it to a table that does not own it.
    explicit BitMsgerBus(std::int32_t poolSize = 4)
        : daemon(std::make_shared<MessageDaemon>(poolSize, MessageType::Of<BitMsg>())) {}

    BitMsg& Post(float delay, std::int32_t id) {
        auto& msg = static_cast<BitMsg&>(daemon->PostMessage(delay));
        // The id is set after posting, which works because delivery waits for a tick. The returned
        // reference lets a caller write the payload in the same way.
        msg.id = id;
        return msg;
    }
    // A handler that records each delivery and then runs `also`.
    MessagePublisher::HandlerType Handler(const std::string& name, std::function<void(BitMsg&)> also = {}) {
        // The lambda keeps a pointer to this bus, so the bus must outlive the handler. The
        // delivery is recorded before `also` runs, so a handler that throws still shows up in the
        // record.
        return MessagePublisher::HandlerType([this, name, also](BaseMessage& m) {
            auto& msg = static_cast<BitMsg&>(m);
            received.push_back(name + ":" + std::to_string(msg.id));
            if (also) also(msg);
            return true;
        });
    }
    void Listen(const std::string& name, std::function<void(BitMsg&)> also = {}) {
        ASSERT_TRUE(daemon->RegisterCallback(Handler(name, std::move(also))));
    }
    // Empties the record as it returns it, so a later check sees just the deliveries made since
    // this one.
    std::vector<std::string> TakeReceived() { return std::exchange(received, {}); }

    std::shared_ptr<MessageDaemon> daemon;
    std::vector<std::string> received;
};

using Received = std::vector<std::string>;

// One row of the scenario table; the name is what a failing expectation prints to tell the rows
// apart.
struct BitMsgerScenario {
    const char* name;
    std::function<void(BitMsgerBus&)> run;
};

TEST(MessageDaemonTest, DeliveryScenariosOnSteppedTime) {
    const std::vector<BitMsgerScenario> scenarios = {
        {"delay 0 is delivered by the next tick, also of 0 seconds",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             bus.Post(0, 1);
             // The delay becomes 0 - 0 = 0, and a delay of 0 or less counts as due.
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1"}));
         }},
        {"due messages go in posting order, not due order",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             bus.Post(1.0f, 1);
             bus.Post(0.5f, 2);
             bus.Post(1.5f, 3);
             // Leaves 0.75, 0.25 and 1.25 seconds, so nothing is due. The next step of 0.75 brings
             // them to 0, -0.5 and 0.5: the first two are due and go in posting order, although
             // message 2 ran out earlier. The last step of 0.5 brings message 3 to 0.
             bus.daemon->Tick(0.25f);
             EXPECT_TRUE(bus.TakeReceived().empty());
             bus.daemon->Tick(0.75f);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1", "a:2"}));
             bus.daemon->Tick(0.5f);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:3"}));
         }},
        {"a reused message is zeroed and rewound but keeps its ids",
         [](BitMsgerBus& bus) {
             // Reading moves the reader off its start, so the position check at the end has
             // something to undo.
             bus.Listen("a", [](BitMsg& m) { m.Read<std::int32_t>(); });
             BitMsg& first = bus.Post(0, 7);
             first.fromId = 5;
             first.toId = 6;
             // No byte of -1 is zero, so a payload that was not cleared would be noticed.
             first.Write<std::int32_t>(-1);
             bus.daemon->Tick(0);
             // The pool hands out the message that waited longest, so drain the others first.
             BitMsg* again = nullptr;
             // Three messages stayed idle and the delivered one went back in front of them.
             // Messages are taken from the back, so the fourth post gets it.
             for (int i = 0; i < 4; ++i) {
                 BitMsg& m = static_cast<BitMsg&>(bus.daemon->PostMessage(0));
                 if (&m == &first) again = &m;
             }
             ASSERT_EQ(again, &first);
             EXPECT_EQ(again->id, 7);
             EXPECT_EQ(again->fromId, 5u);
             EXPECT_EQ(again->toId, 6u);
             EXPECT_TRUE(std::all_of(again->binary.begin(), again->binary.end(), [](auto b) { return b == 0; }));
             EXPECT_EQ(again->writer().BaseStream().Position(), 0);
             EXPECT_EQ(again->reader().BaseStream().Position(), 0);
         }},
        {"every handler reads the payload from its start",
         [](BitMsgerBus& bus) {
             // Reads in the order the values were written. Without a rewind between handlers, b
             // would start reading behind the string that a had just consumed.
             auto readAll = [&bus](BitMsg& m) {
                 const auto n = m.Read<std::int32_t>();
                 const auto s = m.Read<std::string>();
                 bus.received.push_back(std::to_string(n) + s);
             };
             bus.Listen("a", readAll);
             bus.Listen("b", readAll);
             bus.Post(0, 1).Write<std::int32_t>(5).Write<std::string>("hi");
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1", "5hi", "b:1", "5hi"}));
         }},
        {"a discard in a handler stops the tick and drops everything pending",
         [](BitMsgerBus& bus) {
             bus.Listen("a", [&bus](BitMsg& m) {
                 if (m.id == 1) {
                     // Goes to the side queue, as the delivery queue is being walked. The discard
                     // then keeps that side queue from being walked in this tick.
                     bus.Post(0, 9);
                     bus.daemon->DiscardMsgPool();
                 }
             });
             bus.Post(0, 1);
             bus.Post(0, 2);
             bus.Post(5, 3);
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1"}));
             EXPECT_EQ(bus.daemon->QueuedCount(), 0u);
             EXPECT_EQ(bus.daemon->CachedCount(), 0u);
             // Messages 1, 2, 3 and the handler's 9 had emptied the pool of 4. The reset at the
             // end of the tick returns them, including message 1, whose delivery was cut short.
             EXPECT_EQ(bus.daemon->PoolCount(), 4u);
             // Longer than the 5 seconds message 3 had to wait, so silence here means it was
             // dropped and is not merely still waiting.
             bus.daemon->Tick(10);
             EXPECT_TRUE(bus.TakeReceived().empty());
         }},
        {"after ClearMsgPool the next post drops what is pending first",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             bus.Post(0, 1);
             bus.Post(0, 2);
             // Sets a flag and frees nothing yet. The post that follows frees messages 1 and 2
             // before it takes an entry of its own, so message 3 survives.
             bus.daemon->ClearMsgPool();
             bus.Post(0, 3);
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:3"}));
         }},
        {"a clear and post inside a handler drops the rest of the queue and delivers the new post",
         [](BitMsgerBus& bus) {
             bus.Listen("a", [&bus](BitMsg& m) {
                 if (m.id == 1) {
                     bus.daemon->ClearMsgPool();
                     // This post finds the reset pending during a walk, so it marks 1, 2 and 3 as
                     // dropped and puts 9 in the side queue. The walk then frees 2 and 3 without
                     // delivering them, even though 3 is not due, and the second walk delivers 9.
                     bus.Post(0, 9);
                 }
             });
             bus.Post(0, 1);
             bus.Post(0, 2);
             bus.Post(3, 3);
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1", "a:9"}));
             bus.daemon->Tick(5);
             EXPECT_TRUE(bus.TakeReceived().empty());
             EXPECT_EQ(bus.daemon->PoolCount(), 4u);
         }},
        {"a handler's longer-delayed post arrives in a later tick with its payload",
         [](BitMsgerBus& bus) {
             bus.Listen("a", [&bus](BitMsg& m) {
                 if (m.id == 1) {
                     // Posted during a tick of 1 second, which is also taken off its delay: 2.0 -
                     // 1.0 leaves 1.0. The two later steps of 0.5 bring it to 0.
                     bus.Post(2.0f, 2).Write<std::int32_t>(42);
                 } else {
                     bus.received.push_back(std::to_string(m.Read<std::int32_t>()));
                 }
             });
             bus.Post(0, 1);
             bus.daemon->Tick(1.0f);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1"}));
             bus.daemon->Tick(0.5f);
             EXPECT_TRUE(bus.TakeReceived().empty());
             bus.daemon->Tick(0.5f);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:2", "42"}));
         }},
        {"a handler's post that is already due arrives in the same tick",
         [](BitMsgerBus& bus) {
             bus.Listen("a", [&bus](BitMsg& m) {
                 // The side queue is walked with the same elapsed time, so 0.5 - 1.0 = -0.5 is due
                 // at once.
                 if (m.id == 1) bus.Post(0.5f, 2);
             });
             bus.Post(0, 1);
             bus.daemon->Tick(1.0f);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1", "a:2"}));
         }},
        {"an erase that accepts nothing returns the queue to the pool",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             bus.Post(1, 1);
             bus.Post(2, 2);
             bus.Post(3, 3);
             // Three of the four pooled messages are queued, which leaves one.
             EXPECT_EQ(bus.daemon->PoolCount(), 1u);
             bus.daemon->Erase([](BaseMessage&) { return false; });
             EXPECT_EQ(bus.daemon->QueuedCount(), 0u);
             EXPECT_EQ(bus.daemon->PoolCount(), 4u);
             bus.daemon->Tick(5);
             EXPECT_TRUE(bus.TakeReceived().empty());
         }},
        {"an erase keeps the accepted messages in order",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             for (int id = 1; id <= 4; ++id) bus.Post(0, id);
             // Keeps 2 and 4; the delays play no part in an erase.
             bus.daemon->Erase([](BaseMessage& m) { return static_cast<BitMsg&>(m).id % 2 == 0; });
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:2", "a:4"}));
         }},
        {"a flush delivers undue messages, which do not return to the pool",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             bus.Post(5, 1);
             bus.Post(9, 2);
             bus.daemon->Flush();
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1", "a:2"}));
             EXPECT_EQ(bus.daemon->QueuedCount(), 0u);
             // The two flushed messages came out of the pool of 4 and were destroyed, so 2 remain.
             EXPECT_EQ(bus.daemon->PoolCount(), 2u);
         }},
        {"a full pool releases further messages",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             // The first four posts empty the pool and the last two allocate. After delivery four
             // entries fit back into the pool, and the other two are released.
             for (int id = 1; id <= 6; ++id) bus.Post(0, id);
             EXPECT_EQ(bus.daemon->PoolCount(), 0u);
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived().size(), 6u);
             EXPECT_EQ(bus.daemon->PoolCount(), 4u);
         }},
        {"the second handler of three fails: the third misses that message only",
         [](BitMsgerBus& bus) {
             bus.Listen("a");
             bus.Listen("b", [](BitMsg& m) {
                 // The exception leaves the handler loop for message 1, so c is not reached.
                 // Message 2 starts a new loop and gets to all three handlers.
                 if (m.id == 1) throw engine::GeneralError("handler b failed on purpose");
             });
             bus.Listen("c");
             bus.Post(0, 1);
             bus.Post(0, 2);
             bus.daemon->Tick(0);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1", "b:1", "a:2", "b:2", "c:2"}));
         }},
        {"a handler may not tick, flush, erase or change the daemon delivering to it",
         [](BitMsgerBus& bus) {
             // Shared, because Call invokes a copy of the handler and the count still has to reach
             // the check below.
             auto refusals = std::make_shared<int>(0);
             bus.Listen("a", [&bus, refusals](BitMsg&) {
                 const std::vector<std::function<void()>> reentries = {
                     [&] { bus.daemon->Tick(0); },
                     [&] { bus.daemon->Flush(); },
                     [&] { bus.daemon->Erase([](BaseMessage&) { return true; }); },
                     [&] { bus.daemon->RegisterCallback(bus.Handler("late")); },
                     [&] { bus.daemon->ClearAllRegisterInfo(); },
                 };
                 for (const auto& reentry : reentries) {
                     // Caught inside the loop so that the remaining attempts still run; an
                     // exception that left the handler would end up in the log and cut the count
                     // short.
                     try {
                         reentry();
                     } catch (const engine::InvalidOperationError&) {
                         ++*refusals;
                     }
                 }
             });
             bus.Post(0, 1);
             bus.daemon->Tick(0);
             EXPECT_EQ(*refusals, 5);
             // Still one handler: neither the late registration nor the clearing took effect.
             EXPECT_EQ(bus.daemon->HandlerCount(), 1u);
             EXPECT_EQ(bus.TakeReceived(), (Received{"a:1"}));
         }},
    };
    for (const BitMsgerScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // A new bus per scenario, so no queue, pool or handler carries over to the next one.
        BitMsgerBus bus;
        scenario.run(bus);
    }
}

TEST(MessageDaemonTest, HandlersAreRegisteredOnceByIdentity) {
    BitMsgerBus bus;
    struct Target {
        bool On(BaseMessage&) { return true; }
    } target;
    const MessagePublisher::HandlerType handler(&target, &Target::On);
    EXPECT_TRUE(bus.daemon->RegisterCallback(handler));
    // Built separately from the first handler but with the same target and function, so it counts
    // as a duplicate. The removal below finds the entry by the same equality.
    EXPECT_FALSE(bus.daemon->RegisterCallback(MessagePublisher::HandlerType(&target, &Target::On)));
    EXPECT_TRUE(bus.daemon->UnregisterCallback(MessagePublisher::HandlerType(&target, &Target::On)));
    EXPECT_FALSE(bus.daemon->UnregisterCallback(handler));
    EXPECT_THROW(bus.daemon->RegisterCallback(nullptr), engine::ArgumentNullError);
}

TEST(MessageDaemonTest, AHandlerFailureIsWrittenToTheKitLog) {
    kittest::KitRuntime kit;
    BitMsgerBus bus;
    bus.Listen("a", [](BitMsg&) { throw engine::GeneralError("handler failed on purpose"); });
    bus.Post(0, 1);
    // Returns normally although the handler throws, because Call catches the exception and logs
    // it.
    bus.daemon->Tick(0);
    auto log = Common::ULogFile::sharedInstance();
    // The check below reads the file itself, so the log is flushed first.
    ASSERT_TRUE(log->Flush());
    EXPECT_NE(kittest::ReadFile(LogFile::OutDir() + "/default.txt").find("handler failed on purpose"),
              std::string::npos);
}

TEST(BitMsgTest, ValuesChainAndAValueThatDoesNotFitWritesNothing) {
    BitMsg msg;
    // Write returns the message, which allows the chain. The reads have to follow the same order
    // and types.
    msg.Write<std::int32_t>(7).Write<std::string>("x").Write<engine::Vector3>({1, 2, 3}).Write<char16_t>(u'\u4E2D');
    EXPECT_EQ(msg.Read<std::int32_t>(), 7);
    EXPECT_EQ(msg.Read<std::string>(), "x");
    const auto v = msg.Read<engine::Vector3>();
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_EQ(msg.Read<char16_t>(), u'\u4E2D');

    BitMsg empty;
    // One character too many: the 62-character string below ends at position 64, two bytes more
    // than its length, so 63 characters would need 65 of the 64 bytes. The failed write must leave
    // both the bytes and the position untouched.
    EXPECT_THROW(empty.Write<std::string>(std::string(63, 'x')), engine::IoError);
    EXPECT_TRUE(std::all_of(empty.binary.begin(), empty.binary.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(empty.writer().BaseStream().Position(), 0);
    empty.Write<std::string>(std::string(62, 'x'));
    EXPECT_EQ(empty.writer().BaseStream().Position(), 64);
    // The payload is now full, so even a single bool has no room.
    EXPECT_THROW(empty.Write<bool>(true), engine::IoError);
    // Within the payload but past what was written, reads give zeros; past the 64 bytes they fail.
    BitMsg zeros;
    EXPECT_EQ(zeros.Read<std::int64_t>(), 0);
    // From position 60 four bytes are left, while the value needs eight.
    zeros.ResetReader().BaseStream().Position(60);
    EXPECT_THROW(zeros.Read<std::int64_t>(), engine::EndOfStreamError);
    // A type outside the codec tables has an empty slot, and writing it is reported as an invalid
    // operation.
    struct NoCodec {};
    EXPECT_THROW(zeros.Write<NoCodec>({}), engine::InvalidOperationError);
}

TEST(BitMsgTest, CloneCopiesIdsPayloadAndPositions) {
    BitMsg msg;
    msg.id = 3;
    msg.fromId = 4;
    msg.toId = 5;
    msg.Write<std::int16_t>(-2).Write<std::int16_t>(9);
    // Moves the reader past -2, so the next read from either copy should give 9.
    msg.Read<std::int16_t>();
    auto copy = msg.Clone();
    auto& clone = static_cast<BitMsg&>(*copy);
    EXPECT_EQ(clone.binary, msg.binary);
    EXPECT_EQ((std::vector<std::uint64_t>{std::uint64_t(clone.id), clone.fromId, clone.toId}),
              (std::vector<std::uint64_t>{3, 4, 5}));
    // Two 16-bit values take four bytes. The two reads that follow both give 9, which shows that
    // the reader position was copied and that the copies advance independently.
    EXPECT_EQ(clone.writer().BaseStream().Position(), 4);
    EXPECT_EQ(clone.Read<std::int16_t>(), 9);
    EXPECT_EQ(msg.Read<std::int16_t>(), 9);
    EXPECT_EQ(BaseMessage().Clone(), nullptr);
}

TEST(MessageServiceTest, OnePublisherPerClassAndTheHostTicksTheAutoTickedOnes) {
    using Common::BitMsger::MessageService;
    using Common::BitMsger::MessageServiceHost;
    auto& service = MessageService::shared();
    BitMsgerBus first;
    BitMsgerBus second;
    first.Listen("a");
    EXPECT_EQ(first.daemon->GetMessageTypeId(), second.daemon->GetMessageTypeId());
    EXPECT_TRUE(service.AddPublisher(first.daemon));
    // Refused because both daemons carry BitMsg and so share one type id, and the first is still
    // alive.
    EXPECT_FALSE(service.AddPublisher(second.daemon));
    EXPECT_FALSE(service.AddPublisher(nullptr));
    EXPECT_EQ(service.GetMessagePublisher(first.daemon->GetMessageTypeId()), first.daemon);

    first.Post(0, 1);
    MessageServiceHost::Tick(0);
    EXPECT_TRUE(first.TakeReceived().empty());  // not auto-ticked yet
    // The message posted above stayed queued, since the host had skipped this publisher; the next
    // tick delivers it.
    first.daemon->EnableAutoTickMsg(true);
    MessageServiceHost::Tick(0);
    EXPECT_EQ(first.TakeReceived(), (Received{"a:1"}));

    EXPECT_TRUE(service.RemovePublisher(first.daemon));
    // The row went with the removal above, so removing by id finds nothing.
    EXPECT_FALSE(service.RemovePublisher(first.daemon->GetMessageTypeId()));
    EXPECT_TRUE(service.AddPublisher(second.daemon));
    // A publisher that has gone is skipped, and its class may be added again.
    second.daemon.reset();
    MessageServiceHost::Tick(0);
    EXPECT_EQ(service.GetMessagePublisher(first.daemon->GetMessageTypeId()), nullptr);
    EXPECT_TRUE(service.AddPublisher(first.daemon));
}

}  // namespace MessageDaemon_test
