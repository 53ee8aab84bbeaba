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
#define PlayerStageRecord_FIELDS(F)     \
    F(Int, std::int32_t, Number, 1)     \
    F(Int, std::int32_t, Wins, 2)       \
    F(Int, std::int32_t, Challenges, 3) \
    F(Bool, bool, IsIsland, 4)          \
    F(Int, std::int32_t, Failures, 5)   \
    F(Int, std::int32_t, StageType, 6)
struct PlayerStageRecord {
    PB_RECORD_FIELDS(PlayerStageRecord_FIELDS)
};
#undef PlayerStageRecord_FIELDS

// The player's progress on one campaign map.
#define PlayerCampaignRecord_FIELDS(F)                                        \
    F(List, std::vector<std::shared_ptr<PlayerStageRecord>>, StageRecords, 1) \
    F(Bool, bool, Entered, 2)                                                 \
    F(Int, std::int32_t, CampaignId, 3)
struct PlayerCampaignRecord {
    PB_RECORD_FIELDS(PlayerCampaignRecord_FIELDS)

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
#undef PlayerCampaignRecord_FIELDS

// A buff the player holds.
#define Buff_FIELDS(F)               \
    F(Int, std::int32_t, ID, 1)      \
    F(Time, DateTime, ExpireTime, 2) \
    F(Bool, bool, Permanent, 3)      \
    F(Int, std::int32_t, Count, 4)
struct Buff {
    PB_RECORD_FIELDS(Buff_FIELDS)
};
#undef Buff_FIELDS

// The state of one mail.
#define MailRecord_FIELDS(F)         \
    F(Long, std::int64_t, MailId, 1) \
    F(Time, DateTime, SendTime, 2)   \
    F(Bool, bool, IsRead, 3)         \
    F(Bool, bool, IsClaimed, 4)      \
    F(Bool, bool, IsDeleted, 5)
struct MailRecord {
    PB_RECORD_FIELDS(MailRecord_FIELDS)

    MailRecord() = default;
    MailRecord(std::int64_t mailId, DateTime sendTime, bool isRead, bool isClaimed, bool isDeleted)
        : MailId(mailId), SendTime(sendTime), IsRead(isRead), IsClaimed(isClaimed), IsDeleted(isDeleted) {}
};
#undef MailRecord_FIELDS

// The refresh state of one shop.
#define ShopRefreshData_FIELDS(F)         \
    F(Int, std::int32_t, RefreshCount, 1) \
    F(Time, DateTime, LastRefreshTime, 2)
struct ShopRefreshData {
    PB_RECORD_FIELDS(ShopRefreshData_FIELDS)

    ShopRefreshData() = default;
    ShopRefreshData(std::int32_t refreshCount, DateTime lastRefreshTime)
        : RefreshCount(refreshCount), LastRefreshTime(lastRefreshTime) {}
};
#undef ShopRefreshData_FIELDS

// One item received from a claim: the reward kind, its id and count.
#define ClaimResult_FIELDS(F)          \
    F(Int, std::int32_t, ClaimType, 1) \
    F(Int, std::int32_t, ID, 2)        \
    F(Int, std::int32_t, Count, 3)
struct ClaimResult {
    PB_RECORD_FIELDS(ClaimResult_FIELDS)

    ClaimResult() = default;
    ClaimResult(std::int32_t claimType, std::int32_t id, std::int32_t count) : ClaimType(claimType), ID(id), Count(count) {}
};
#undef ClaimResult_FIELDS

// A short card of a player.
#define PlayerSummary_FIELDS(F)            \
    F(String, std::string, AccountName, 1) \
    F(String, std::string, Name, 2)        \
    F(Int, std::int32_t, Level, 3)         \
    F(Int, std::int32_t, Head, 4)          \
    F(Int, std::int32_t, Country, 5)       \
    F(Bool, bool, Online, 6)
struct PlayerSummary {
    PB_RECORD_FIELDS(PlayerSummary_FIELDS)

    PlayerSummary() = default;
    PlayerSummary(std::string accountName, std::string name, std::int32_t level, std::int32_t head,
                  std::int32_t country)
        : AccountName(std::move(accountName)), Name(std::move(name)), Level(level), Head(head), Country(country) {}
};
#undef PlayerSummary_FIELDS

// A level gift pack and the end of its offer.
#define LevelGiftData_FIELDS(F)     \
    F(Int, std::int32_t, ID, 1)     \
    F(Time, DateTime, limitTime, 2)
struct LevelGiftData {
    PB_RECORD_FIELDS(LevelGiftData_FIELDS)

    LevelGiftData() = default;
    LevelGiftData(std::int32_t id, DateTime limit) : ID(id), limitTime(limit) {}
};
#undef LevelGiftData_FIELDS

// A recharge product.
#define ProductInfo_FIELDS(F)                \
    F(String, std::string, ProductID, 1)     \
    F(String, std::string, ProductName, 2)   \
    F(String, std::string, BgName, 3)        \
    F(String, std::string, IconName, 4)      \
    F(String, std::string, DescText, 5)      \
    F(Int, std::int32_t, Price, 6)           \
    F(Int, std::int32_t, Diamond, 7)         \
    F(Int, std::int32_t, UnlockPackIndex, 8) \
    F(Int, std::int32_t, UnlockPackNum, 9)   \
    F(String, std::string, DiscountIcon, 10)
struct ProductInfo {
    PB_RECORD_FIELDS(ProductInfo_FIELDS)
};
#undef ProductInfo_FIELDS

// A preset deck (not stored).
struct FixedDeck {
    std::string DeckName;
    std::vector<std::int32_t> DeckCards{2, 3, 4, 6, 7, 2, 3, 4, 6, 7, 5, 5};
};

