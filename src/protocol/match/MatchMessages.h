#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/PlayerRecords.h"

// The PvP modes' open state, the match request, its answer and its cancel (120), and the match module
// (150). None of the responses is a battle message: all run at once. 150102 (the match-cancel answer) has
// no registry entry.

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

// ---- the PvP modes' open state and the match cancel ----

// A matched player; nothing carries it and the client neither builds nor reads it.
class MatchInfo : public BeanOf<MatchInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t ServerKey() const { return serverKey; }
    void ServerKey(std::int32_t in) { serverKey = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int32_t Ai() const { return ai; }
    void Ai(std::int32_t in) { ai = in; }
    const std::vector<std::int32_t>& Cards() const { return cards; }
    std::vector<std::int32_t>& Cards() { return cards; }
    void Cards(std::vector<std::int32_t> in) { cards = std::move(in); }
    std::int64_t Parameter1() const { return parameter1; }
    void Parameter1(std::int64_t in) { parameter1 = in; }
    std::int64_t Parameter2() const { return parameter2; }
    void Parameter2(std::int64_t in) { parameter2 = in; }
    std::int64_t Parameter3() const { return parameter3; }
    void Parameter3(std::int64_t in) { parameter3 = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Int("serverKey", serverKey);
        v.Bean("showInfo", showInfo);
        v.Int("ai", ai);
        v.List("cards", cards);
        v.Long("parameter1", parameter1);
        v.Long("parameter2", parameter2);
        v.Long("parameter3", parameter3);
    }

    std::int64_t playerId = 0;
    std::int32_t serverKey = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int32_t ai = 0;
    std::vector<std::int32_t> cards;
    std::int64_t parameter1 = 0;
    std::int64_t parameter2 = 0;
    std::int64_t parameter3 = 0;
};

// When a mode opens or closes next; accepted and ignored.
class ResEnterPvpTimeMessage : public MessageOf<ResEnterPvpTimeMessage, 120101> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int32_t EnterTime() const { return enterTime; }
    void EnterTime(std::int32_t in) { enterTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Int("enterTime", enterTime);
    }

    std::int32_t fightType = 0;
    std::int32_t enterTime = 0;
};

// Whether a PvP mode (a FightType) is open (`result` 0) and the server time its state changes next;
// `playerState` is not read.
class ResEnterPvpMessage : public MessageOf<ResEnterPvpMessage, 120102> {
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

// A match search was cancelled; accepted and ignored.
class ResCancelMatchPvpMessage : public MessageOf<ResCancelMatchPvpMessage, 120104> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
    }

    std::int32_t fightType = 0;
};

// Asks whether a PvP mode is open.
class ReqEnterPvpMessage : public MessageOf<ReqEnterPvpMessage, 120201> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
    }

    std::int32_t fightType = 0;
};

// Cancels the running match search.
class ReqCancelMatchPvpMessage : public MessageOf<ReqCancelMatchPvpMessage, 120203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers 120101 to 120104, 150101, 150103 and 150104 with their handlers and the requests 120201 to
// 120203.
void RegisterMatchMessages(MessageCatalogue& catalogue);
