#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/PlayerRecords.h"

// The player module (102): the signed-in player's record after login, the tutorial progress, the honour
// record, another player's profile and the lobby's small reports. Also the gift list request, which the
// player record's handler sends on a resumed session.

// The player record after a login.
class ResPlayerBaseInfoMessage : public MessageOf<ResPlayerBaseInfoMessage, 102101> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    const std::string& Email() const { return email; }
    void Email(std::string in) { email = std::move(in); }
    std::int32_t Diamond() const { return diamond; }
    void Diamond(std::int32_t in) { diamond = in; }
    std::int32_t Gold() const { return gold; }
    void Gold(std::int32_t in) { gold = in; }
    std::int32_t Dust() const { return dust; }
    void Dust(std::int32_t in) { dust = in; }
    std::int32_t Power() const { return power; }
    void Power(std::int32_t in) { power = in; }
    std::int32_t ChangeName() const { return changeName; }
    void ChangeName(std::int32_t in) { changeName = in; }
    std::int32_t PlayerCreatTime() const { return playerCreatTime; }
    void PlayerCreatTime(std::int32_t in) { playerCreatTime = in; }
    const std::vector<std::int32_t>& UnlockRate() const { return unlockRate; }
    std::vector<std::int32_t>& UnlockRate() { return unlockRate; }
    void UnlockRate(std::vector<std::int32_t> in) { unlockRate = std::move(in); }
    const std::vector<std::shared_ptr<::GuildHonorInfo>>& Honor() const { return honor; }
    std::vector<std::shared_ptr<::GuildHonorInfo>>& Honor() { return honor; }
    void Honor(std::vector<std::shared_ptr<::GuildHonorInfo>> in) { honor = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
        v.Bean("showInfo", showInfo);
        v.String("email", email);
        v.Int("diamond", diamond);
        v.Int("gold", gold);
        v.Int("dust", dust);
        v.Int("power", power);
        v.Int("changeName", changeName);
        v.Int("playerCreatTime", playerCreatTime);
        v.List("unlockRate", unlockRate);
        v.List("honor", honor);
    }

    std::int64_t playerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::string email;
    std::int32_t diamond = 0;
    std::int32_t gold = 0;
    std::int32_t dust = 0;
    std::int32_t power = 0;
    std::int32_t changeName = 0;
    std::int32_t playerCreatTime = 0;
    std::vector<std::int32_t> unlockRate;
    std::vector<std::shared_ptr<::GuildHonorInfo>> honor;
};

// The tutorial steps the player has completed.
class ResPlayerNewbieInfoMessage : public MessageOf<ResPlayerNewbieInfoMessage, 102102> {
public:
    const std::vector<std::int32_t>& Rates() const { return rates; }
    std::vector<std::int32_t>& Rates() { return rates; }
    void Rates(std::vector<std::int32_t> in) { rates = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("rates", rates);
    }

    std::vector<std::int32_t> rates;
};

// The player's own statistics record.
class ResPlayerHonorMessage : public MessageOf<ResPlayerHonorMessage, 102103> {
public:
    const std::shared_ptr<::PlayerBriefInfo>& Honor() const { return honor; }
    void Honor(std::shared_ptr<::PlayerBriefInfo> in) { honor = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("honor", honor);
    }

    std::shared_ptr<::PlayerBriefInfo> honor;
};

// Another player's profile; `result` 0: found.
class ResLookOtherMessage : public MessageOf<ResLookOtherMessage, 102105> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::shared_ptr<::PlayerBriefInfo>& Brief() const { return brief; }
    void Brief(std::shared_ptr<::PlayerBriefInfo> in) { brief = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Bean("brief", brief);
    }

    std::int32_t result = 0;
    std::shared_ptr<::PlayerBriefInfo> brief;
};

// The national flag the player chose.
class ReqSetPlayerCountryMessage : public MessageOf<ReqSetPlayerCountryMessage, 102201> {
public:
    std::int32_t Country() const { return country; }
    void Country(std::int32_t in) { country = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("country", country);
    }

    std::int32_t country = 0;
};

// A mail address to record; nothing in the client sends it.
class ReqSetPlayerEmailMessage : public MessageOf<ReqSetPlayerEmailMessage, 102202> {
public:
    const std::string& Email() const { return email; }
    void Email(std::string in) { email = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("email", email);
    }

    std::string email;
};

// The lobby has finished loading.
class ReqLoadMainFinishMessage : public MessageOf<ReqLoadMainFinishMessage, 102203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// The tutorial step just reached.
class ReqNewRateMessage : public MessageOf<ReqNewRateMessage, 102204> {
public:
    std::int32_t Rates() const { return rates; }
    void Rates(std::int32_t in) { rates = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("rates", rates);
    }

    std::int32_t rates = 0;
};

// Asks for the own honour record (answered by 102103).
class ReqPlayerHonorMessage : public MessageOf<ReqPlayerHonorMessage, 102205> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// A share action and its point; nothing in the client sends it.
class ReqShareMessage : public MessageOf<ReqShareMessage, 102207> {
public:
    std::int32_t Type() const { return type; }
    void Type(std::int32_t in) { type = in; }
    std::int32_t SharePoint() const { return sharePoint; }
    void SharePoint(std::int32_t in) { sharePoint = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.Int("sharePoint", sharePoint);
    }

    std::int32_t type = 0;
    std::int32_t sharePoint = 0;
};

// The index of the lobby function whose unlock was just shown.
class ReqUnlockRateMessage : public MessageOf<ReqUnlockRateMessage, 102209> {
public:
    std::int32_t LockId() const { return lockId; }
    void LockId(std::int32_t in) { lockId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("lockId", lockId);
    }

    std::int32_t lockId = 0;
};

// Asks for another player's profile (answered by 102105).
class ReqLookOtherMessage : public MessageOf<ReqLookOtherMessage, 102210> {
public:
    std::int64_t PlayerId() const { return playerId; }
    void PlayerId(std::int64_t in) { playerId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("playerId", playerId);
    }

    std::int64_t playerId = 0;
};

// Asks for the gift list.
class ReqGiftsMessage : public MessageOf<ReqGiftsMessage, 114202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// ---- rename and push switches ----

// The answer to a rename: `result` 0 for success with the accepted `name`, else an error code.
class ResChangePlayerNameMessage : public MessageOf<ResChangePlayerNameMessage, 102104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.String("name", name);
    }

    std::int32_t result = 0;
    std::string name;
};

// Renames the player to the name typed on the character-creation screen.
class ReqChangePlayerNameMessage : public MessageOf<ReqChangePlayerNameMessage, 102206> {
public:
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("name", name);
    }

    std::string name;
};

// Turns a local push switch (a t_localPush row) on (`operation` 1) or off (0).
class ReqChangeMsgPushMessage : public MessageOf<ReqChangeMsgPushMessage, 102208> {
public:
    std::int32_t SwitchId() const { return switchId; }
    void SwitchId(std::int32_t in) { switchId = in; }
    std::int32_t Operation() const { return operation; }
    void Operation(std::int32_t in) { operation = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("switchId", switchId);
        v.Int("operation", operation);
    }

    std::int32_t switchId = 0;
    std::int32_t operation = 0;
};

// Registers 102101, 102102, 102103, 102104 and 102105 with their handlers and the requests of this file.
void RegisterPlayerMessages(MessageCatalogue& catalogue);
