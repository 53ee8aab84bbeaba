/*
 * Drives the pack counts, the points settings and the sold-out rule against small made-up tables,
 * one case list per rule. Server data goes in through the network hook (or straight into the
 * system where a case needs an exact starting value) and the results are read back from the
 * system, the player data, the raised events and the console. The system outlives a single case,
 * so the table-driven login and purchase tests empty the tables, add their rows and then run
 * UnInitialization and Initialization, in that order, before feeding in counts.
 */
#include "shop/packs/CardPackageSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/PlayerSaveData.h"
#include "net/hooks/CardPackHook.h"
#include "shop/packs/CardPackConfigRules.h"
#include "support/shop/ShopTestSupport.h"

namespace CardPackageSystem_test {

using shoptest::CardShopRow;
using shoptest::GlobalRow;

// Net gives the hook through which server messages reach the system, so calls made through it also
// check that the hook is wired to the system.
class CardPackageSystemTest : public shoptest::ShopTest {
protected:
    CardPackHook& Net() { return *Hook<CardPackHook>::Get(); }

    // Builds a purchase reply. A result of 0 is an accepted purchase; the tests use 2 and 4 as
    // refusals.
    std::shared_ptr<const ResBuyCardPackageMessage> Reply(std::int32_t pack, std::int32_t payTimes, std::int32_t result) {
        auto reply = std::make_shared<ResBuyCardPackageMessage>();
        reply->PackageId(pack);
        reply->PayTimes(payTimes);
        reply->Result(result);
        return reply;
    }

    // Collects extractNum from each structure of one pack, in list order. An empty result means
    // the pack was removed, and two values mean it is held twice, so one comparison checks both
    // the number of structures and their counts.
    std::vector<std::int32_t> ExtractOf(std::int32_t pack) {
        std::vector<std::int32_t> out;
        for (const PackStruc& p : Packs().PackStrucs()) {
            if (p.cardBean && p.cardBean->Id() == pack) out.push_back(p.extractNum);
        }
        return out;
    }
};

// A login count checked against a pack's lifetime limit. In rows, num is that limit and 0 means
// none; the length of extract is also the number of structures expected to remain.
struct LoginCase {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;  // id, num
    std::int32_t pack;
    std::int32_t loginCount;
    std::vector<std::int32_t> extract;  // extractNum of each remaining structure of the pack
    bool twice = false;
};

TEST_F(CardPackageSystemTest, TheLoginCountKeepsOrRemovesThePackStructures) {
    // With a limit of 5, a count of 4 keeps the pack while 5 and 7 remove it; with a limit of 0
    // even 40 keeps it. The last two cases hold the pack twice, so an update or removal that stops
    // at the first match fails.
    const LoginCase cases[] = {
        {"no lifetime limit keeps the pack", {{1, 0}, {2, 5}}, 1, 40, {40}},
        {"the limit reached removes it", {{1, 0}, {2, 5}}, 2, 5, {}},
        {"below the limit keeps it", {{1, 0}, {2, 5}}, 2, 4, {4}},
        {"two structures of one id both take the count", {{3, 5}, {1, 0}}, 3, 2, {2, 2}, true},
        {"two structures of one id both go", {{3, 5}, {1, 0}}, 3, 7, {}, true},
    };
    for (const LoginCase& c : cases) {
        SrcFactory::Reset();
        for (const auto& [id, num] : c.rows) CardShopRow(id, num);
        // Drops the counts and structures left by the previous case, then rebuilds the structures
        // from the rows just added.
        Packs().UnInitialization();
        Packs().Initialization();
        // The table keys its rows by id; a second structure of one row stands for a repeated row.
        if (c.twice) {
            // The size is taken before the loop because the body appends to the same list; reading
            // it anew each time would visit the copies and copy them again without end. Elements
            // are reached by index since an append can move the storage. The copy shares its
            // cardBean with the original.
            for (std::size_t i = 0, n = Packs().PackStrucs().size(); i < n; ++i) {
                if (Packs().PackStrucs()[i].cardBean->Id() == c.pack) Packs().PackStrucs().push_back(Packs().PackStrucs()[i]);
            }
        }
        Net().InitCardPack(c.pack, c.loginCount);
        EXPECT_EQ(ExtractOf(c.pack), c.extract) << c.name;
        // Other packs are untouched, and the lifetime count is kept whether or not a structure matched.
        std::size_t others = 0;
        // Adds 1 for each row of another pack. For rows 3 and 1 with pack 3 held twice, others is
        // 1 and the expected total is 1 + 2 = 3.
        for (const auto& [id, num] : c.rows) others += id != c.pack;
        EXPECT_EQ(Packs().PackStrucs().size(), others + c.extract.size()) << c.name;
        EXPECT_EQ(Packs().PackTimes()[c.pack], c.loginCount) << c.name;
        // No other pack has been given a count in this case, so the number read through the shop
        // hook equals this pack's count.
        EXPECT_EQ(AppHook<ShopHooks>::Current().PackNum(), c.loginCount) << c.name;
    }
}

// The starting counts, the reply and the expected state afterwards. payTimes is today's new total,
// not the number just bought.
struct BuyCase {
    const char* name;
    bool hasLifetime;
    std::int32_t lifetime;
    std::int32_t today;
    std::int32_t payTimes;
    std::int32_t result;
    std::int32_t wantLifetime;
    std::int32_t wantToday;
    std::int32_t wantExtract;
    std::int32_t packageNumberGain;
};

// The gain is payTimes less today's old count. In the first case 3 - 2 = 1, so the lifetime count
// goes from 10 to 11 and PackageNumber from 100 to 101, while today's count and extractNum become
// 3 itself.
TEST_F(CardPackageSystemTest, APurchaseReplyMovesTheCountsOnByWhatTodayGained) {
    const BuyCase cases[] = {
        {"third purchase today", true, 10, 2, 3, 0, 11, 3, 3, 1},
        {"no lifetime entry takes payTimes", false, 0, 0, 2, 0, 2, 2, 2, 2},
        {"a refused purchase changes nothing", true, 10, 2, 3, 4, 10, 2, 9, 0},
    };
    for (const BuyCase& c : cases) {
        SrcFactory::Reset();
        CardShopRow(14, 0);
        Packs().UnInitialization();
        Packs().Initialization();
        // A second structure of the same row; both must take the new extractNum.
        Packs().PackStrucs().push_back(Packs().PackStrucs()[0]);
        // Gives both structures an extractNum of 9, unlike any count in the cases, so a refused
        // reply that still wrote to them would show. The row has no limit, so 9 does not remove
        // the pack.
        Net().InitCardPack(14, 9);
        if (c.hasLifetime) {
            Packs().InitPackTimes(14, c.lifetime);
        } else {
            // InitCardPack has just stored a lifetime count of 9, which must go for the pack to
            // count as never bought.
            Packs().PackTimes().Remove(14);
        }
        Net().GetPackPayTimes(14, c.today);
        Player::PlayerData->PackageNumber = 100;
        Net().BuyPackCallback(Reply(14, c.payTimes, c.result));
        std::int32_t lifetime = -1;
        Packs().PackTimes().TryGetValue(14, lifetime);
        // The condition groups as (hasLifetime or result is 0), then wantLifetime, else -1.
        EXPECT_EQ(lifetime, c.hasLifetime || c.result == 0 ? c.wantLifetime : -1) << c.name;
        EXPECT_EQ(Packs().TodayNum(14), c.wantToday) << c.name;
        EXPECT_EQ(ExtractOf(14), (std::vector<std::int32_t>{c.wantExtract, c.wantExtract})) << c.name;
        EXPECT_EQ(Player::PlayerData->PackageNumber, 100 + c.packageNumberGain) << c.name;
    }
}

// Events and the overlay's end follow a refusal (2) as well as a success (0), so the screens are
// not left waiting. Each pass makes a new reply, so a message still held from the first pass would
// fail the pointer comparison in the second.
TEST_F(CardPackageSystemTest, EveryReplyRaisesTheThreeEventsInOrderAndEndsTheOverlay) {
    std::shared_ptr<const ResBuyCardPackageMessage> carried;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UICardPackage_Buy, Callback<std::shared_ptr<const ResBuyCardPackageMessage>>(
                                              [this, &carried](std::shared_ptr<const ResBuyCardPackageMessage> m) {
                                                  carried = std::move(m);
                                                  events.push_back("buy");
                                              }));
    Listen(UIEventDefine::UIPVE_Refresh, "pve");
    Listen(UIEventDefine::UICardPackage_Tip, "tip");
    for (std::int32_t result : {0, 2}) {
        events.clear();
        const auto reply = Reply(1, 1, result);
        const int endsBefore = tips->ends;
        Net().BuyPackCallback(reply);
        EXPECT_EQ(events, (std::vector<std::string>{"buy", "pve", "tip"})) << result;
        EXPECT_EQ(carried, reply) << result;
        EXPECT_EQ(tips->ends, endsBefore + 1) << result;
    }
}

// A reset clears what was bought, in lifetime, today's and per-pack records, but keeps the rights,
// the half-price list and the advert pack.
TEST_F(CardPackageSystemTest, EmptyCountsAndAResetKeepTheRightsTheHalfPriceListAndTheAdvertPack) {
    EXPECT_EQ(Packs().TodayNum(3), 0);
    EXPECT_EQ(Packs().PackNum(), 0);
    auto rights = std::make_shared<CardPackageCanBuyInfo>();
    rights->PackageId(13);
    rights->CanBuyTimes(2);
    Net().InitCanBuyinfo(rights);
    Net().GeHalfPackage({3, 11});
    Net().SetAdSalePackageId(15);
    auto bought = std::make_shared<CardPackageInfo>();
    bought->PackageId(3);
    bought->Number(4);
    Net().InitCardPackinfo(bought);
    Net().InitCardPack(3, 4);
    Net().GetPackPayTimes(3, 1);

    Packs().UnInitialization();
    Packs().Initialization();
    // The const view reads the entry without being able to add one. The comparison is of pointers:
    // the very object handed in is still stored.
    EXPECT_EQ(std::as_const(Packs().M_DicCardPackCanBuyInfos())[13], rights);
    EXPECT_EQ(Packs().DailyPackage(), (std::vector<std::int32_t>{3, 11}));
    EXPECT_EQ(Packs().AdSalePackageId, 15);
    EXPECT_EQ(Packs().M_DicPackages().Count(), 0);
    EXPECT_EQ(Packs().PackNum(), 0);
    EXPECT_EQ(Packs().TodayNum(3), 0);
}

// The event carries the pack's id, and the change is logged at error level, so the console check
// must ask for that kind.
TEST_F(CardPackageSystemTest, ARightsChangeIsStoredLoggedAndAnnouncedWithItsPack) {
    ListenInt(UIEventDefine::UIRrefeshBuyInfo, "rights");
    auto message = std::make_shared<ResUpdatePackageCanbuyMessage>();
    auto info = std::make_shared<CardPackageCanBuyInfo>();
    info->PackageId(14);
    info->CanBuyTimes(6);
    message->Info(info);
    Net().ResUpdatePackageCanbuy(message);
    EXPECT_EQ(events, (std::vector<std::string>{"rights 14"}));
    EXPECT_EQ(std::as_const(Packs().M_DicCardPackCanBuyInfos())[14]->CanBuyTimes(), 6);
    EXPECT_TRUE(console->Contains("    ResUpdatePackageCanbuyMessage  14 Times 6", engine::LogKind::Error));
}

// Each item lists PackId, Dust and MaxNum, in the order the row's text gives them.
struct BuyInfoCase {
    const char* name;
    const char* text;
    std::vector<std::array<std::int32_t, 3>> items;
    bool error;
};

TEST_F(CardPackageSystemTest, RowFortyNineBuildsThePointSettingsAndStopsAtABadEntry) {
    // Entries read before a bad one survive: [14,60] lacks its third number, so pack 13 stays and
    // pack 14 is left out. Text that does not parse yields nothing.
    const BuyInfoCase cases[] = {
        {"two packs", "[[13,50,3],[14,60,3]]", {{13, 50, 3}, {14, 60, 3}}, false},
        {"a repeated pack keeps the first", "[[13,50,3],[13,1,1]]", {{13, 50, 3}}, true},
        {"numbers as texts", "[[\"13\",\"50\",\"3\"]]", {{13, 50, 3}}, false},
        {"a short entry stops there", "[[13,50,3],[14,60]]", {{13, 50, 3}}, true},
        {"not JSON", "[[13,50", {}, true},
    };
    for (const BuyInfoCase& c : cases) {
        SrcFactory::Reset();
        GlobalRow(CardPackageSystem::kBuyInfoRow, c.text);
        // Clearing here lets the error count below be exactly 0 or 1 for this case.
        console->Clear();
        EXPECT_NO_THROW(Packs().Initialization()) << c.name;
        std::vector<std::array<std::int32_t, 3>> got;
        for (const auto& pair : Packs().MapBuyInfo()) got.push_back({pair.Value.PackId, pair.Value.Dust, pair.Value.MaxNum});
        EXPECT_EQ(got, c.items) << c.name;
        EXPECT_EQ(console->Count(engine::LogKind::Error), c.error ? 1 : 0) << c.name;
        if (c.error) {
            EXPECT_TRUE(console->Contains("t_global row 49", engine::LogKind::Error)) << c.name;
        }
    }
    // With no row 49 at all the settings are simply empty.
    SrcFactory::Reset();
    Packs().Initialization();
    EXPECT_EQ(Packs().MapBuyInfo().Count(), 0);
}

// Sold out means not infinite and bought at least canBuyCount times. With 3 JourneyPacks bought, a
// limit of 3 is sold out and 4 is not. ExpertPack has no entry and counts as 0 bought, so a limit
// of 0 is already sold out.
TEST_F(CardPackageSystemTest, APackIsSoldOutOnlyWhenLimitedAndBoughtUpToItsCount) {
    PlayerSaveData save;
    save.PurchasedPacks[CardPackType::JourneyPack] = 3;
    struct Case {
        CardPackType type;
        std::int32_t canBuy;
        bool infinity;
        bool soldOut;
    };
    const Case cases[] = {
        {CardPackType::JourneyPack, 3, false, true},
        {CardPackType::JourneyPack, 4, false, false},
        {CardPackType::JourneyPack, 3, true, false},
        {CardPackType::ExpertPack, 0, false, true},
        {CardPackType::ExpertPack, 1, false, false},
    };
    for (const Case& c : cases) {
        CardPackConfig config;
        config.packType = c.type;
        config.canBuyCount = c.canBuy;
        config.isInfinity = c.infinity;
        EXPECT_EQ(IsSoldOut(config, save), c.soldOut)
            << static_cast<int>(c.type) << " limit " << c.canBuy << (c.infinity ? " infinite" : "");
    }
}

}  // namespace CardPackageSystem_test
