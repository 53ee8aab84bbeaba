#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The records of a challenge: the two sides, the challenge and the challenge with both faces.

// One side of a challenge; the client reads only `playerId`.
class ChallengerInfo : public BeanOf<ChallengerInfo> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    std::int32_t ServerKey() const { return serverKey; }
    void ServerKey(std::int32_t in) { serverKey = in; }
    const std::vector<std::int32_t>& Cards() const { return cards; }
    std::vector<std::int32_t>& Cards() { return cards; }
    void Cards(std::vector<std::int32_t> in) { cards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Int("serverKey", serverKey);
        v.List("cards", cards);
    }

    std::int64_t playerId = 0;
    std::int32_t serverKey = 0;
    std::vector<std::int32_t> cards;
};

// A challenge: `challengeType` is a SocialSystem::ChallengeTypeEnum value (1 world, 2 friend, 3 guild),
// `sendTime` in seconds since 1970.
class ChallengeInfo : public BeanOf<ChallengeInfo> {
public:
    std::int64_t ChallengeId() const { return challengeId; }
    void ChallengeId(std::int64_t in) { challengeId = in; }
    std::int32_t ChallengeType() const { return challengeType; }
    void ChallengeType(std::int32_t in) { challengeType = in; }
    const std::shared_ptr<::ChallengerInfo>& Sender() const { return sender; }
    void Sender(std::shared_ptr<::ChallengerInfo> in) { sender = std::move(in); }
    const std::shared_ptr<::ChallengerInfo>& Receiver() const { return receiver; }
    void Receiver(std::shared_ptr<::ChallengerInfo> in) { receiver = std::move(in); }
    std::int32_t SendTime() const { return sendTime; }
    void SendTime(std::int32_t in) { sendTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("challengeId", challengeId);
        v.Int("challengeType", challengeType);
        v.Bean("sender", sender);
        v.Bean("receiver", receiver);
        v.Int("sendTime", sendTime);
    }

    std::int64_t challengeId = 0;
    std::int32_t challengeType = 0;
    std::shared_ptr<::ChallengerInfo> sender;
    std::shared_ptr<::ChallengerInfo> receiver;
    std::int32_t sendTime = 0;
};

// A challenge with the faces of both sides, as every challenge answer carries it.
class ClientChallengeInfo : public BeanOf<ClientChallengeInfo> {
public:
    const std::shared_ptr<::ChallengeInfo>& Challenge() const { return challenge; }
    void Challenge(std::shared_ptr<::ChallengeInfo> in) { challenge = std::move(in); }
    const std::shared_ptr<::ShowInfo>& SenderShowInfo() const { return senderShowInfo; }
    void SenderShowInfo(std::shared_ptr<::ShowInfo> in) { senderShowInfo = std::move(in); }
    const std::shared_ptr<::ShowInfo>& ReceiverShowInfo() const { return receiverShowInfo; }
    void ReceiverShowInfo(std::shared_ptr<::ShowInfo> in) { receiverShowInfo = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("challenge", challenge);
        v.Bean("senderShowInfo", senderShowInfo);
        v.Bean("receiverShowInfo", receiverShowInfo);
    }

    std::shared_ptr<::ChallengeInfo> challenge;
    std::shared_ptr<::ShowInfo> senderShowInfo;
    std::shared_ptr<::ShowInfo> receiverShowInfo;
};
