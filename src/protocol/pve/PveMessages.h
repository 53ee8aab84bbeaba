#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/pve/PveRecords.h"
#include "protocol/records/RewardRecords.h"

// The campaign module (118): challenging a stage, its battle's result, the campaign progress, buying a
// campaign, buying portal attempts and the dungeon portals' failure counts. A stage id is the campaign id,
// an underscore and the stage number ("3_12").

// The answer to a stage challenge: `result` 0 starts the battle, else a refusal code; the other fields
// name the challenge and are not read.
class ResChallengeBattleMessage : public MessageOf<ResChallengeBattleMessage, 118101> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }
    const std::string& BarrierId() const { return barrierId; }
    void BarrierId(std::string in) { barrierId = std::move(in); }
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
        v.Int("battleId", battleId);
        v.String("barrierId", barrierId);
        v.Long("cardGroupId", cardGroupId);
        v.Int("result", result);
        v.Int("fightstate", fightstate);
    }

    std::int32_t battleId = 0;
    std::string barrierId;
    std::int64_t cardGroupId = 0;
    std::int32_t result = 0;
    std::int32_t fightstate = 0;
};

// A stage battle's end: `winner` 0 when the player won; `result` the loss's code.
class ResChallengeBattleResultMessage : public MessageOf<ResChallengeBattleResultMessage, 118102> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }
    const std::string& BarrierId() const { return barrierId; }
    void BarrierId(std::string in) { barrierId = std::move(in); }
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
        v.Int("battleId", battleId);
        v.String("barrierId", barrierId);
        v.Int("winner", winner);
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t battleId = 0;
    std::string barrierId;
    std::int32_t winner = 0;
    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The failures at each dungeon portal of a campaign and today's bought extra tries.
class ResDungeonFailTimesMessage : public MessageOf<ResDungeonFailTimesMessage, 118105> {
public:
    const std::vector<std::shared_ptr<::DungeonFailInfo>>& DungeonFailTimes() const { return dungeonFailTimes; }
    std::vector<std::shared_ptr<::DungeonFailInfo>>& DungeonFailTimes() { return dungeonFailTimes; }
    void DungeonFailTimes(std::vector<std::shared_ptr<::DungeonFailInfo>> in) { dungeonFailTimes = std::move(in); }
    std::int32_t ChallengeTimesBuyTimes() const { return challengeTimesBuyTimes; }
    void ChallengeTimesBuyTimes(std::int32_t in) { challengeTimesBuyTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("dungeonFailTimes", dungeonFailTimes);
        v.Int("challengeTimesBuyTimes", challengeTimesBuyTimes);
    }

    std::vector<std::shared_ptr<::DungeonFailInfo>> dungeonFailTimes;
    std::int32_t challengeTimesBuyTimes = 0;
};

// Challenges a stage with a deck (its 64-bit id).
class ReqChallengeBattleMessage : public MessageOf<ReqChallengeBattleMessage, 118201> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }
    const std::string& BarrierId() const { return barrierId; }
    void BarrierId(std::string in) { barrierId = std::move(in); }
    std::int64_t CardGroupId() const { return cardGroupId; }
    void CardGroupId(std::int64_t in) { cardGroupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("battleId", battleId);
        v.String("barrierId", barrierId);
        v.Long("cardGroupId", cardGroupId);
    }

    std::int32_t battleId = 0;
    std::string barrierId;
    std::int64_t cardGroupId = 0;
};

// Enters a campaign; nothing in the client sends it.
class ReqEnterBattleMessage : public MessageOf<ReqEnterBattleMessage, 118202> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("battleId", battleId);
    }

    std::int32_t battleId = 0;
};

// Buys a campaign with diamonds.
class ReqBuyBattleMessage : public MessageOf<ReqBuyBattleMessage, 118203> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("battleId", battleId);
    }

    std::int32_t battleId = 0;
};

// Asks for a campaign's dungeon failure counts; the request the client sends for 118204.
class ReqDungoenFailTimesMessage : public MessageOf<ReqDungoenFailTimesMessage, 118204> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("battleId", battleId);
    }

    std::int32_t battleId = 0;
};

// The same body under the same id, with no sender; it has no registry entry.
class ReqDungeonFailTimesMessage : public MessageOf<ReqDungeonFailTimesMessage, 118204> {
public:
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("battleId", battleId);
    }

    std::int32_t battleId = 0;
};

// Buys extra tries at a dungeon portal; `buyTimes` the purchases the client counts today.
class ReqBuyChallengeTimeMessage : public MessageOf<ReqBuyChallengeTimeMessage, 118205> {
public:
    const std::string& TranspointId() const { return transpointId; }
    void TranspointId(std::string in) { transpointId = std::move(in); }
    std::int32_t BuyTimes() const { return buyTimes; }
    void BuyTimes(std::int32_t in) { buyTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("transpointId", transpointId);
        v.Int("buyTimes", buyTimes);
    }

    std::string transpointId;
    std::int32_t buyTimes = 0;
};

// The player's campaign progress: one entry per opened campaign, with its stages.
class ResBattlesMessage : public MessageOf<ResBattlesMessage, 118103> {
public:
    const std::vector<std::shared_ptr<::BattleInfo>>& Battles() const { return battles; }
    std::vector<std::shared_ptr<::BattleInfo>>& Battles() { return battles; }
    void Battles(std::vector<std::shared_ptr<::BattleInfo>> in) { battles = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("battles", battles);
    }

    std::vector<std::shared_ptr<::BattleInfo>> battles;
};

// A campaign purchase's answer: `result` 0 bought, 4 not enough diamonds; `rewards` is not read.
class ResBuyBattleMessage : public MessageOf<ResBuyBattleMessage, 118104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t BattleId() const { return battleId; }
    void BattleId(std::int32_t in) { battleId = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("battleId", battleId);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::int32_t battleId = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// A portal-attempt purchase's answer: `result` 0 (or below) bought, 1 to 4 a refusal, for the portal's
// stage id.
class ResBuyChallengeTimesResultMessage : public MessageOf<ResBuyChallengeTimesResultMessage, 118106> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::string& TranspointId() const { return transpointId; }
    void TranspointId(std::string in) { transpointId = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.String("transpointId", transpointId);
    }

    std::int32_t result = 0;
    std::string transpointId;
};

// Registers 118101 to 118106 with their handlers and the requests of this file.
void RegisterPveMessages(MessageCatalogue& catalogue);
