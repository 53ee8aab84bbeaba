#pragma once

#include <cstdint>

#include "battlesession/BattleLog.h"

// What the end-of-battle check reads and drives around it: the session's copy of the server's verdict,
// the rules' lives and the battle screen. The client state implements it over its battle system and the
// screen; without a screen the screen members do nothing and read false.
class BattleEndParties {
public:
    virtual ~BattleEndParties() = default;

    // The session has applied the server's result (FightResult): HP1, HP2 and the verdict flags are set.
    virtual bool IsResultApplied() const = 0;
    virtual std::int32_t LocalPlayerIndex() const = 0;
    // Life of LocalPlayerData and OpponentPlayerData as the rules left them.
    virtual std::int32_t LocalLife() const = 0;
    virtual std::int32_t OpponentLife() const = 0;
    // The server's lives of player 0 and player 1; ClearServerLives sets both to 0.
    virtual std::int32_t HP1() const = 0;
    virtual std::int32_t HP2() const = 0;
    virtual void ClearServerLives() = 0;

    // The battle screen.
    virtual void HideSettlementWaiting() = 0;
    virtual bool IsAutoErrorLog() const = 0;
    virtual void SetAutoErrorLog() = 0;
    virtual bool IsVictorious() const = 0;
    virtual bool IsDefeated() const = 0;
    virtual void ShowVictory() = 0;
    virtual void ShowDefeat() = 0;
    // Uploads the battle log (BattleLogUpload::SendLog with the session's FightId).
    virtual void SendLog() = 0;

protected:
    BattleEndParties() = default;
    BattleEndParties(const BattleEndParties&) = default;
    BattleEndParties& operator=(const BattleEndParties&) = default;
};

// The check of the battle-end phase (90): the simulated lives against the server's, one upload of the log
// with the mismatch line on a difference, then the display the server's verdict chose.
//
// It waits for the server's result: the rules can reach phase 90 a few frames before the result message
// leaves the battle queue, and checking then would compare against lives of 0, upload a false mismatch
// and use up the battle's one automatic upload. It runs once per battle: it clears the server's lives, so a
// second run (phase 90 stays while no screen shows a display) would report a mismatch that is not there.
class BattleEndCheck {
public:
    static constexpr const char* kOwnMismatch = "错误: 战斗结束 本地玩家数据与服务器血量不匹配 == 服务器血量 ==  ";
    static constexpr const char* kOwnLife = "本地玩家血量 == ";
    static constexpr const char* kOpponentMismatch = "错误: 战斗结束 敌对玩家数据与服务器血量不匹配 == 服务器血量 ==  ";
    static constexpr const char* kOpponentLife = "敌对玩家血量 == ";

    // Run by the client state on every frame of phase 90. True on the frame the check ran.
    bool HandleBattleEndPhase(BattleEndParties& parties, BattleLog& log);

    bool HasRun() const { return done_; }

private:
    bool done_ = false;
};
