#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The magic-box limited run (128): its requests and responses. Each handler passes its message to the magic-box system.

// The state of the player's run.
class ResMoheWinTimesMessage : public MessageOf<ResMoheWinTimesMessage, 128101> {
public:
    std::int32_t FreeTimes() const { return freeTimes; }
    void FreeTimes(std::int32_t in) { freeTimes = in; }
    std::int32_t OpenTimes() const { return openTimes; }
    void OpenTimes(std::int32_t in) { openTimes = in; }
    std::int32_t Opening() const { return opening; }
    void Opening(std::int32_t in) { opening = in; }
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }
    std::int32_t DrawTimes() const { return drawTimes; }
    void DrawTimes(std::int32_t in) { drawTimes = in; }
    std::int32_t NextRace() const { return nextRace; }
    void NextRace(std::int32_t in) { nextRace = in; }
    std::int32_t RewardMulTimes() const { return rewardMulTimes; }
    void RewardMulTimes(std::int32_t in) { rewardMulTimes = in; }
    std::int32_t NextRewardTimesId() const { return nextRewardTimesId; }
    void NextRewardTimesId(std::int32_t in) { nextRewardTimesId = in; }
    std::int32_t RewardMul() const { return rewardMul; }
    void RewardMul(std::int32_t in) { rewardMul = in; }
    const std::vector<std::int32_t>& Cards() const { return cards; }
    std::vector<std::int32_t>& Cards() { return cards; }
    void Cards(std::vector<std::int32_t> in) { cards = std::move(in); }
    const std::vector<std::int32_t>& SelectCards() const { return selectCards; }
    std::vector<std::int32_t>& SelectCards() { return selectCards; }
    void SelectCards(std::vector<std::int32_t> in) { selectCards = std::move(in); }
    const std::vector<std::int32_t>& SelectRewardTimes() const { return selectRewardTimes; }
    std::vector<std::int32_t>& SelectRewardTimes() { return selectRewardTimes; }
    void SelectRewardTimes(std::vector<std::int32_t> in) { selectRewardTimes = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("freeTimes", freeTimes);
        v.Int("openTimes", openTimes);
        v.Int("opening", opening);
        v.Int("winTimes", winTimes);
        v.Int("failTimes", failTimes);
        v.Int("drawTimes", drawTimes);
        v.Int("nextRace", nextRace);
        v.Int("rewardMulTimes", rewardMulTimes);
        v.Int("nextRewardTimesId", nextRewardTimesId);
        v.Int("rewardMul", rewardMul);
        v.List("cards", cards);
        v.List("selectCards", selectCards);
        v.List("selectRewardTimes", selectRewardTimes);
    }

    std::int32_t freeTimes = 0;
    std::int32_t openTimes = 0;
    std::int32_t opening = 0;
    std::int32_t winTimes = 0;
    std::int32_t failTimes = 0;
    std::int32_t drawTimes = 0;
    std::int32_t nextRace = 0;
    std::int32_t rewardMulTimes = 0;
    std::int32_t nextRewardTimesId = 0;
    std::int32_t rewardMul = 0;
    std::vector<std::int32_t> cards;
    std::vector<std::int32_t> selectCards;
    std::vector<std::int32_t> selectRewardTimes;
};

// A run battle's result: `win` 1 for a won battle.
class ResMoheRewardMessage : public MessageOf<ResMoheRewardMessage, 128102> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }
    std::int32_t Win() const { return win; }
    void Win(std::int32_t in) { win = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("failTimes", failTimes);
        v.Int("win", win);
        v.Int("rewardTimes", rewardTimes);
        v.List("rewards", rewards);
    }

    std::int32_t winTimes = 0;
    std::int32_t failTimes = 0;
    std::int32_t win = 0;
    std::int32_t rewardTimes = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The chest of a perfect run.
class ResMoheCompleteVictoryRewardMessage : public MessageOf<ResMoheCompleteVictoryRewardMessage, 128103> {
public:
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("rewards", rewards);
    }

    std::vector<std::shared_ptr<::Reward>> rewards;
};

// A refused sign-up; `openType` is not read.
class ResOpenMoheFailMessage : public MessageOf<ResOpenMoheFailMessage, 128104> {
public:
    std::int32_t OpenType() const { return openType; }
    void OpenType(std::int32_t in) { openType = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("openType", openType);
        v.Int("reason", reason);
    }

    std::int32_t openType = 0;
    std::int32_t reason = 0;
};

// A refused draw.
class ResDrawMoheFailMessage : public MessageOf<ResDrawMoheFailMessage, 128105> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
    }

    std::int32_t reason = 0;
};

// Asks for the magic-box run's state.
class ReqMoheWinTimesMessage : public MessageOf<ReqMoheWinTimesMessage, 128201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Signs up for a run: `openType` 3 pays with diamonds, 0 otherwise; the runs opened so far; the chosen
// reward-multiplier row or 0.
class ReqMoheOpenMessage : public MessageOf<ReqMoheOpenMessage, 128202> {
public:
    std::int32_t OpenType() const { return openType; }
    void OpenType(std::int32_t in) { openType = in; }
    std::int32_t OpenTimes() const { return openTimes; }
    void OpenTimes(std::int32_t in) { openTimes = in; }
    std::int32_t RewardTimes() const { return rewardTimes; }
    void RewardTimes(std::int32_t in) { rewardTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("openType", openType);
        v.Int("openTimes", openTimes);
        v.Int("rewardTimes", rewardTimes);
    }

    std::int32_t openType = 0;
    std::int32_t openTimes = 0;
    std::int32_t rewardTimes = 0;
};

// Draws the next pack from the magic box.
class ReqMoheDrawMessage : public MessageOf<ReqMoheDrawMessage, 128203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Saves the deck after a draw: the cards taken out and the drawn cards put in.
class ReqMoheSaveMessage : public MessageOf<ReqMoheSaveMessage, 128204> {
public:
    const std::vector<std::int32_t>& RemoveCards() const { return removeCards; }
    std::vector<std::int32_t>& RemoveCards() { return removeCards; }
    void RemoveCards(std::vector<std::int32_t> in) { removeCards = std::move(in); }
    const std::vector<std::int32_t>& AddCards() const { return addCards; }
    std::vector<std::int32_t>& AddCards() { return addCards; }
    void AddCards(std::vector<std::int32_t> in) { addCards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("removeCards", removeCards);
        v.List("addCards", addCards);
    }

    std::vector<std::int32_t> removeCards;
    std::vector<std::int32_t> addCards;
};

// The deck save's answer, also on success: `reason` 0 saved, 1 wrong card count, 2 a wrong card to add,
// 3 a wrong card to remove.
class ResSaveMoheFailMessage : public MessageOf<ResSaveMoheFailMessage, 128106> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
    }

    std::int32_t reason = 0;
};

// Registers 128101 to 128106 with their handlers and the requests of this file.
void RegisterMoheMessages(MessageCatalogue& catalogue);
