#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/Fields.h"
#include "net/older/OlderRecordFields.h"

// The element records of the player's save record and of the older link's player messages. Members with a
// Pb number travel in the protocol-buffer form; the others are the client's own.
// The fields that travel are declared once each (net/older/OlderRecordFields.h).

// One stage of a campaign map as the player has played it.
PB_RECORD(PlayerStageRecord,
    (Int, std::int32_t, Number, 1)
    (Int, std::int32_t, Wins, 2)
    (Int, std::int32_t, Challenges, 3)
    (Bool, bool, IsIsland, 4)
    (Int, std::int32_t, Failures, 5)
    (Int, std::int32_t, StageType, 6));

// The player's progress on one campaign map.
struct PlayerCampaignRecord {
    PB_RECORD_FIELDS(
        (List, std::vector<std::shared_ptr<PlayerStageRecord>>, StageRecords, 1)
        (Bool, bool, Entered, 2)
        (Int, std::int32_t, CampaignId, 3))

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
PB_RECORD(Buff,
    (Int, std::int32_t, ID, 1)
    (Time, DateTime, ExpireTime, 2)
    (Bool, bool, Permanent, 3)
    (Int, std::int32_t, Count, 4));

// The state of one mail.
struct MailRecord {
    PB_RECORD_FIELDS(
        (Long, std::int64_t, MailId, 1)
        (Time, DateTime, SendTime, 2)
        (Bool, bool, IsRead, 3)
        (Bool, bool, IsClaimed, 4)
        (Bool, bool, IsDeleted, 5))

    MailRecord() = default;
    MailRecord(std::int64_t mailId, DateTime sendTime, bool isRead, bool isClaimed, bool isDeleted)
        : MailId(mailId), SendTime(sendTime), IsRead(isRead), IsClaimed(isClaimed), IsDeleted(isDeleted) {}
};

// The refresh state of one shop.
struct ShopRefreshData {
    PB_RECORD_FIELDS(
        (Int, std::int32_t, RefreshCount, 1)
        (Time, DateTime, LastRefreshTime, 2))

    ShopRefreshData() = default;
    ShopRefreshData(std::int32_t refreshCount, DateTime lastRefreshTime)
        : RefreshCount(refreshCount), LastRefreshTime(lastRefreshTime) {}
};

// One item received from a claim: the reward kind, its id and count.
struct ClaimResult {
    PB_RECORD_FIELDS(
        (Int, std::int32_t, ClaimType, 1)
        (Int, std::int32_t, ID, 2)
        (Int, std::int32_t, Count, 3))

    ClaimResult() = default;
    ClaimResult(std::int32_t claimType, std::int32_t id, std::int32_t count) : ClaimType(claimType), ID(id), Count(count) {}
};

// A short card of a player.
struct PlayerSummary {
    PB_RECORD_FIELDS(
        (String, std::string, AccountName, 1)
        (String, std::string, Name, 2)
        (Int, std::int32_t, Level, 3)
        (Int, std::int32_t, Head, 4)
        (Int, std::int32_t, Country, 5)
        (Bool, bool, Online, 6))

    PlayerSummary() = default;
    PlayerSummary(std::string accountName, std::string name, std::int32_t level, std::int32_t head,
                  std::int32_t country)
        : AccountName(std::move(accountName)), Name(std::move(name)), Level(level), Head(head), Country(country) {}
};

// A level gift pack and the end of its offer.
struct LevelGiftData {
    PB_RECORD_FIELDS(
        (Int, std::int32_t, ID, 1)
        (Time, DateTime, limitTime, 2))

    LevelGiftData() = default;
    LevelGiftData(std::int32_t id, DateTime limit) : ID(id), limitTime(limit) {}
};

// A recharge product.
PB_RECORD(ProductInfo,
    (String, std::string, ProductID, 1)
    (String, std::string, ProductName, 2)
    (String, std::string, BgName, 3)
    (String, std::string, IconName, 4)
    (String, std::string, DescText, 5)
    (Int, std::int32_t, Price, 6)
    (Int, std::int32_t, Diamond, 7)
    (Int, std::int32_t, UnlockPackIndex, 8)
    (Int, std::int32_t, UnlockPackNum, 9)
    (String, std::string, DiscountIcon, 10));

// A preset deck (not stored).
struct FixedDeck {
    std::string DeckName;
    std::vector<std::int32_t> DeckCards{2, 3, 4, 6, 7, 2, 3, 4, 6, 7, 5, 5};
};

