#pragma once

#include <stdexcept>

// A rule that cannot go on because the battle state contradicts itself (for example a new hand card whose
// GUID the hand already holds: the serial counters of this client and the server disagree). The operation
// in progress is abandoned where it stands; the clash step and the battle queue catch and log it, so it
// never leaves the frame.
class BattleRuleError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};
