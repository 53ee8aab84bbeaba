#pragma once

#include <cstdint>

// What the rules reach of the battle screen (the session's uiSys). The battle-session and battle-screen
// code fill it; the operations arrive with the rules that call them.
class BattleScreenHook {
public:
    virtual ~BattleScreenHook() = default;

    // Takes the view of a hand card away and plays its loss; the rules' hand data is not touched.
    // `display` is a BattleState::CardLossDisplayEnum value (that header includes this one).
    virtual void LoseCard(std::int32_t /*guid*/, std::int32_t /*playerIndex*/, std::int32_t /*display*/,
                          float /*delay*/) {}

    // The card-change confirmation: sends the local player's choice once the card-change time is used up.
    // The rules call it on every frame of phase 20 after that; sending only once is the screen's job.
    virtual void onChangeCard() {}

protected:
    BattleScreenHook() = default;
    BattleScreenHook(const BattleScreenHook&) = default;
    BattleScreenHook& operator=(const BattleScreenHook&) = default;
};
