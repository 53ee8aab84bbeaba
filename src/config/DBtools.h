#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/EventMod.h"
#include "config/UnitBuffMod.h"
#include "config/dCard.h"

// The lookups through which the battle rules find cards, buffs and trigger events. GameDatas::Init
// registers them once; before that every lookup gives nothing.
class DBtools {
public:
    using _GetEventMod = std::function<std::shared_ptr<const EventMod>(const std::string&)>;
    using _GetBuffMod = std::function<std::shared_ptr<const UnitBuffMod>(std::int32_t)>;
    using _getCardMod = std::function<std::shared_ptr<const dCard>(std::int32_t)>;

    static inline _GetEventMod getevnet;
    static inline _GetBuffMod getbufmod;
    static inline _getCardMod getCardMod;
    static inline bool NotInitialized = true;

    static std::shared_ptr<const dCard> GetCardMod(std::int32_t id);
    static std::shared_ptr<const UnitBuffMod> GetBuffMod(std::int32_t id);
    static std::shared_ptr<const EventMod> GetEventMod(const std::string& name);

    // Back to the start state: no lookups, not initialised.
    static void ResetStatics();
};
