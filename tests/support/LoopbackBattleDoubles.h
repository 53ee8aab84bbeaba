#pragma once

// What the loopback battle tests share: the client side's battle services, the reconnect's login host, a
// queue that counts the battle messages the link hands over, and the referee's requests and draw lines as
// the tests pick them out.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleServices.h"
#include "support/BattleServicesDouble.h"
#include "battlesession/BattleSystem.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/ReconnectHost.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/login/LoginMessages.h"

namespace loopbackbattle {

class ClientServices : public BattleServicesDouble {
public:
    ClientServices(std::int64_t playerId, std::int32_t pve) : playerId_(playerId), pve_(pve) {}
    std::int64_t PlayerId() const override { return playerId_; }
    std::int32_t PVE_TotalNum() const override { return pve_; }
    void EnterBattlefield() override { ++enters; }
    void ExitBattle() override { ++exits; }
    bool IsInBattle() const override { return inBattle; }
    void IsInBattle(bool value) override { inBattle = value; }

    int enters = 0;
    int exits = 0;
    bool inBattle = false;

private:
    std::int64_t playerId_;
    std::int32_t pve_;
};

struct LoginHost : ReconnectHost {
    std::int32_t ServerId() override { return 1; }
    std::string Account() override { return "loopback"; }
    std::string Token() override { return "token"; }
    std::string AndroidId() override { return {}; }
    std::string PhoneModel() override { return {}; }
    std::string OsVersion() override { return {}; }
    std::string LanguageName() override { return {}; }
    std::string AdvertisingId() override { return {}; }
    std::shared_ptr<Message> MakeSdkLoginRequest(const SdkLoginFields&) override {
        return std::make_shared<ReqLoginUserForSDKMessage>();
    }
};

// Counts the battle messages the link hands over, then passes them to the session.
struct CountingQueue : BattleQueueHook {
    explicit CountingQueue(BattleSystem& s) : system(s) {}
    void Append(std::unique_ptr<Handler> handler) override {
        ++count;
        system.Append(std::move(handler));
    }
    BattleSystem& system;
    std::size_t count = 0;
};

inline bool IsRefereeRequest(std::int32_t id) {
    return id == ReqDeployMessage::ID || id == ReqPlayFinishMessage::ID || id == ReqChangeCardMessage::ID ||
           id == ReqFightLoadFinishMessage::ID || id == ReqSaveFightLogMessage::ID || id == 101204;
}

inline bool IsDrawLine(const std::string& line) { return line.find(" == bound == ") != std::string::npos; }

}  // namespace loopbackbattle
