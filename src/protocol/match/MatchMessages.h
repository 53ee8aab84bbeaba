#pragma once

#include <cstdint>
#include <memory>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/PlayerRecords.h"

// The PvP match request and answer (120) and the match module (150). None of the responses is a battle
// message: all run at once. 150102 (the match-cancel answer) has no registry entry.

// Asks for an opponent in a PvP mode (a FightType) with the deck to play.
class ReqMatchPvpMessage : public MessageOf<ReqMatchPvpMessage, 120202> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int64_t CardGroupId() const { return cardGroupId; }
    void CardGroupId(std::int64_t in) { cardGroupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Id("cardGroupId", cardGroupId);
    }

    std::int32_t fightType = 0;
    std::int64_t cardGroupId = 0;
};

// The state of the search or its refusal by `result`.
class ResMatchPvpMessage : public MessageOf<ResMatchPvpMessage, 120103> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t PlayerState() const { return playerState; }
    void PlayerState(std::int32_t in) { playerState = in; }
    std::int32_t EnterTime() const { return enterTime; }
    void EnterTime(std::int32_t in) { enterTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Int("result", result);
        v.Int("playerState", playerState);
        v.Int("enterTime", enterTime);
    }

    std::int32_t fightType = 0;
    std::int32_t result = 0;
    std::int32_t playerState = 0;
    std::int32_t enterTime = 0;
};

// The search ended without an opponent.
class ResMatchFailedMessage : public MessageOf<ResMatchFailedMessage, 150101> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Int("reason", reason);
    }

    std::int32_t fightType = 0;
    std::int32_t reason = 0;
};

// An opponent was found; its public face.
class ResMatchMessage : public MessageOf<ResMatchMessage, 150103> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    const std::shared_ptr<::ShowInfo>& TargetShow() const { return targetShow; }
    void TargetShow(std::shared_ptr<::ShowInfo> in) { targetShow = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Bean("targetShow", targetShow);
    }

    std::int32_t fightType = 0;
    std::shared_ptr<::ShowInfo> targetShow;
};

// Joining the matched battle failed; the fields are not used.
class ResJoinFailedMessage : public MessageOf<ResJoinFailedMessage, 150104> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Int("reason", reason);
    }

    std::int32_t fightType = 0;
    std::int32_t reason = 0;
};

// Registers 120103, 150101, 150103 and 150104 with their handlers and the request 120202.
void RegisterMatchMessages(MessageCatalogue& catalogue);
