#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The star-sea module (129): the entry information and the ticket, entering the run with its stages,
// challenging a stage and the stage battle's result.

// The answer to a stage challenge: `result` 0 starts the battle, else a refusal code.
class ResChallengeXinghaiBarrierMessage : public MessageOf<ResChallengeXinghaiBarrierMessage, 129101> {
public:
    std::int64_t CardGroupId() const { return cardGroupId; }
    void CardGroupId(std::int64_t in) { cardGroupId = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t Fightstate() const { return fightstate; }
    void Fightstate(std::int32_t in) { fightstate = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("cardGroupId", cardGroupId);
        v.Int("result", result);
        v.Int("fightstate", fightstate);
    }

    std::int64_t cardGroupId = 0;
    std::int32_t result = 0;
    std::int32_t fightstate = 0;
};

// A stage battle's end: `result` 0 for a valid result with its `rewards`, else an error code.
class ResChallengeXinghaiBarrierResultMessage : public MessageOf<ResChallengeXinghaiBarrierResultMessage, 129102> {
public:
    std::int32_t Winner() const { return winner; }
    void Winner(std::int32_t in) { winner = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winner", winner);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t winner = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The current run: its refresh date, the stages won, the stage ids in order and the forbidden races.
class ResXinghaiBarriersMessage : public MessageOf<ResXinghaiBarriersMessage, 129103> {
public:
    std::int32_t Date() const { return date; }
    void Date(std::int32_t in) { date = in; }
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    const std::vector<std::string>& Barriers() const { return barriers; }
    std::vector<std::string>& Barriers() { return barriers; }
    void Barriers(std::vector<std::string> in) { barriers = std::move(in); }
    const std::vector<std::int32_t>& ForbiddenRaces() const { return forbiddenRaces; }
    std::vector<std::int32_t>& ForbiddenRaces() { return forbiddenRaces; }
    void ForbiddenRaces(std::vector<std::int32_t> in) { forbiddenRaces = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("date", date);
        v.Int("winTimes", winTimes);
        v.List("barriers", barriers);
        v.List("forbiddenRaces", forbiddenRaces);
    }

    std::int32_t date = 0;
    std::int32_t winTimes = 0;
    std::vector<std::string> barriers;
    std::vector<std::int32_t> forbiddenRaces;
};

// The entry information for the ticket panel.
class ResXinghaiEnterInfoMessage : public MessageOf<ResXinghaiEnterInfoMessage, 129104> {
public:
    std::int32_t HaveTicket() const { return haveTicket; }
    void HaveTicket(std::int32_t in) { haveTicket = in; }
    std::int32_t NewbieFreeTimes() const { return newbieFreeTimes; }
    void NewbieFreeTimes(std::int32_t in) { newbieFreeTimes = in; }
    std::int32_t WeekEnterTimes() const { return weekEnterTimes; }
    void WeekEnterTimes(std::int32_t in) { weekEnterTimes = in; }
    std::int32_t Difficulty() const { return difficulty; }
    void Difficulty(std::int32_t in) { difficulty = in; }
    std::int32_t NomalCompleteTimes() const { return nomalCompleteTimes; }
    void NomalCompleteTimes(std::int32_t in) { nomalCompleteTimes = in; }
    std::int32_t NightmareCompleteTimes() const { return nightmareCompleteTimes; }
    void NightmareCompleteTimes(std::int32_t in) { nightmareCompleteTimes = in; }
    std::int32_t HellCompleteTimes() const { return hellCompleteTimes; }
    void HellCompleteTimes(std::int32_t in) { hellCompleteTimes = in; }
    std::int32_t RefreshTime() const { return refreshTime; }
    void RefreshTime(std::int32_t in) { refreshTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("haveTicket", haveTicket);
        v.Int("newbieFreeTimes", newbieFreeTimes);
        v.Int("weekEnterTimes", weekEnterTimes);
        v.Int("difficulty", difficulty);
        v.Int("nomalCompleteTimes", nomalCompleteTimes);
        v.Int("nightmareCompleteTimes", nightmareCompleteTimes);
        v.Int("hellCompleteTimes", hellCompleteTimes);
        v.Int("refreshTime", refreshTime);
    }

    std::int32_t haveTicket = 0;
    std::int32_t newbieFreeTimes = 0;
    std::int32_t weekEnterTimes = 0;
    std::int32_t difficulty = 0;
    std::int32_t nomalCompleteTimes = 0;
    std::int32_t nightmareCompleteTimes = 0;
    std::int32_t hellCompleteTimes = 0;
    std::int32_t refreshTime = 0;
};

// The answer to a ticket purchase: 0 bought, 1 not enough of the ticket's currency, 2 no entries left this
// week.
class ResXinghaiEnterResultMessage : public MessageOf<ResXinghaiEnterResultMessage, 129105> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
    }

    std::int32_t result = 0;
};

// Challenges a stage of the run of `date` with a deck (its 64-bit id).
class ReqChallengeXinghaiBarrierMessage : public MessageOf<ReqChallengeXinghaiBarrierMessage, 129201> {
public:
    std::int32_t Date() const { return date; }
    void Date(std::int32_t in) { date = in; }
    std::int64_t CardGroupId() const { return cardGroupId; }
    void CardGroupId(std::int64_t in) { cardGroupId = in; }
    const std::string& ChallengeBarrier() const { return challengeBarrier; }
    void ChallengeBarrier(std::string in) { challengeBarrier = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("date", date);
        v.Long("cardGroupId", cardGroupId);
        v.String("challengeBarrier", challengeBarrier);
    }

    std::int32_t date = 0;
    std::int64_t cardGroupId = 0;
    std::string challengeBarrier;
};

// Enters the run.
class ReqEnterXinghaiMessage : public MessageOf<ReqEnterXinghaiMessage, 129202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Buys the run's ticket.
class ReqBuyXinghaiTicketMessage : public MessageOf<ReqBuyXinghaiTicketMessage, 129204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Asks for the star sea's entry information.
class ReqXinghaiEnterInfoMessage : public MessageOf<ReqXinghaiEnterInfoMessage, 129203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers 129101 to 129105 with their handlers and the requests of this file.
void RegisterXinghaiMessages(MessageCatalogue& catalogue);
