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
#define ReqBuyVitalityMessage_FIELDS(F)  \
    F(Int, std::int32_t, buyNum, BuyNum)
class ReqBuyVitalityMessage : public MessageOf<ReqBuyVitalityMessage, 115202> {
    RECORD_FIELDS(ReqBuyVitalityMessage_FIELDS)
};
#undef ReqBuyVitalityMessage_FIELDS

// The stamina state: the stamina, the time of its last recovery, the waiting balloons, the time of their
// last recovery and today's purchases.
#define ResVitalityMessage_FIELDS(F)                                             \
    F(Int, std::int32_t, vitality, Vitality)                                     \
    F(Int, std::int32_t, recoverVitalityTime, RecoverVitalityTime)               \
    F(Int, std::int32_t, vitalityBalloon, VitalityBalloon)                       \
    F(Int, std::int32_t, recoverVitalityBalloonTime, RecoverVitalityBalloonTime) \
    F(Int, std::int32_t, buyNum, BuyNum)
class ResVitalityMessage : public MessageOf<ResVitalityMessage, 115103> {
    RECORD_FIELDS(ResVitalityMessage_FIELDS)
};
#undef ResVitalityMessage_FIELDS

// A vitality change: the value after it, the time of the last recovery, the amount and the server's
// cause (0 and 49 change it silently).
#define ResVitalityChangeMessage_FIELDS(F)                         \
    F(Int, std::int32_t, vitality, Vitality)                       \
    F(Int, std::int32_t, recoverVitalityTime, RecoverVitalityTime) \
    F(Int, std::int32_t, changeNumber, ChangeNumber)               \
    F(Int, std::int32_t, reason, Reason)
class ResVitalityChangeMessage : public MessageOf<ResVitalityChangeMessage, 115101> {
    RECORD_FIELDS(ResVitalityChangeMessage_FIELDS)
};
#undef ResVitalityChangeMessage_FIELDS

// The vitality balloons waiting on the campaign map and the time the next one arrives.
#define ResVitalityBalloonMessage_FIELDS(F)                                      \
    F(Int, std::int32_t, balloon, Balloon)                                       \
    F(Int, std::int32_t, recoverVitalityBalloonTime, RecoverVitalityBalloonTime)
class ResVitalityBalloonMessage : public MessageOf<ResVitalityBalloonMessage, 115102> {
    RECORD_FIELDS(ResVitalityBalloonMessage_FIELDS)
};
#undef ResVitalityBalloonMessage_FIELDS

// A vitality purchase's answer: `result` 0 bought, 2 not enough diamonds, else refused; `buyNum` is
// not read.
#define ResBuyVitalityMessage_FIELDS(F)  \
    F(Int, std::int32_t, result, Result) \
    F(Int, std::int32_t, buyNum, BuyNum)
class ResBuyVitalityMessage : public MessageOf<ResBuyVitalityMessage, 115104> {
    RECORD_FIELDS(ResBuyVitalityMessage_FIELDS)
};
#undef ResBuyVitalityMessage_FIELDS

// Registers the requests of this file and 115101 to 115104 with their handlers.
void RegisterVitalityMessages(MessageCatalogue& catalogue);
