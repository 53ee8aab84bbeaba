// The wire and log forms of the deck-saving, card-grant, pack, shop, recharge, gift, cumulative-recharge,
// sign-in, head, buff and book messages, against bytes written out here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/Hex.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "protocol/book/BookMessages.h"
#include "protocol/buff/BuffMessages.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/head/HeadMessages.h"
#include "protocol/recharge/RechargeMessages.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GiftRecords.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/shop/ShopMessages.h"
#include "protocol/signin/SigninMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"

namespace ShopCardsWire_test {

using prototest::EncodeHex;

// A record of class R filled by `fill`, and the diff of the bytes `hex` read back into a fresh R.
struct GoldenCase {
    const char* name;
    // The two functions hide the record's class behind Bean, which lets cases of many different
    // classes stand in one vector and go through one loop.
    std::function<std::shared_ptr<Bean>()> make;
    // Takes the original record and the hex text, and returns an empty string when they agree,
    // otherwise a description of the difference.
    std::function<std::string(const Bean&, const std::string&)> readBack;
    std::string hex;
};

// R must be named at the call, since it cannot be deduced from a lambda passed for the
// std::function. That conversion also settles the parameter type of the cases' "auto& m" lambdas
// as R&.
template <class R>
GoldenCase Golden(const char* name, std::function<void(R&)> fill, std::string hex) {
    return {name,
            [fill] {
                // Starts from a default-constructed record, so a field that fill leaves alone is
                // encoded with its default. Many cases rely on this for their 00 bytes.
                auto r = std::make_shared<R>();
                fill(*r);
                return std::shared_ptr<Bean>(r);
            },
            [](const Bean& original, const std::string& bytes) {
                R read;
                ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex(bytes));
                read.ReadBuff(buf);
                // Leftover bytes are reported before the fields are compared. A reader that stops
                // too early could still have every field right, and only the remaining count would
                // show it.
                if (buf.Remain() != 0) return std::to_string(buf.Remain()) + " bytes left over";
                // The cast is to a reference and would throw on another class. It holds because
                // make and readBack of one case are built from the same R.
                return FieldDiff(dynamic_cast<const R&>(original), read);
            },
            std::move(hex)};
}

// Arguments stand in wire order, as the case with 4, 30 and 1 shows: it is written as 04 1E 01.
std::shared_ptr<GiftInfo> Gift(std::int32_t id, std::int32_t total, std::int32_t drawn) {
    auto g = std::make_shared<GiftInfo>();
    g->GiftId(id);
    g->TotalNum(total);
    g->DrawNum(drawn);
    return g;
}

// The id goes first on the wire, then the limit; {7, 0} becomes 07 00.
std::shared_ptr<HeadInfo> Head(std::int32_t id, std::int32_t limit) {
    auto h = std::make_shared<HeadInfo>();
    h->HeadId(id);
    h->Limit(limit);
    return h;
}

// The seven leading zero bytes of an eight-byte id, high byte first; the caller adds the last
// byte, so kZeroId + "03" is the id 3. The space at the end matters, because the encoded text is
// compared character for character.
const std::string kZeroId = "00 00 00 00 00 00 00 ";

TEST(ShopCardsWireRoundTripTest, GoldenBodies) {
    // A ShowInfo with only its name: the 21 bytes of the player records' own golden form.
    const std::string showInfoAb = "02 61 62 00 00 00 00 00 " + kZeroId + "00 00 00 00 00 00";
    // Plain ints are varints: seven bits per byte, lowest group first, with the high bit set while
    // more follow. 300 is 2 * 128 + 44, so it is written AC (44 + 128) and 02; 1001 is 7 * 128 +
    // 105, so E9 07. Strings and lists start with their length or count, and an empty list is a
    // single 00. Fields have no tags, so their order alone gives them meaning.
    const std::vector<GoldenCase> cases = {
        // The deck messages carry the group as an eight-byte id.
        Golden<ReqSetCardGroupNameMessage>("ReqSetCardGroupNameMessage {3, \"a\"}",
                                           [](auto& m) {
                                               m.GroupId(3);
                                               m.Name("a");
                                           },
                                           kZeroId + "03 01 61"),
        Golden<ReqSetCardGroupMessage>("ReqSetCardGroupMessage {3, []}", [](auto& m) { m.GroupId(3); },
                                       kZeroId + "03 00"),
        // A recommended deck's id is a plain int varint.
        Golden<ReqUnlockRecommendGroupMessage>("ReqUnlockRecommendGroupMessage {300}",
                                               [](auto& m) { m.GroupId(300); }, "AC 02"),
        Golden<ResSetCardGroupNameResultMessage>("ResSetCardGroupNameResultMessage {2, 3, \"a\"}",
                                                 [](auto& m) {
                                                     // Three fields of different width: the result as one
                                                     // byte, the group as eight, the name as its length
                                                     // and text. A reader that took the id for a varint
                                                     // would lose its place at once.
                                                     m.Result(2);
                                                     m.GroupId(3);
                                                     m.Name("a");
                                                 },
                                                 "02 " + kZeroId + "03 01 61"),
        Golden<ResAddCardMessage>("ResAddCardMessage {1001, 1}",
                                  [](auto& m) {
                                      m.CardId(1001);
                                      m.Newcard(1);
                                  },
                                  "E9 07 01"),
        Golden<ResBuyCardPackageMessage>("ResBuyCardPackageMessage {7, 3, 120, 0, [Reward {2, 1001, 1, 0}]}",
                                         [](auto& m) {
                                             m.PackageId(7);
                                             m.PayTimes(3);
                                             m.Points(120);
                                             // The message's fourth field is left unset and
                                             // appears as the 00 after 78 (120). Then come the
                                             // count 01 and the reward itself: 02 for
                                             // RewardType::Card, E9 07 for 1001, 01, and 00 for
                                             // its unset last field.
                                             auto card = std::make_shared<Reward>();
                                             card->RewardType(RewardType::Card);
                                             card->RewardId(1001);
                                             card->RewardNumber(1);
                                             m.Cards({card});
                                         },
                                         "07 03 78 00 01 02 E9 07 01 00"),
        Golden<ResHalfPackageMessage>("ResHalfPackageMessage {[3, 5]}", [](auto& m) { m.PackageIds({3, 5}); },
                                      "02 03 05"),
        Golden<ReqShopRefreshMessage>("ReqShopRefreshMessage {1, 2}",
                                      [](auto& m) {
                                          m.ShopType(1);
                                          m.RefreshTimes(2);
                                      },
                                      "01 02"),
        Golden<ResBuyGoodsResultMessage>("ResBuyGoodsResultMessage {3, 1001, 0, []}",
                                         [](auto& m) {
                                             m.ShopType(3);
                                             // The two 00 bytes at the end have different sources:
                                             // the first is the unset third field, the second the
                                             // count of an empty list.
                                             m.MallIndex(1001);
                                         },
                                         "03 E9 07 00 00"),
        Golden<ResRechargeMessage>("ResRechargeMessage {\"190016\", []}", [](auto& m) { m.GoodsId("190016"); },
                                   "06 31 39 30 30 31 36 00"),
        Golden<ResRechargesMessage>("ResRechargesMessage {[{\"a\", 1, 2}], 600, 300, 1, 2, 3, 4}",
                                    [](auto& m) {
                                        // The product is nested in the list without a length of
                                        // its own: count 01, then 01 61 for "a", then 01 and 02.
                                        // The two times fields have similar names and get
                                        // different values, so exchanging them would change the
                                        // bytes.
                                        auto product = std::make_shared<RechargeInfo>();
                                        product->GoodsId("a");
                                        product->BuyedTimes(1);
                                        product->BuyTimes(2);
                                        m.Recharges({product});
                                        // 600 is 4 * 128 + 88, written D8 04, and 300 follows as
                                        // AC 02. The four counters after them take 1 to 4, so each
                                        // one's place is fixed by its value.
                                        m.RechargeMoney(600);
                                        m.RechargeDiamond(300);
                                        m.MilaCanBuyTimes(1);
                                        m.NextMilaAblePackageCount(2);
                                        m.WeekFirstGradeHonor(3);
                                        m.WeekSecondGradeHonor(4);
                                    },
                                    "01 01 61 01 02 D8 04 AC 02 01 02 03 04"),
        Golden<ReqSumActiveRewardMessage>("ReqSumActiveRewardMessage {3, []}", [](auto& m) { m.Index(3); },
                                          "03 00"),
        // One record, not a list: no count before it.
        Golden<ResGiftMessage>("ResGiftMessage {{4, 30, 1}}", [](auto& m) { m.Gifts(Gift(4, 30, 1)); }, "04 1E 01"),
        Golden<ResSigninInfoMessage>("ResSigninInfoMessage {2, 1, 0, 31, 0}",
                                     [](auto& m) {
                                         // The third and fifth fields are not set, yet each still
                                         // sends its 00. Zero fields are never left out in this
                                         // format, as a reader has no other way to tell the
                                         // positions.
                                         m.SiginTimes(2);
                                         m.SigninRound(1);
                                         m.PlayerStayDays(31);
                                     },
                                     "02 01 00 1F 00"),
        Golden<ResHeadInfoMessage>("ResHeadInfoMessage {7, [{7, 0}, {9, 1700000000}]}",
                                   [](auto& m) {
                                       m.HeadId(7);
                                       // The count 02 comes first, then the heads one after
                                       // another. The first takes two bytes and the second six,
                                       // because the limit 1700000000 needs a five-byte varint, 80
                                       // E2 CF AA 06.
                                       m.Heads({Head(7, 0), Head(9, 1700000000)});
                                   },
                                   "07 02 07 00 09 80 E2 CF AA 06"),
        Golden<ResSetHeadResultMessage>("ResSetHeadResultMessage {0, 7}", [](auto& m) { m.HeadId(7); }, "00 07"),
        Golden<ResAddBuffMessage>("ResAddBuffMessage {{4, 1, 1700000000}}",
                                  [](auto& m) {
                                      // A single record like the gift above: its three values
                                      // follow directly, with no count in front.
                                      auto buff = std::make_shared<BuffInfo>();
                                      buff->BuffId(4);
                                      buff->Num(1);
                                      buff->Limit(1700000000);
                                      m.Buff(buff);
                                  },
                                  "04 01 80 E2 CF AA 06"),
        Golden<ResBooksMessage>("ResBooksMessage {[], 1700000000, 0, 0}", [](auto& m) { m.JifenTime(1700000000); },
                                "00 80 E2 CF AA 06 00 00"),
        Golden<BooksInfo>("BooksInfo {201805, [BookInfo {3, 5, ShowInfo {\"ab\"}, 625}]}",
                          [](auto& b) {
                              // 201805 is 12 * 16384 + 40 * 128 + 77, which gives CD A8 0C.
                              b.Date(201805);
                              auto book = std::make_shared<BookInfo>();
                              book->BookType(3);
                              book->PlayerId(5);
                              // The ShowInfo lies in the middle of the book, so its 21 bytes must
                              // be consumed exactly or the 625 after it (F1 04) is misread. Only
                              // the name is set; the other fields are all zeros.
                              auto face = std::make_shared<ShowInfo>();
                              face->Name("ab");
                              book->ShowInfo(face);
                              book->Param(625);
                              b.Books({book});
                          },
                          "CD A8 0C 01 03 " + kZeroId + "05 " + showInfoAb + " F1 04"),
        // No field: nothing at all.
        Golden<ReqRechargesMessage>("ReqRechargesMessage", [](auto&) {}, ""),
    };
    // Writing and reading are checked separately against the fixed bytes. A mistake made the same
    // way in both directions would pass a plain round trip, but not this.
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Bean> record = c.make();
        // Compares text, so the upper-case digits and single spaces of the literals matter as well
        // as the bytes.
        EXPECT_EQ(EncodeHex(*record), c.hex);
        // An empty result means that the whole input was used and no field differs.
        EXPECT_EQ(c.readBack(*record, c.hex), "");
    }
}

// The recharge list request is the send header alone: length word 12, the check word, the id, 0.
TEST(ShopCardsWireRoundTripTest, TheRechargeListRequestIsTheHeaderAlone) {
    class Frames : public SendQueue {
    public:
        // Stands in for the real queue: frames are kept as hex text for the test to read and go no
        // further.
        void Post(std::vector<std::uint8_t> frame) override { frames.push_back(hex::ToHex(frame)); }
        std::vector<std::string> frames;
    };
    auto queue = std::make_shared<Frames>();
    Networker& net = Networker::Instance();
    // Networker is shared by the process, so the queue has to be replaced before the send for the
    // frame to end up here.
    net.SetSendQueue(queue);
    // Earlier tests in the same process may have sent messages. Restarting the counter keeps the
    // expected frame independent of which tests ran before.
    net.ReInitSocketCounter();
    ReqRechargesMessage request;
    ASSERT_TRUE(net.SendMessage(request, request.GetId()));
    // An ASSERT, because the next check reads frames[0], which does not exist if nothing was
    // posted.
    ASSERT_EQ(queue->frames.size(), 1u);
    // 303201 is 0x0004A061.
    EXPECT_EQ(queue->frames[0], "00 00 00 0C 00 00 00 0C 00 04 A0 61 00 00 00 00");
}

TEST(ShopCardsWireRoundTripTest, LogForms) {
    struct Case {
        std::string got;
        const char* want;
    };
    // The texts cover a record with all fields set, one with a zero field, which is still printed
    // as "limit:0", and a message without fields, which gives bare brackets.
    const Case cases[] = {
        {Gift(4, 30, 1)->ToString(), "[giftId:4,totalNum:30,drawNum:1]"},
        {Head(5, 0)->ToString(), "[headId:5,limit:0]"},
        {ReqRechargesMessage().ToString(), "[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace ShopCardsWire_test
