#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The magic-box limited run (128): its requests and responses. Each handler passes its message to the magic-box system.

// The state of the player's run.
#define ResMoheWinTimesMessage_FIELDS(F)                                     \
    F(Int, std::int32_t, freeTimes, FreeTimes)                               \
    F(Int, std::int32_t, openTimes, OpenTimes)                               \
    F(Int, std::int32_t, opening, Opening)                                   \
    F(Int, std::int32_t, winTimes, WinTimes)                                 \
    F(Int, std::int32_t, failTimes, FailTimes)                               \
    F(Int, std::int32_t, drawTimes, DrawTimes)                               \
    F(Int, std::int32_t, nextRace, NextRace)                                 \
    F(Int, std::int32_t, rewardMulTimes, RewardMulTimes)                     \
    F(Int, std::int32_t, nextRewardTimesId, NextRewardTimesId)               \
    F(Int, std::int32_t, rewardMul, RewardMul)                               \
    F(List, std::vector<std::int32_t>, cards, Cards)                         \
    F(List, std::vector<std::int32_t>, selectCards, SelectCards)             \
    F(List, std::vector<std::int32_t>, selectRewardTimes, SelectRewardTimes)
class ResMoheWinTimesMessage : public MessageOf<ResMoheWinTimesMessage, 128101> {
    RECORD_FIELDS(ResMoheWinTimesMessage_FIELDS)
};
#undef ResMoheWinTimesMessage_FIELDS

// A run battle's result: `win` 1 for a won battle.
#define ResMoheRewardMessage_FIELDS(F)                                \
    F(Int, std::int32_t, winTimes, WinTimes)                          \
    F(Int, std::int32_t, failTimes, FailTimes)                        \
    F(Int, std::int32_t, win, Win)                                    \
    F(Int, std::int32_t, rewardTimes, RewardTimes)                    \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResMoheRewardMessage : public MessageOf<ResMoheRewardMessage, 128102> {
    RECORD_FIELDS(ResMoheRewardMessage_FIELDS)
};
#undef ResMoheRewardMessage_FIELDS

// The chest of a perfect run.
#define ResMoheCompleteVictoryRewardMessage_FIELDS(F)                 \
    F(List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards)
class ResMoheCompleteVictoryRewardMessage : public MessageOf<ResMoheCompleteVictoryRewardMessage, 128103> {
    RECORD_FIELDS(ResMoheCompleteVictoryRewardMessage_FIELDS)
};
#undef ResMoheCompleteVictoryRewardMessage_FIELDS

// A refused sign-up; `openType` is not read.
#define ResOpenMoheFailMessage_FIELDS(F)     \
    F(Int, std::int32_t, openType, OpenType) \
    F(Int, std::int32_t, reason, Reason)
class ResOpenMoheFailMessage : public MessageOf<ResOpenMoheFailMessage, 128104> {
    RECORD_FIELDS(ResOpenMoheFailMessage_FIELDS)
};
#undef ResOpenMoheFailMessage_FIELDS

// A refused draw.
#define ResDrawMoheFailMessage_FIELDS(F) \
    F(Int, std::int32_t, reason, Reason)
class ResDrawMoheFailMessage : public MessageOf<ResDrawMoheFailMessage, 128105> {
    RECORD_FIELDS(ResDrawMoheFailMessage_FIELDS)
};
#undef ResDrawMoheFailMessage_FIELDS

// Asks for the magic-box run's state.
class ReqMoheWinTimesMessage : public EmptyMessageOf<ReqMoheWinTimesMessage, 128201> {};

// Signs up for a run: `openType` 3 pays with diamonds, 0 otherwise; the runs opened so far; the chosen
// reward-multiplier row or 0.
#define ReqMoheOpenMessage_FIELDS(F)               \
    F(Int, std::int32_t, openType, OpenType)       \
    F(Int, std::int32_t, openTimes, OpenTimes)     \
    F(Int, std::int32_t, rewardTimes, RewardTimes)
class ReqMoheOpenMessage : public MessageOf<ReqMoheOpenMessage, 128202> {
    RECORD_FIELDS(ReqMoheOpenMessage_FIELDS)
};
#undef ReqMoheOpenMessage_FIELDS

// Draws the next pack from the magic box.
class ReqMoheDrawMessage : public EmptyMessageOf<ReqMoheDrawMessage, 128203> {};

// Saves the deck after a draw: the cards taken out and the drawn cards put in.
#define ReqMoheSaveMessage_FIELDS(F)                             \
    F(List, std::vector<std::int32_t>, removeCards, RemoveCards) \
    F(List, std::vector<std::int32_t>, addCards, AddCards)
class ReqMoheSaveMessage : public MessageOf<ReqMoheSaveMessage, 128204> {
    RECORD_FIELDS(ReqMoheSaveMessage_FIELDS)
};
#undef ReqMoheSaveMessage_FIELDS

// The deck save's answer, also on success: `reason` 0 saved, 1 wrong card count, 2 a wrong card to add,
// 3 a wrong card to remove.
#define ResSaveMoheFailMessage_FIELDS(F) \
    F(Int, std::int32_t, reason, Reason)
class ResSaveMoheFailMessage : public MessageOf<ResSaveMoheFailMessage, 128106> {
    RECORD_FIELDS(ResSaveMoheFailMessage_FIELDS)
};
#undef ResSaveMoheFailMessage_FIELDS

// Registers 128101 to 128106 with their handlers and the requests of this file.
void RegisterMoheMessages(MessageCatalogue& catalogue);
