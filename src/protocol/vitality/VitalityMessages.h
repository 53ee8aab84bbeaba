#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The vitality module (115): the stamina, its balloons and its purchases. The PvE system owns the values.

// Taps a stamina balloon.
class ReqGetVitalityBalloonMessage : public MessageOf<ReqGetVitalityBalloonMessage, 115201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Buys stamina; `buyNum` is the number of this purchase today, 1 for the first.
class ReqBuyVitalityMessage : public MessageOf<ReqBuyVitalityMessage, 115202> {
public:
    std::int32_t BuyNum() const { return buyNum; }
    void BuyNum(std::int32_t in) { buyNum = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("buyNum", buyNum);
    }

    std::int32_t buyNum = 0;
};

// The stamina state: the stamina, the time of its last recovery, the waiting balloons, the time of their
// last recovery and today's purchases.
class ResVitalityMessage : public MessageOf<ResVitalityMessage, 115103> {
public:
    std::int32_t Vitality() const { return vitality; }
    void Vitality(std::int32_t in) { vitality = in; }
    std::int32_t RecoverVitalityTime() const { return recoverVitalityTime; }
    void RecoverVitalityTime(std::int32_t in) { recoverVitalityTime = in; }
    std::int32_t VitalityBalloon() const { return vitalityBalloon; }
    void VitalityBalloon(std::int32_t in) { vitalityBalloon = in; }
    std::int32_t RecoverVitalityBalloonTime() const { return recoverVitalityBalloonTime; }
    void RecoverVitalityBalloonTime(std::int32_t in) { recoverVitalityBalloonTime = in; }
    std::int32_t BuyNum() const { return buyNum; }
    void BuyNum(std::int32_t in) { buyNum = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("vitality", vitality);
        v.Int("recoverVitalityTime", recoverVitalityTime);
        v.Int("vitalityBalloon", vitalityBalloon);
        v.Int("recoverVitalityBalloonTime", recoverVitalityBalloonTime);
        v.Int("buyNum", buyNum);
    }

    std::int32_t vitality = 0;
    std::int32_t recoverVitalityTime = 0;
    std::int32_t vitalityBalloon = 0;
    std::int32_t recoverVitalityBalloonTime = 0;
    std::int32_t buyNum = 0;
};

// A vitality change: the value after it, the time of the last recovery, the amount and the server's
// cause (0 and 49 change it silently).
class ResVitalityChangeMessage : public MessageOf<ResVitalityChangeMessage, 115101> {
public:
    std::int32_t Vitality() const { return vitality; }
    void Vitality(std::int32_t in) { vitality = in; }
    std::int32_t RecoverVitalityTime() const { return recoverVitalityTime; }
    void RecoverVitalityTime(std::int32_t in) { recoverVitalityTime = in; }
    std::int32_t ChangeNumber() const { return changeNumber; }
    void ChangeNumber(std::int32_t in) { changeNumber = in; }
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("vitality", vitality);
        v.Int("recoverVitalityTime", recoverVitalityTime);
        v.Int("changeNumber", changeNumber);
        v.Int("reason", reason);
    }

    std::int32_t vitality = 0;
    std::int32_t recoverVitalityTime = 0;
    std::int32_t changeNumber = 0;
    std::int32_t reason = 0;
};

// The vitality balloons waiting on the campaign map and the time the next one arrives.
class ResVitalityBalloonMessage : public MessageOf<ResVitalityBalloonMessage, 115102> {
public:
    std::int32_t Balloon() const { return balloon; }
    void Balloon(std::int32_t in) { balloon = in; }
    std::int32_t RecoverVitalityBalloonTime() const { return recoverVitalityBalloonTime; }
    void RecoverVitalityBalloonTime(std::int32_t in) { recoverVitalityBalloonTime = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("balloon", balloon);
        v.Int("recoverVitalityBalloonTime", recoverVitalityBalloonTime);
    }

    std::int32_t balloon = 0;
    std::int32_t recoverVitalityBalloonTime = 0;
};

// A vitality purchase's answer: `result` 0 bought, 2 not enough diamonds, else refused; `buyNum` is
// not read.
class ResBuyVitalityMessage : public MessageOf<ResBuyVitalityMessage, 115104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t BuyNum() const { return buyNum; }
    void BuyNum(std::int32_t in) { buyNum = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("buyNum", buyNum);
    }

    std::int32_t result = 0;
    std::int32_t buyNum = 0;
};

// Registers the requests of this file and 115101 to 115104 with their handlers.
void RegisterVitalityMessages(MessageCatalogue& catalogue);
