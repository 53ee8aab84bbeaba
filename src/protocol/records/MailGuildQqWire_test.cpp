// The wire form of the mail results, friend, chat and duel replies, marquee, guild replies and QQ and
// advert messages: golden bytes written out here, the empty bodies and the log forms.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/Protocol.h"
#include "support/MailGuildQqTestFakes.h"

namespace MailGuildQqWire_test {

using prototest::Decode;
using prototest::Encode;
using prototest::EncodeHex;

// M must be named by the caller: it cannot be deduced from a lambda passed as a std::function.
// Naming it also settles the `auto&` parameter of the generic lambdas in the table, which becomes
// M&.
template <class M>
std::function<std::shared_ptr<Message>()> Make(std::function<void(M&)> fill) {
    // The fill function is captured by copy, because the returned maker outlives this call. Each
    // call of the maker builds and fills a new message.
    return [fill] {
        auto m = std::make_shared<M>();
        fill(*m);
        return std::shared_ptr<Message>(m);
    };
}

// One message and its expected encoding. The hex is compared as text, so it must keep the form
// EncodeHex gives: upper-case pairs with one space between them and none at the ends.
struct Golden {
    std::function<std::shared_ptr<Message>()> make;
    std::string hex;
};

TEST(MailGuildQqWireTest, GoldenBytesWrittenAndReadBackThroughTheCatalogue) {
    const Golden cases[] = {
        {Make<ResGetMailItemsMessage>([](auto& m) { m.MailId(5); }), "00 00 00 00 00 00 00 05 00 00"},
        {Make<ResBatchDeleteMailsMessage>([](auto& m) {
             // The list is written as its count, 02, and then each id in eight bytes with the
             // highest byte first.
             m.MailId({5, 6});
         }),
         "02 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 06"},
        {Make<ReqReadMailMessage>([](auto& m) { m.MailId(5); }), "00 00 00 00 00 00 00 05"},
        {Make<ReqReadMoreChatMessage>([](auto& m) {
             // Widths differ by field: the type 1 takes one byte, the id 77 takes eight and ends
             // in 4D, and the number 20 is the single byte 14.
             m.ChatType(1);
             m.ChatId(77);
             m.ChatNum(20);
         }),
         "01 00 00 00 00 00 00 00 4D 14"},
        {Make<ReqRespondsChallengeMessage>([](auto& m) {
             m.ChallengeId(9);
             m.CardGroupId(3);
         }),
         "00 00 00 00 00 00 00 09 00 00 00 00 00 00 00 03"},
        {Make<ReqRefuseChallengeMessage>([](auto& m) {
             m.ChallengeId(9);
             m.Reason(1);
         }),
         "00 00 00 00 00 00 00 09 01"},
        // The list comes first, `levelBonus` after it.
        {Make<ResGuildHonourRewardsMessage>([](auto& m) { m.LevelBonus(15); }), "00 0F"},
        {Make<ResGuildTasksMessage>([](auto& m) {
             m.LevelBonus(15);
             m.NumBonus(20);
         }),
         "0F 14 00"},
        {Make<ResKickedMessage>([](auto& m) {
             m.PlayerId(5);
             // This time is written in groups of seven bits, lowest first, with the top bit set on
             // every byte but the last. The lowest seven bits of 1700000000000 are zero, which
             // gives 80, the next group is 0x50, which gives D0, and the last is 0x31, written
             // without the top bit.
             m.CanJoinTime(1700000000000);
         }),
         "00 00 00 00 00 00 00 05 80 D0 95 FF BC 31"},
        {Make<ResAppliedIdsMessage>([](auto& m) { m.AppliedIds({7}); }), "01 00 00 00 00 00 00 00 07"},
        {Make<ReqQuitGuildMessage>([](auto& m) {
             m.PlayerId(5);
             m.TargetId(5);
         }),
         "00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 05"},
        {Make<ReqUpdateGuildInfoMessage>([](auto& m) {
             m.GuildId(1);
             // A string is its length and then its bytes, so "G" becomes 01 47.
             m.Name("G");
             m.Icon(3);
             m.JoinMethod(1);
         }),
         "00 00 00 00 00 00 00 01 01 47 03 00 00 01"},
        {Make<ReqReadAdvertisementMessage>([](auto& m) {
             m.Pos(4);
             m.CardpackageId(12);
         }),
         "04 0C"},
        {Make<ResReadADResultMessage>([](auto& m) {
             m.Pos(4);
             m.CardpackageId(12);
         }),
         "00 04 0C 00"},
        {Make<ReqQQInfoMessage>([](auto& m) { m.Svip(2); }), "02"},
    };
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    for (const Golden& c : cases) {
        const auto m = c.make();
        SCOPED_TRACE(m->ClassName());
        EXPECT_EQ(EncodeHex(*m), c.hex);
        // The table does not say which direction a message travels, so both catalogues are asked
        // and the one that knows the id supplies the factory.
        const RequestEntry* request = catalogue.FindRequest(m->GetId());
        const ResponseEntry* response = catalogue.FindResponse(m->GetId());
        ASSERT_TRUE(request || response);
        const std::shared_ptr<Message> back = request ? request->makeMessage() : response->makeMessage();
        // Decodes into an object made by the catalogue, not by the test, so a wrong class
        // registered under the id shows up here. Encoding it again and comparing the log forms
        // then shows that no field was lost on the way.
        EXPECT_EQ(Decode(Encode(*m), *back), 0);
        EXPECT_EQ(EncodeHex(*back), c.hex);
        EXPECT_EQ(back->ToString(), m->ToString());
    }
}

TEST(MailGuildQqWireTest, TheThreeEmptyRequestsWriteNothing) {
    const std::vector<std::shared_ptr<Message>> empty = {std::make_shared<ReqQQShareMessage>(),
                                                         std::make_shared<ReqQQVipAwardMessage>(),
                                                         std::make_shared<ReqNewBossNameMessage>()};
    // Paired with the messages above by index, so the two lists must keep the same order.
    const std::vector<std::int32_t> ids = {133201, 133202, 136214};
    for (std::size_t i = 0; i < empty.size(); ++i) {
        EXPECT_EQ(empty[i]->GetId(), ids[i]);
        EXPECT_EQ(EncodeHex(*empty[i]), "") << ids[i];
    }
}

TEST(MailGuildQqWireTest, LogForms) {
    ReqReadMailMessage read;
    read.MailId(5);
    EXPECT_EQ(read.ToString(), "[mailId:5]");
    ReqReadAdvertisementMessage advert;
    advert.Pos(4);
    advert.CardpackageId(12);
    EXPECT_EQ(advert.ToString(), "[pos:4,cardpackageId:12]");
}

// A decoder that read 136116's bonus first would misread the list count: the two orders differ.
TEST(MailGuildQqWireTest, HonourRewardsReadTheListBeforeTheBonus) {
    ResGuildHonourRewardsMessage m;
    // 00 is the list's count and 0F the bonus, 15. Read the other way round, the bonus would be 0
    // and the list would claim 15 entries with no bytes left for them.
    ASSERT_EQ(Decode(std::vector<std::uint8_t>{0x00, 0x0F}, m), 0);
    EXPECT_TRUE(m.HonourRewards().empty());
    EXPECT_EQ(m.LevelBonus(), 15);
}

}  // namespace MailGuildQqWire_test
