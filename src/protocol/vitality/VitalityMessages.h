#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The vitality module (115): stamina balloons and purchases, and the stamina state, whose handler and
// registration belong to the PvE system's messages.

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

// Registers the requests of this file; 115103 is registered with its handler elsewhere.
void RegisterVitalityMessages(MessageCatalogue& catalogue);
