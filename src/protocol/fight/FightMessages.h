#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/fight/FightRecords.h"

// The messages of the fight module (105): the set-up and rounds of a battle and the client's battle
// requests. Responses from 105102 on, except 105109, wait in the battle queue; 105101 and 105109 run at
// once.

// The battle begins: its id, its FightType and whether it has a card change (`changeCard` 0: it has).
class ResEnterFightMessage : public MessageOf<ResEnterFightMessage, 105101> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int32_t ChangeCard() const { return changeCard; }
    void ChangeCard(std::int32_t in) { changeCard = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Int("fightType", fightType);
        v.Int("changeCard", changeCard);
    }

    std::int64_t fightId = 0;
    std::int32_t fightType = 0;
    std::int32_t changeCard = 0;
};

// Both participants. Also nested in a replay recording, without id or header.
class ResBoxerInfoMessage : public MessageOf<ResBoxerInfoMessage, 105102> {
public:
    const std::shared_ptr<::BoxerInfo>& Boxer1() const { return boxer1; }
    void Boxer1(std::shared_ptr<::BoxerInfo> in) { boxer1 = std::move(in); }
    const std::shared_ptr<::BoxerInfo>& Boxer2() const { return boxer2; }
    void Boxer2(std::shared_ptr<::BoxerInfo> in) { boxer2 = std::move(in); }
    std::int32_t LiuXing() const { return liuXing; }
    void LiuXing(std::int32_t in) { liuXing = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("boxer1", boxer1);
        v.Bean("boxer2", boxer2);
        v.Int("liuXing", liuXing);
    }

    std::shared_ptr<::BoxerInfo> boxer1;
    std::shared_ptr<::BoxerInfo> boxer2;
    std::int32_t liuXing = 0;
};

// A whole round state: the units, both participants, the phase, the round's seed, the round, the card
// serial counter and the cell states row by row (entry y * 6 + x). Also nested in a replay recording.
class ResRoundInfoMessage : public MessageOf<ResRoundInfoMessage, 105103> {
public:
    const std::vector<std::shared_ptr<::BaseFighter>>& Fighters() const { return fighters; }
    std::vector<std::shared_ptr<::BaseFighter>>& Fighters() { return fighters; }
    void Fighters(std::vector<std::shared_ptr<::BaseFighter>> in) { fighters = std::move(in); }
    const std::shared_ptr<::BoxerRoundInfo>& Boxer1() const { return boxer1; }
    void Boxer1(std::shared_ptr<::BoxerRoundInfo> in) { boxer1 = std::move(in); }
    const std::shared_ptr<::BoxerRoundInfo>& Boxer2() const { return boxer2; }
    void Boxer2(std::shared_ptr<::BoxerRoundInfo> in) { boxer2 = std::move(in); }
    std::int32_t FightStep() const { return fightStep; }
    void FightStep(std::int32_t in) { fightStep = in; }
    std::int64_t Seed() const { return seed; }
    void Seed(std::int64_t in) { seed = in; }
    std::int32_t Round() const { return round; }
    void Round(std::int32_t in) { round = in; }
    std::int32_t Index() const { return index; }
    void Index(std::int32_t in) { index = in; }
    const std::vector<std::int32_t>& Areas() const { return areas; }
    std::vector<std::int32_t>& Areas() { return areas; }
    void Areas(std::vector<std::int32_t> in) { areas = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("fighters", fighters);
        v.Bean("boxer1", boxer1);
        v.Bean("boxer2", boxer2);
        v.Int("fightStep", fightStep);
        v.Long("seed", seed);
        v.Int("round", round);
        v.Int("index", index);
        v.List("areas", areas);
    }

    std::vector<std::shared_ptr<::BaseFighter>> fighters;
    std::shared_ptr<::BoxerRoundInfo> boxer1;
    std::shared_ptr<::BoxerRoundInfo> boxer2;
    std::int32_t fightStep = 0;
    std::int64_t seed = 0;
    std::int32_t round = 0;
    std::int32_t index = 0;
    std::vector<std::int32_t> areas;
};

// The server's verdict: the winner's player id, the reason and both lives as the server computed them.
class ResFightResultMessage : public MessageOf<ResFightResultMessage, 105104> {
public:
    std::int64_t Vectory() const { return vectory; }
    void Vectory(std::int64_t in) { vectory = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }
    std::int32_t Hp1() const { return hp1; }
    void Hp1(std::int32_t in) { hp1 = in; }
    std::int32_t Hp2() const { return hp2; }
    void Hp2(std::int32_t in) { hp2 = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("vectory", vectory);
        v.Int("reason", reason);
        v.Int("hp1", hp1);
        v.Int("hp2", hp2);
    }

    std::int64_t vectory = 0;
    std::int32_t reason = 0;
    std::int32_t hp1 = 0;
    std::int32_t hp2 = 0;
};

// The record of one round: its seed, both players' card uses and the card each burned (`id` 0: none).
class ResDeployInfoMessage : public MessageOf<ResDeployInfoMessage, 105105> {
public:
    std::int64_t Seed() const { return seed; }
    void Seed(std::int64_t in) { seed = in; }
    std::int32_t Round() const { return round; }
    void Round(std::int32_t in) { round = in; }
    const std::vector<std::shared_ptr<::Deploy>>& Deploys1() const { return deploys1; }
    std::vector<std::shared_ptr<::Deploy>>& Deploys1() { return deploys1; }
    void Deploys1(std::vector<std::shared_ptr<::Deploy>> in) { deploys1 = std::move(in); }
    const std::vector<std::shared_ptr<::Deploy>>& Deploys2() const { return deploys2; }
    std::vector<std::shared_ptr<::Deploy>>& Deploys2() { return deploys2; }
    void Deploys2(std::vector<std::shared_ptr<::Deploy>> in) { deploys2 = std::move(in); }
    const std::shared_ptr<::Card>& ManaCard1() const { return manaCard1; }
    void ManaCard1(std::shared_ptr<::Card> in) { manaCard1 = std::move(in); }
    const std::shared_ptr<::Card>& ManaCard2() const { return manaCard2; }
    void ManaCard2(std::shared_ptr<::Card> in) { manaCard2 = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("seed", seed);
        v.Int("round", round);
        v.List("deploys1", deploys1);
        v.List("deploys2", deploys2);
        v.Bean("manaCard1", manaCard1);
        v.Bean("manaCard2", manaCard2);
    }

    std::int64_t seed = 0;
    std::int32_t round = 0;
    std::vector<std::shared_ptr<::Deploy>> deploys1;
    std::vector<std::shared_ptr<::Deploy>> deploys2;
    std::shared_ptr<::Card> manaCard1;
    std::shared_ptr<::Card> manaCard2;
};

// The deploy phase starts.
class ResStartDeployMessage : public MessageOf<ResStartDeployMessage, 105106> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Both players' card changes; the side of `boxerId` is applied second.
class ResChangeCardInfoMessage : public MessageOf<ResChangeCardInfoMessage, 105107> {
public:
    const std::vector<std::int32_t>& Changes1() const { return changes1; }
    std::vector<std::int32_t>& Changes1() { return changes1; }
    void Changes1(std::vector<std::int32_t> in) { changes1 = std::move(in); }
    const std::vector<std::int32_t>& Changes2() const { return changes2; }
    std::vector<std::int32_t>& Changes2() { return changes2; }
    void Changes2(std::vector<std::int32_t> in) { changes2 = std::move(in); }
    std::int64_t BoxerId() const { return boxerId; }
    void BoxerId(std::int64_t in) { boxerId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("changes1", changes1);
        v.List("changes2", changes2);
        v.Id("boxerId", boxerId);
    }

    std::vector<std::int32_t> changes1;
    std::vector<std::int32_t> changes2;
    std::int64_t boxerId = 0;
};

// After a reconnect: the phase the battle is in, the milliseconds it has run and whether the local player
// has already done it.
class ResFightStepMessage : public MessageOf<ResFightStepMessage, 105108> {
public:
    std::int32_t FightStep() const { return fightStep; }
    void FightStep(std::int32_t in) { fightStep = in; }
    std::int64_t DurationTime() const { return durationTime; }
    void DurationTime(std::int64_t in) { durationTime = in; }
    std::int32_t StepFinished() const { return stepFinished; }
    void StepFinished(std::int32_t in) { stepFinished = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightStep", fightStep);
        v.Long("durationTime", durationTime);
        v.Int("stepFinished", stepFinished);
    }

    std::int32_t fightStep = 0;
    std::int64_t durationTime = 0;
    std::int32_t stepFinished = 0;
};

// The server orders the client back into a running battle.
class ResReconnectFightMessage : public MessageOf<ResReconnectFightMessage, 105109> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// A round starts. The seed is logged, not applied.
class ResStartRoundMessage : public MessageOf<ResStartRoundMessage, 105110> {
public:
    std::int64_t Seed() const { return seed; }
    void Seed(std::int64_t in) { seed = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("seed", seed);
    }

    std::int64_t seed = 0;
};

// The card change starts; the client does nothing with it.
class ResStartChangeMessage : public MessageOf<ResStartChangeMessage, 105111> {
public:
    std::int64_t Seed() const { return seed; }
    void Seed(std::int64_t in) { seed = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Long("seed", seed);
    }

    std::int64_t seed = 0;
};

// The acknowledgement of the local deployment, with the card uses as the server accepted them.
class ResDeployedMessage : public MessageOf<ResDeployedMessage, 105112> {
public:
    std::int32_t Error() const { return error; }
    void Error(std::int32_t in) { error = in; }
    const std::vector<std::shared_ptr<::Deploy>>& Deploys() const { return deploys; }
    std::vector<std::shared_ptr<::Deploy>>& Deploys() { return deploys; }
    void Deploys(std::vector<std::shared_ptr<::Deploy>> in) { deploys = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("error", error);
        v.List("deploys", deploys);
    }

    std::int32_t error = 0;
    std::vector<std::shared_ptr<::Deploy>> deploys;
};

// The local player's card change as the server carried it out: guids given away, card ids received.
class ResChangeCardMessage : public MessageOf<ResChangeCardMessage, 105113> {
public:
    const std::vector<std::int32_t>& Changes() const { return changes; }
    std::vector<std::int32_t>& Changes() { return changes; }
    void Changes(std::vector<std::int32_t> in) { changes = std::move(in); }
    const std::vector<std::int32_t>& Changed() const { return changed; }
    std::vector<std::int32_t>& Changed() { return changed; }
    void Changed(std::vector<std::int32_t> in) { changed = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("changes", changes);
        v.List("changed", changed);
    }

    std::vector<std::int32_t> changes;
    std::vector<std::int32_t> changed;
};

// The local player's card uses of a deploy phase, possibly none.
class ReqDeployMessage : public MessageOf<ReqDeployMessage, 105201> {
public:
    const std::vector<std::shared_ptr<::Deploy>>& Deploys() const { return deploys; }
    std::vector<std::shared_ptr<::Deploy>>& Deploys() { return deploys; }
    void Deploys(std::vector<std::shared_ptr<::Deploy>> in) { deploys = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("deploys", deploys);
    }

    std::vector<std::shared_ptr<::Deploy>> deploys;
};

// The local player surrenders.
class ReqSurrenderMessage : public MessageOf<ReqSurrenderMessage, 105202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The client has finished showing a clash.
class ReqPlayFinishMessage : public MessageOf<ReqPlayFinishMessage, 105203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The guids of the hand cards the player gives away, possibly none.
class ReqChangeCardMessage : public MessageOf<ReqChangeCardMessage, 105204> {
public:
    const std::vector<std::int32_t>& Changes() const { return changes; }
    std::vector<std::int32_t>& Changes() { return changes; }
    void Changes(std::vector<std::int32_t> in) { changes = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("changes", changes);
    }

    std::vector<std::int32_t> changes;
};

// The battle scene of a re-entered battle has loaded.
class ReqFightLoadFinishMessage : public MessageOf<ReqFightLoadFinishMessage, 105205> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Nothing in the client sends it.
class ReqOpponentSurrenderMessage : public MessageOf<ReqOpponentSurrenderMessage, 105206> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// One piece (at most 9 216 bytes) of the compressed battle log, with the whole log's length.
class ReqSaveFightLogMessage : public MessageOf<ReqSaveFightLogMessage, 105207> {
public:
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }
    std::int64_t LogSize() const { return logSize; }
    void LogSize(std::int64_t in) { logSize = in; }
    const std::vector<std::int8_t>& Logs() const { return logs; }
    std::vector<std::int8_t>& Logs() { return logs; }
    void Logs(std::vector<std::int8_t> in) { logs = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("fightId", fightId);
        v.Long("logSize", logSize);
        v.List("logs", logs);
    }

    std::int64_t fightId = 0;
    std::int64_t logSize = 0;
    std::vector<std::int8_t> logs;
};

// Registers the responses of the module with their handlers (105114 as a known id without classes) and
// its requests.
void RegisterFightMessages(MessageCatalogue& catalogue);
