#pragma once

#include <cstdint>
#include <memory>

#include "config/CardInfo.h"
#include "engine/objects/Script.h"

// The base of the card widgets: the record of the card it shows. The card view widget draws it.
class CardBase : public engine::Script {
public:
    std::int32_t GUID = -1;
    std::shared_ptr<CardInfo> cardInfo;

    // cardInfo = the record of that card's definition; an id without one changes nothing (with a warning).
    void Init(std::int32_t cardId);
    // Drawing, done by the widgets that derive from this; nothing here.
    virtual void Refresh(std::int32_t cardId, std::int32_t id);
    virtual void Refresh(std::shared_ptr<CardInfo> card);
};

// A card widget of the newer card faces; adds nothing to CardBase.
class CardNewBase : public CardBase {};
