#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The platform module (133): the account binding's state, its reward request and its answer.

// Whether the account is bound to a platform account: `bind` 1 bound, any other value not.
class ResFaceBookInfoMessage : public MessageOf<ResFaceBookInfoMessage, 133103> {
public:
    std::int32_t Bind() const { return bind; }
    void Bind(std::int32_t in) { bind = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("bind", bind);
    }

    std::int32_t bind = 0;
};

// The answer to the binding-reward request: `result` 0 with the rewards, else already bound.
class ResFaceBookBindResultMessage : public MessageOf<ResFaceBookBindResultMessage, 133104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Asks for the account-binding reward after the platform reported the account bound.
class ReqBindFaceBookMessage : public MessageOf<ReqBindFaceBookMessage, 133204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// ---- The QQ member state and reward, the finished share, and rewarded-video adverts ----

// A QQ share finished.
class ReqQQShareMessage : public MessageOf<ReqQQShareMessage, 133201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims the QQ member reward.
class ReqQQVipAwardMessage : public MessageOf<ReqQQVipAwardMessage, 133202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The player's QQ member level as the platform reports it; above 0 a member.
class ReqQQInfoMessage : public MessageOf<ReqQQInfoMessage, 133203> {
public:
    std::int32_t Svip() const { return svip; }
    void Svip(std::int32_t in) { svip = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("svip", svip);
    }

    std::int32_t svip = 0;
};

// A rewarded video was watched at the position (a PlayAdsPosP value) for the pack.
class ReqReadAdvertisementMessage : public MessageOf<ReqReadAdvertisementMessage, 133205> {
public:
    std::int32_t Pos() const { return pos; }
    void Pos(std::int32_t in) { pos = in; }
    std::int32_t CardpackageId() const { return cardpackageId; }
    void CardpackageId(std::int32_t in) { cardpackageId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("pos", pos);
        v.Int("cardpackageId", cardpackageId);
    }

    std::int32_t pos = 0;
    std::int32_t cardpackageId = 0;
};

// The QQ member state; decoded, not used.
class ResQQInfoMessage : public MessageOf<ResQQInfoMessage, 133101> {
public:
    std::int32_t ContiueShare() const { return contiueShare; }
    void ContiueShare(std::int32_t in) { contiueShare = in; }
    std::int32_t VipLevel() const { return vipLevel; }
    void VipLevel(std::int32_t in) { vipLevel = in; }
    std::int32_t VipAward() const { return vipAward; }
    void VipAward(std::int32_t in) { vipAward = in; }
    std::int32_t VipAwardTimes() const { return vipAwardTimes; }
    void VipAwardTimes(std::int32_t in) { vipAwardTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("contiueShare", contiueShare);
        v.Int("vipLevel", vipLevel);
        v.Int("vipAward", vipAward);
        v.Int("vipAwardTimes", vipAwardTimes);
    }

    std::int32_t contiueShare = 0;
    std::int32_t vipLevel = 0;
    std::int32_t vipAward = 0;
    std::int32_t vipAwardTimes = 0;
};

// The member reward claim: `result` 0 success.
class ResQQVipAwardResultMessage : public MessageOf<ResQQVipAwardResultMessage, 133102> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t VipAward() const { return vipAward; }
    void VipAward(std::int32_t in) { vipAward = in; }
    std::int32_t VipAwardTimes() const { return vipAwardTimes; }
    void VipAwardTimes(std::int32_t in) { vipAwardTimes = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("vipAward", vipAward);
        v.Int("vipAwardTimes", vipAwardTimes);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::int32_t vipAward = 0;
    std::int32_t vipAwardTimes = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// The advert position and pack that become current.
class ResAdvertisementRefreshMessage : public MessageOf<ResAdvertisementRefreshMessage, 133105> {
public:
    std::int32_t Pos() const { return pos; }
    void Pos(std::int32_t in) { pos = in; }
    std::int32_t CardpackageId() const { return cardpackageId; }
    void CardpackageId(std::int32_t in) { cardpackageId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("pos", pos);
        v.Int("cardpackageId", cardpackageId);
    }

    std::int32_t pos = 0;
    std::int32_t cardpackageId = 0;
};

// Whether an advert may be shown at the position: `haveAD` 1 yes.
class ResAdvertisementInfoMessage : public MessageOf<ResAdvertisementInfoMessage, 133106> {
public:
    std::int32_t Pos() const { return pos; }
    void Pos(std::int32_t in) { pos = in; }
    std::int32_t CardpackageId() const { return cardpackageId; }
    void CardpackageId(std::int32_t in) { cardpackageId = in; }
    std::int32_t HaveAD() const { return haveAD; }
    void HaveAD(std::int32_t in) { haveAD = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("pos", pos);
        v.Int("cardpackageId", cardpackageId);
        v.Int("haveAD", haveAD);
    }

    std::int32_t pos = 0;
    std::int32_t cardpackageId = 0;
    std::int32_t haveAD = 0;
};

// The reward for a watched advert: `result` 0 success, 1 or more a failure code.
class ResReadADResultMessage : public MessageOf<ResReadADResultMessage, 133107> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t Pos() const { return pos; }
    void Pos(std::int32_t in) { pos = in; }
    std::int32_t CardpackageId() const { return cardpackageId; }
    void CardpackageId(std::int32_t in) { cardpackageId = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("pos", pos);
        v.Int("cardpackageId", cardpackageId);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::int32_t pos = 0;
    std::int32_t cardpackageId = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterQQMessages(MessageCatalogue& catalogue);
