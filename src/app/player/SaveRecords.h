#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/Fields.h"

// The element records of the player's save record and of the older link's player messages. Members with a
// Pb number travel in the protocol-buffer form; the others are the client's own.

// One stage of a campaign map as the player has played it.
struct PlayerStageRecord {
    std::int32_t Number = 0;
    std::int32_t Wins = 0;
    std::int32_t Challenges = 0;
    bool IsIsland = false;
    std::int32_t Failures = 0;
    std::int32_t StageType = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("Number", Number, Pb{1});
        v.Int("Wins", Wins, Pb{2});
        v.Int("Challenges", Challenges, Pb{3});
        v.Bool("IsIsland", IsIsland, Pb{4});
        v.Int("Failures", Failures, Pb{5});
        v.Int("StageType", StageType, Pb{6});
    }
};

// The player's progress on one campaign map.
struct PlayerCampaignRecord {
    std::vector<std::shared_ptr<PlayerStageRecord>> StageRecords;
    bool Entered = false;
    std::int32_t CampaignId = 0;

    template <class V>
    void Fields(V& v) {
        v.List("StageRecords", StageRecords, Pb{1});
        v.Bool("Entered", Entered, Pb{2});
        v.Int("CampaignId", CampaignId, Pb{3});
    }

    // The record of stage `number`, or none.
    std::shared_ptr<PlayerStageRecord> GetStageRecord(std::int32_t number) const {
        for (const auto& stage : StageRecords) {
            if (stage && stage->Number == number) return stage;
        }
        return nullptr;
    }
    // Appends `record`; callers look for an existing record of its number first.
    void AddStageRecord(std::shared_ptr<PlayerStageRecord> record) { StageRecords.push_back(std::move(record)); }
    // The stages cleared: a stage counts from its third win.
    std::int32_t ClearedCount() const {
        std::int32_t count = 0;
        for (const auto& stage : StageRecords) {
            if (stage && stage->Wins > 2) ++count;
        }
        return count;
    }
    // The wins of every stage, each counted up to 3.
    std::int32_t CampaignWinCount() const { return CappedWins(false); }
    // The same over the island stages only.
    std::int32_t IslandWinCount() const { return CappedWins(true); }

private:
    std::int32_t CappedWins(bool islandsOnly) const {
        std::int32_t sum = 0;
        for (const auto& stage : StageRecords) {
            if (!stage || (islandsOnly && !stage->IsIsland)) continue;
            sum += stage->Wins < 3 ? stage->Wins : 3;
        }
        return sum;
    }
};

// A buff the player holds.
struct Buff {
    std::int32_t ID = 0;
    DateTime ExpireTime;
    bool Permanent = false;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ID", ID, Pb{1});
        v.Time("ExpireTime", ExpireTime, Pb{2});
        v.Bool("Permanent", Permanent, Pb{3});
        v.Int("Count", Count, Pb{4});
    }
};

// The state of one mail.
struct MailRecord {
    std::int64_t MailId = 0;
    DateTime SendTime;
    bool IsRead = false;
    bool IsClaimed = false;
    bool IsDeleted = false;

    MailRecord() = default;
    MailRecord(std::int64_t mailId, DateTime sendTime, bool isRead, bool isClaimed, bool isDeleted)
        : MailId(mailId), SendTime(sendTime), IsRead(isRead), IsClaimed(isClaimed), IsDeleted(isDeleted) {}

    template <class V>
    void Fields(V& v) {
        v.Long("MailId", MailId, Pb{1});
        v.Time("SendTime", SendTime, Pb{2});
        v.Bool("IsRead", IsRead, Pb{3});
        v.Bool("IsClaimed", IsClaimed, Pb{4});
        v.Bool("IsDeleted", IsDeleted, Pb{5});
    }
};

// The refresh state of one shop.
struct ShopRefreshData {
    std::int32_t RefreshCount = 0;
    DateTime LastRefreshTime;

    ShopRefreshData() = default;
    ShopRefreshData(std::int32_t refreshCount, DateTime lastRefreshTime)
        : RefreshCount(refreshCount), LastRefreshTime(lastRefreshTime) {}

    template <class V>
    void Fields(V& v) {
        v.Int("RefreshCount", RefreshCount, Pb{1});
        v.Time("LastRefreshTime", LastRefreshTime, Pb{2});
    }
};

// One item received from a claim: the reward kind, its id and count.
struct ClaimResult {
    std::int32_t ClaimType = 0;
    std::int32_t ID = 0;
    std::int32_t Count = 0;

    ClaimResult() = default;
    ClaimResult(std::int32_t claimType, std::int32_t id, std::int32_t count) : ClaimType(claimType), ID(id), Count(count) {}

    template <class V>
    void Fields(V& v) {
        v.Int("ClaimType", ClaimType, Pb{1});
        v.Int("ID", ID, Pb{2});
        v.Int("Count", Count, Pb{3});
    }
};

// A short card of a player.
struct PlayerSummary {
    std::string AccountName;
    std::string Name;
    std::int32_t Level = 0;
    std::int32_t Head = 0;
    std::int32_t Country = 0;
    bool Online = false;

    PlayerSummary() = default;
    PlayerSummary(std::string accountName, std::string name, std::int32_t level, std::int32_t head,
                  std::int32_t country)
        : AccountName(std::move(accountName)), Name(std::move(name)), Level(level), Head(head), Country(country) {}

    template <class V>
    void Fields(V& v) {
        v.String("AccountName", AccountName, Pb{1});
        v.String("Name", Name, Pb{2});
        v.Int("Level", Level, Pb{3});
        v.Int("Head", Head, Pb{4});
        v.Int("Country", Country, Pb{5});
        v.Bool("Online", Online, Pb{6});
    }
};

// A level gift pack and the end of its offer.
struct LevelGiftData {
    std::int32_t ID = 0;
    DateTime limitTime;

    LevelGiftData() = default;
    LevelGiftData(std::int32_t id, DateTime limit) : ID(id), limitTime(limit) {}

    template <class V>
    void Fields(V& v) {
        v.Int("ID", ID, Pb{1});
        v.Time("limitTime", limitTime, Pb{2});
    }
};

// A recharge product.
struct ProductInfo {
    std::string ProductID;
    std::string ProductName;
    std::string BgName;
    std::string IconName;
    std::string DescText;
    std::int32_t Price = 0;
    std::int32_t Diamond = 0;
    std::int32_t UnlockPackIndex = 0;
    std::int32_t UnlockPackNum = 0;
    std::string DiscountIcon;

    template <class V>
    void Fields(V& v) {
        v.String("ProductID", ProductID, Pb{1});
        v.String("ProductName", ProductName, Pb{2});
        v.String("BgName", BgName, Pb{3});
        v.String("IconName", IconName, Pb{4});
        v.String("DescText", DescText, Pb{5});
        v.Int("Price", Price, Pb{6});
        v.Int("Diamond", Diamond, Pb{7});
        v.Int("UnlockPackIndex", UnlockPackIndex, Pb{8});
        v.Int("UnlockPackNum", UnlockPackNum, Pb{9});
        v.String("DiscountIcon", DiscountIcon, Pb{10});
    }
};

// A preset deck (not stored).
struct FixedDeck {
    std::string DeckName;
    std::vector<std::int32_t> DeckCards{2, 3, 4, 6, 7, 2, 3, 4, 6, 7, 5, 5};
};

