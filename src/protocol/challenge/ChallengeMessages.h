#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/challenge/ChallengeRecords.h"

// The challenge module (132): offering and withdrawing a challenge and the answers on its course.

// Offers a challenge with the selected deck; `receiver` 0 for an open or guild challenge.
class ReqChallengeMessage : public MessageOf<ReqChallengeMessage, 132201> {
public:
    std::int32_t ChallengeType() const { return challengeType; }
    void ChallengeType(std::int32_t in) { challengeType = in; }
    std::int64_t Receiver() const { return receiver; }
    void Receiver(std::int64_t in) { receiver = in; }
    std::int64_t CardGroupId() const { return cardGroupId; }
    void CardGroupId(std::int64_t in) { cardGroupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("challengeType", challengeType);
        v.Id("receiver", receiver);
        v.Id("cardGroupId", cardGroupId);
    }

    std::int32_t challengeType = 0;
    std::int64_t receiver = 0;
    std::int64_t cardGroupId = 0;
};

// Withdraws the player's own pending challenge.
class ReqCancelChallengeMessage : public MessageOf<ReqCancelChallengeMessage, 132204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// A challenge was offered (to the player, on the world chat, or by the player).
class ResChallengeMessage : public MessageOf<ResChallengeMessage, 132101> {
public:
    const std::shared_ptr<::ClientChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ClientChallengeInfo> in) { challenge = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
    }

    std::shared_ptr<::ClientChallengeInfo> challenge;
};

// A challenge request was refused; `reason` picks the tip, `state` is only logged.
class ResChallengeErrorMessage : public MessageOf<ResChallengeErrorMessage, 132102> {
public:
    std::int32_t State() const { return state; }
    void State(std::int32_t in) { state = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("state", state);
        v.Int("reason", reason);
    }

    std::int32_t state = 0;
    std::int32_t reason = 0;
};

// A challenge was accepted.
class ResChallengeResultMessage : public MessageOf<ResChallengeResultMessage, 132104> {
public:
    const std::shared_ptr<::ClientChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ClientChallengeInfo> in) { challenge = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
    }

    std::shared_ptr<::ClientChallengeInfo> challenge;
};

// A challenge was withdrawn.
class ResCancelChallengeMessage : public MessageOf<ResCancelChallengeMessage, 132106> {
public:
    const std::shared_ptr<::ClientChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ClientChallengeInfo> in) { challenge = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
    }

    std::shared_ptr<::ClientChallengeInfo> challenge;
};

// A challenge expired unanswered.
class ResChallengeOverdueMessage : public MessageOf<ResChallengeOverdueMessage, 132107> {
public:
    const std::shared_ptr<::ClientChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ClientChallengeInfo> in) { challenge = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
    }

    std::shared_ptr<::ClientChallengeInfo> challenge;
};

// The challenge battle ended: `winner` 0 the sender won, any other value the receiver.
class ResChallengeFightResultMessage : public MessageOf<ResChallengeFightResultMessage, 132108> {
public:
    const std::shared_ptr<::ClientChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ClientChallengeInfo> in) { challenge = std::move(in); }
    std::int32_t Winner() const { return winner; }
    void Winner(std::int32_t in) { winner = in; }
    std::int64_t FightId() const { return fightId; }
    void FightId(std::int64_t in) { fightId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
        v.Int("winner", winner);
        v.Long("fightId", fightId);
    }

    std::shared_ptr<::ClientChallengeInfo> challenge;
    std::int32_t winner = 0;
    std::int64_t fightId = 0;
};

// ---- Accepting and refusing a challenge, with the accept error and the refusal notice ----

// An accept failed: `reason` 1 wrong state, 2 deck not legal, 3 no such player; `state` is logged.
class ResRespondsChallengeErrorMessage : public MessageOf<ResRespondsChallengeErrorMessage, 132103> {
public:
    std::int32_t State() const { return state; }
    void State(std::int32_t in) { state = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("state", state);
        v.Int("reason", reason);
    }

    std::int32_t state = 0;
    std::int32_t reason = 0;
};

// A challenge was refused: `reason` 1 the challenged player is in a battle, 0 refused.
class ResRefuseChallengeMessage : public MessageOf<ResRefuseChallengeMessage, 132105> {
public:
    const std::shared_ptr<::ClientChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ClientChallengeInfo> in) { challenge = std::move(in); }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
        v.Int("reason", reason);
    }

    std::shared_ptr<::ClientChallengeInfo> challenge;
    std::int32_t reason = 0;
};

// Accepts a challenge with the current deck.
class ReqRespondsChallengeMessage : public MessageOf<ReqRespondsChallengeMessage, 132202> {
public:
    std::int64_t ChallengeId() const { return challengeId; }
    void ChallengeId(std::int64_t in) { challengeId = in; }
    std::int64_t CardGroupId() const { return cardGroupId; }
    void CardGroupId(std::int64_t in) { cardGroupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("challengeId", challengeId);
        v.Id("cardGroupId", cardGroupId);
    }

    std::int64_t challengeId = 0;
    std::int64_t cardGroupId = 0;
};

// Refuses a challenge: `reason` 1 when the client refuses because the player is in a battle.
class ReqRefuseChallengeMessage : public MessageOf<ReqRefuseChallengeMessage, 132203> {
public:
    std::int64_t ChallengeId() const { return challengeId; }
    void ChallengeId(std::int64_t in) { challengeId = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("challengeId", challengeId);
        v.Int("reason", reason);
    }

    std::int64_t challengeId = 0;
    std::int32_t reason = 0;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterChallengeMessages(MessageCatalogue& catalogue);
