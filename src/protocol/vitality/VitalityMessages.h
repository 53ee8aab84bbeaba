#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The vitality module (115): the stamina, its balloons and its purchases. The PvE system owns the values.

// Taps a stamina balloon.
class ReqGetVitalityBalloonMessage : public EmptyMessageOf<ReqGetVitalityBalloonMessage, 115201> {};

// Buys stamina; `buyNum` is the number of this purchase today, 1 for the first.
RECORD_MESSAGE(ReqBuyVitalityMessage, 115202, (Int, std::int32_t, buyNum, BuyNum));

// The stamina state: the stamina, the time of its last recovery, the waiting balloons, the time of their
// last recovery and today's purchases.
RECORD_MESSAGE(ResVitalityMessage, 115103,
    (Int, std::int32_t, vitality, Vitality)
    (Int, std::int32_t, recoverVitalityTime, RecoverVitalityTime)
    (Int, std::int32_t, vitalityBalloon, VitalityBalloon)
    (Int, std::int32_t, recoverVitalityBalloonTime, RecoverVitalityBalloonTime)
    (Int, std::int32_t, buyNum, BuyNum));

// A vitality change: the value after it, the time of the last recovery, the amount and the server's
// cause (0 and 49 change it silently).
RECORD_MESSAGE(ResVitalityChangeMessage, 115101,
    (Int, std::int32_t, vitality, Vitality)
    (Int, std::int32_t, recoverVitalityTime, RecoverVitalityTime)
    (Int, std::int32_t, changeNumber, ChangeNumber)
    (Int, std::int32_t, reason, Reason));

// The vitality balloons waiting on the campaign map and the time the next one arrives.
RECORD_MESSAGE(ResVitalityBalloonMessage, 115102,
    (Int, std::int32_t, balloon, Balloon)
    (Int, std::int32_t, recoverVitalityBalloonTime, RecoverVitalityBalloonTime));

// A vitality purchase's answer: `result` 0 bought, 2 not enough diamonds, else refused; `buyNum` is
// not read.
RECORD_MESSAGE(ResBuyVitalityMessage, 115104,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, buyNum, BuyNum));

// Registers the requests of this file and 115101 to 115104 with their handlers.
void RegisterVitalityMessages(MessageCatalogue& catalogue);
