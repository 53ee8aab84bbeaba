#pragma once

// What the rules reach of the battle screen (the session's uiSys). The battle-session and battle-screen
// code fill it; the operations arrive with the rules that call them.
class BattleScreenHook {
public:
    virtual ~BattleScreenHook() = default;

protected:
    BattleScreenHook() = default;
    BattleScreenHook(const BattleScreenHook&) = default;
    BattleScreenHook& operator=(const BattleScreenHook&) = default;
};
