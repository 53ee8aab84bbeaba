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
RECORD_MESSAGE(ResMoheWinTimesMessage, 128101,
    (Int, std::int32_t, freeTimes, FreeTimes)
    (Int, std::int32_t, openTimes, OpenTimes)
    (Int, std::int32_t, opening, Opening)
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, failTimes, FailTimes)
    (Int, std::int32_t, drawTimes, DrawTimes)
    (Int, std::int32_t, nextRace, NextRace)
    (Int, std::int32_t, rewardMulTimes, RewardMulTimes)
    (Int, std::int32_t, nextRewardTimesId, NextRewardTimesId)
    (Int, std::int32_t, rewardMul, RewardMul)
    (List, std::vector<std::int32_t>, cards, Cards)
    (List, std::vector<std::int32_t>, selectCards, SelectCards)
    (List, std::vector<std::int32_t>, selectRewardTimes, SelectRewardTimes));

// A run battle's result: `win` 1 for a won battle.
RECORD_MESSAGE(ResMoheRewardMessage, 128102,
    (Int, std::int32_t, winTimes, WinTimes)
    (Int, std::int32_t, failTimes, FailTimes)
    (Int, std::int32_t, win, Win)
    (Int, std::int32_t, rewardTimes, RewardTimes)
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// The chest of a perfect run.
RECORD_MESSAGE(ResMoheCompleteVictoryRewardMessage, 128103,
    (List, std::vector<std::shared_ptr<::Reward>>, rewards, Rewards));

// A refused sign-up; `openType` is not read.
RECORD_MESSAGE(ResOpenMoheFailMessage, 128104,
    (Int, std::int32_t, openType, OpenType)
    (Int, std::int32_t, reason, Reason));

// A refused draw.
RECORD_MESSAGE(ResDrawMoheFailMessage, 128105, (Int, std::int32_t, reason, Reason));

// Asks for the magic-box run's state.
class ReqMoheWinTimesMessage : public EmptyMessageOf<ReqMoheWinTimesMessage, 128201> {};

// Signs up for a run: `openType` 3 pays with diamonds, 0 otherwise; the runs opened so far; the chosen
// reward-multiplier row or 0.
RECORD_MESSAGE(ReqMoheOpenMessage, 128202,
    (Int, std::int32_t, openType, OpenType)
    (Int, std::int32_t, openTimes, OpenTimes)
    (Int, std::int32_t, rewardTimes, RewardTimes));

// Draws the next pack from the magic box.
class ReqMoheDrawMessage : public EmptyMessageOf<ReqMoheDrawMessage, 128203> {};

// Saves the deck after a draw: the cards taken out and the drawn cards put in.
RECORD_MESSAGE(ReqMoheSaveMessage, 128204,
    (List, std::vector<std::int32_t>, removeCards, RemoveCards)
    (List, std::vector<std::int32_t>, addCards, AddCards));

// The deck save's answer, also on success: `reason` 0 saved, 1 wrong card count, 2 a wrong card to add,
// 3 a wrong card to remove.
RECORD_MESSAGE(ResSaveMoheFailMessage, 128106, (Int, std::int32_t, reason, Reason));

// Registers 128101 to 128106 with their handlers and the requests of this file.
void RegisterMoheMessages(MessageCatalogue& catalogue);
