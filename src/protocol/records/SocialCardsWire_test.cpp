// The wire form of the challenge, friend, chat, mail, binding, book, guild, card and card-pack messages:
// golden bytes written out here, the log forms, and the request entries of the catalogue.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/Protocol.h"
#include "protocol/book/BookMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/qq/QQMessages.h"
#include "support/ProtocolTestSupport.h"

namespace SocialCardsWire_test {

using prototest::Decode;
using prototest::Encode;
using prototest::EncodeHex;

// Eight zero bytes, the id encoding of 0.
const std::string kZeroId = "00 00 00 00 00 00 00 00";

// A face record with its fields at their defaults; present, unlike a null pointer.
std::shared_ptr<ShowInfo> ZeroFace() { return std::make_shared<ShowInfo>(); }

// One side of a challenge at its defaults. Sender and receiver each get their own instance, so
// they share no state.
std::shared_ptr<ChallengerInfo> ZeroSide() { return std::make_shared<ChallengerInfo>(); }

// Every nested record present and every field 0 or empty.
std::shared_ptr<ClientChallengeInfo> ZeroChallenge() {
    // Built from the inside out: the two sides go into the challenge, which goes into the client
    // record beside the two faces. In the fight-result case below this whole tree takes 68 zero
    // bytes.
    auto challenge = std::make_shared<ChallengeInfo>();
    challenge->Sender(ZeroSide());
    challenge->Receiver(ZeroSide());
    auto client = std::make_shared<ClientChallengeInfo>();
    client->Challenge(challenge);
    client->SenderShowInfo(ZeroFace());
    client->ReceiverShowInfo(ZeroFace());
    return client;
}

// Joins the copies with single spaces and none at either end, matching the spacing of the golden
// strings: "00" three times gives "00 00 00". A count of 0 or less gives an empty string.
std::string Repeat(const std::string& byte, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += (i ? " " : "") + byte;
    return out;
}

// One message and its expected bytes. The name must equal the message's ClassName(), and the hex
// is compared as text, so it needs upper-case digits and single spaces.
struct GoldenCase {
    const char* name;
    std::function<std::shared_ptr<Message>()> make;
    std::string hex;
};

TEST(SocialCardsWireTest, MessagesWriteTheirGoldenBytesAndReadThemBack) {
    const std::vector<GoldenCase> cases = {
        {"ReqChallengeMessage",
         [] {
             // The type takes one byte, while each id takes a fixed eight with the high byte
             // first: 42 ends in 2A after seven zero bytes.
             auto m = std::make_shared<ReqChallengeMessage>();
             m->ChallengeType(1);
             m->Receiver(0);
             m->CardGroupId(42);
             return m;
         },
         "01 " + kZeroId + " 00 00 00 00 00 00 00 2A"},
        {"ResChallengeErrorMessage",
         [] {
             auto m = std::make_shared<ResChallengeErrorMessage>();
             m->State(3);
             m->Reason(7);
             return m;
         },
         "03 07"},
        {"ResChallengeFightResultMessage",
         [] {
             // 300 does not fit in seven bits, so it takes two bytes with the low bits first: 300
             // = 2 * 128 + 44, giving 2C with the continue bit set (AC), then 02.
             auto m = std::make_shared<ResChallengeFightResultMessage>();
             m->Challenge(ZeroChallenge());
             m->Winner(1);
             m->FightId(300);
             return m;
         },
         Repeat("00", 68) + " 01 AC 02"},
        {"ReqAddFriendByNameMessage",
         [] {
             // A string is its length followed by its characters: 03, then T, o, m.
             auto m = std::make_shared<ReqAddFriendByNameMessage>();
             m->FriendName("Tom");
             return m;
         },
         "03 54 6F 6D"},
        {"ResDelFriendMessage",
         [] {
             // Nine bytes: one for the reason 0, then the eight of the friend id.
             auto m = std::make_shared<ResDelFriendMessage>();
             m->Reason(0);
             m->FriendId(9);
             return m;
         },
         "00 00 00 00 00 00 00 00 09"},
        {"ReqChatMessage",
         [] {
             auto m = std::make_shared<ReqChatMessage>();
             m->ChatType(2);
             m->Receiver(9);
             m->Content("a**");
             return m;
         },
         "02 00 00 00 00 00 00 00 09 03 61 2A 2A"},
        {"ResFaceBookBindResultMessage",
         [] {
             // The leading 00 is a field left at its default, 01 is the list count, 0D is the type
             // 13 and 32 is the number 50. The other zeros are defaults too: unset fields are
             // still written.
             auto m = std::make_shared<ResFaceBookBindResultMessage>();
             auto reward = std::make_shared<Reward>();
             reward->RewardType(static_cast<RewardType>(13));
             reward->RewardNumber(50);
             m->Rewards({reward});
             return m;
         },
         "00 01 0D 00 32 00"},
        {"ReqGuildsMessage",
         [] {
             // The empty name still takes one byte, its length 0, between isDefault and
             // joinMethod.
             auto m = std::make_shared<ReqGuildsMessage>();
             m->IsDefault(1);
             return m;
         },
         "01 00 00"},
        {"ReqCreateGuildMessage",
         [] {
             auto m = std::make_shared<ReqCreateGuildMessage>();
             m->Name("G");
             m->Icon(3);
             m->JoinMethod(1);
             return m;
         },
         "01 47 03 00 01"},
        {"ReqGuildDetailInfoMessage",
         [] {
             // Eight different byte values, so a changed byte order shows up in the golden bytes.
             auto m = std::make_shared<ReqGuildDetailInfoMessage>();
             m->GuildId(0x0102030405060708);
             return m;
         },
         "01 02 03 04 05 06 07 08"},
        {"ResCardGroupInfoMessage",
         [] {
             // Each list starts with its count. The default entry is 01 and the id 5; the group is
             // the id 3, the name 01 61 and one card, 1001 = 7 * 128 + 105, written E9 07. The two
             // closing zeros are fields left at their defaults.
             auto m = std::make_shared<ResCardGroupInfoMessage>();
             auto fallback = std::make_shared<DefalutCardGroupInfo>();
             fallback->FightType(1);
             fallback->GroupId(5);
             auto group = std::make_shared<CardGroupInfo>();
             group->GroupId(3);
             group->Name("a");
             group->Cards({1001});
             m->Defaults({fallback});
             m->Groups({group});
             return m;
         },
         "01 01 00 00 00 00 00 00 00 05 01 00 00 00 00 00 00 00 03 01 61 01 E9 07 00 00"},
        {"ResCreateCardGroupResultMessage",
         [] {
             // The first of the zeros is an unset field of its own; the eight bytes after it are
             // the group id 3, and 0C is 12.
             auto m = std::make_shared<ResCreateCardGroupResultMessage>();
             m->GroupId(3);
             m->RecommedId(12);
             return m;
         },
         "00 00 00 00 00 00 00 00 03 0C"},
        {"ReqBuyCardPackageMessage",
         [] {
             auto m = std::make_shared<ReqBuyCardPackageMessage>();
             m->PayTimes(2);
             m->PackageId(7);
             m->Currency(13);
             return m;
         },
         "02 07 0D"},
        {"ResCardPackagesMessage",
         [] {
             // Two packs as pairs (3, 2) and (5, 1), then one entry of the other list, 03 00. The
             // -1 is written as its unsigned 32-bit pattern in groups of seven bits: four full
             // groups FF, then the last four bits as 0F.
             auto m = std::make_shared<ResCardPackagesMessage>();
             auto pack = [](std::int32_t id, std::int32_t number) {
                 auto p = std::make_shared<CardPackageInfo>();
                 p->PackageId(id);
                 p->Number(number);
                 return p;
             };
             auto open = std::make_shared<CardPackageCanBuyInfo>();
             open->PackageId(3);
             m->Packages({pack(3, 2), pack(5, 1)});
             m->OtherPackages({open});
             m->AdSalePackageId(-1);
             return m;
         },
         "02 03 02 05 01 01 03 00 FF FF FF FF 0F"},
        {"ResCardPointRewardMessage",
         [] {
             // The nested record is written in place, with no count or presence byte before it:
             // the first byte is already the reward id 4.
             auto m = std::make_shared<ResCardPointRewardMessage>();
             auto info = std::make_shared<CardPointRewardInfo>();
             info->RewardId(4);
             info->SelectIndex(1);
             m->RewardInfo(info);
             return m;
         },
         "04 01 00 00"},
    };
    // Registration has to come before the lookups below, which find each message's factory by its
    // id.
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = c.make();
        EXPECT_EQ(m->ClassName(), c.name);
        EXPECT_EQ(EncodeHex(*m), c.hex);
        // Read back through a fresh message of the same id: the same bytes again, nothing left over.
        std::shared_ptr<Message> back;
        // The table mixes requests and responses, so both lookups are tried. An id found in
        // neither leaves the pointer null, and the assert below ends the test before it is
        // dereferenced.
        if (const RequestEntry* request = catalogue.FindRequest(m->GetId())) back = request->makeMessage();
        if (const ResponseEntry* response = catalogue.FindResponse(m->GetId())) back = response->makeMessage();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Decode(Encode(*m), *back), 0);
        EXPECT_EQ(EncodeHex(*back), c.hex);
        // The log form compares the values field by field, so a mismatch names the field that the
        // hex alone would not.
        EXPECT_EQ(back->ToString(), m->ToString());
    }
}

// Covers requests and responses alike: a message without fields encodes to no bytes at all and
// logs as bare brackets.
TEST(SocialCardsWireTest, EmptyBodiesWriteNothing) {
    const std::vector<std::shared_ptr<Message>> empty = {
        std::make_shared<ReqCancelChallengeMessage>(),   std::make_shared<ReqBatchGetMailItemsMessage>(),
        std::make_shared<ReqBatchDeleteMailMessage>(),   std::make_shared<ReqBindFaceBookMessage>(),
        std::make_shared<ReqBooksYearMessage>(),         std::make_shared<ReqGuildTasksMessage>(),
        std::make_shared<ReqGuildApplicationsMessage>(), std::make_shared<ReqGuildHonourRewardsMessage>(),
        std::make_shared<ReqCardPackageTimesMessage>(),  std::make_shared<ResNewInvitationMessage>(),
        std::make_shared<ResNewApplicationMessage>(),
    };
    // Paired with the list above by position, so an entry added to one needs its partner at the
    // same index in the other.
    const std::vector<std::int32_t> ids = {132204, 116204, 116205, 133204, 134201, 136212,
                                           136213, 136216, 106202, 136111, 136113};
    // Must stop the test on a mismatch, because the loop indexes both lists up to the size of the
    // first.
    ASSERT_EQ(empty.size(), ids.size());
    for (std::size_t i = 0; i < empty.size(); ++i) {
        EXPECT_EQ(empty[i]->GetId(), ids[i]);
        EXPECT_EQ(EncodeHex(*empty[i]), "") << ids[i];
        EXPECT_EQ(empty[i]->ToString(), "[]") << ids[i];
    }
}

TEST(SocialCardsWireTest, LogFormsListTheFieldsInOrder) {
    CardGroupInfo group;
    group.GroupId(3);
    group.Name("a");
    group.Cards({1001});
    // Fields left unset are listed as well, here recommedId:0, and a list goes in braces.
    EXPECT_EQ(group.ToString(), "[groupId:3,name:a,cards:{1001},recommedId:0]");
    ReqGuildsMessage guilds;
    guilds.IsDefault(1);
    EXPECT_EQ(guilds.ToString(), "[isDefault:1,name:,joinMethod:0]");
    EXPECT_EQ(ReqGuildTasksMessage().ToString(), "[]");
    ReqGuildDetailInfoMessage detail;
    detail.GuildId(0x0102030405060708);
    // Ids are logged in decimal: this is 0x0102030405060708.
    EXPECT_EQ(detail.ToString(), "[guildId:72623859790382856]");
}

// A list count of 0 reads no items, and a nested record that is read becomes present.
TEST(SocialCardsWireTest, ReadingFillsNestedRecordsAndEmptyListsStayEmpty) {
    GuildTaskInfo task;
    // The first 00 is the player count, so 05 is already the task id; 0C is 12 and 0A is 10. The
    // 01 and the last 00 go to fields not checked here. The result 0 means all six bytes were
    // used.
    ASSERT_EQ(Decode(std::vector<std::uint8_t>{0x00, 0x05, 0x01, 0x0C, 0x0A, 0x00}, task), 0);
    EXPECT_TRUE(task.Players().empty());
    EXPECT_EQ(task.TaskId(), 5);
    EXPECT_EQ(task.TaskRare(), 12);
    EXPECT_EQ(task.TaskQuest(), 10);

    GuildSearchResultInfo hit;
    // Null before reading, which shows that the record found later was created by Decode.
    EXPECT_EQ(hit.GuildBriefInfo(), nullptr);
    GuildSearchResultInfo written;
    written.Type(1);
    written.GuildBriefInfo(std::make_shared<GuildBriefInfo>());
    // The getter hands out the shared record itself, so what is set through it here and on the
    // next line is part of what gets encoded.
    written.GuildBriefInfo()->ShowInfo(std::make_shared<ShowInfo>());
    written.GuildBriefInfo()->GuildName("G");
    ASSERT_EQ(Decode(Encode(written), hit), 0);
    // Guards the dereferences that follow; a null here would crash the test program instead of
    // failing this test.
    ASSERT_NE(hit.GuildBriefInfo(), nullptr);
    EXPECT_EQ(hit.GuildBriefInfo()->GuildName(), "G");
    ASSERT_NE(hit.GuildBriefInfo()->ShowInfo(), nullptr);
}

// Comparing GetId() with the id asked for catches a factory registered under another message's id,
// which the null check alone would let through.
TEST(SocialCardsWireTest, TheCatalogueMakesEachRequestByItsId) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    const std::vector<std::int32_t> requests = {132201, 132204, 130201, 130202, 130203, 131201, 116201, 116203,
                                                116204, 116205, 133204, 134201, 136202, 136203, 136205, 136206,
                                                136207, 136208, 136210, 136211, 136212, 136213, 136215, 136216,
                                                136217, 104201, 104204, 104206, 104207, 106201, 106202, 106203};
    for (std::int32_t id : requests) {
        auto m = catalogue.CreateRequest(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
}

}  // namespace SocialCardsWire_test
