#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The cumulative-recharge module (135): rewards unlocked by the total the player has paid.

// Claims a t_sumRecharge row's reward; `cardIndex` the chosen card's place in the offered list for a
// reward with a card choice, empty otherwise.
class ReqSumActiveRewardMessage : public MessageOf<ReqSumActiveRewardMessage, 135201> {
public:
    std::int32_t Index() const { return index; }
    void Index(std::int32_t in) { index = in; }
    const std::vector<std::int32_t>& CardIndex() const { return cardIndex; }
    std::vector<std::int32_t>& CardIndex() { return cardIndex; }
    void CardIndex(std::vector<std::int32_t> in) { cardIndex = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("index", index);
        v.List("cardIndex", cardIndex);
    }

    std::int32_t index = 0;
    std::vector<std::int32_t> cardIndex;
};

// The player's cumulative-recharge state.
class ResSumActiveMessage : public MessageOf<ResSumActiveMessage, 135101> {
public:
    const std::shared_ptr<::SumRechargeInfo>& Info() const { return info; }
    void Info(std::shared_ptr<::SumRechargeInfo> in) { info = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("info", info);
    }

    std::shared_ptr<::SumRechargeInfo> info;
};

// A claim's answer: `result` 0 claimed, 1 already claimed, 2 wrong index, 3 too many cards chosen, 4 a
// chosen card does not exist, 5 condition not met.
class ResSumActiveRewardMessage : public MessageOf<ResSumActiveRewardMessage, 135102> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t Index() const { return index; }
    void Index(std::int32_t in) { index = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("index", index);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::int32_t index = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterSumActiveMessages(MessageCatalogue& catalogue);
