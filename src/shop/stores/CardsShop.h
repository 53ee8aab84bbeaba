#pragma once

#include <cstdint>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

// The dust store and the mystery store screens, as far as the shop state reaches them: the live screen and
// the sold-out mark on one tile. The card stores' screens fill these in.
class CardsShop : public engine::Script {
public:
    static inline engine::Ref<CardsShop> Instance;
    virtual void SellOut(std::int32_t /*slot*/) {}
};

class CardsOtherShop : public engine::Script {
public:
    // The t_function row that unlocks the mystery store.
    static constexpr std::int32_t function = 2;
    static inline engine::Ref<CardsOtherShop> Instance;
    virtual void SellOut(std::int32_t /*slot*/) {}
    virtual void Show() {}
    // The page's opening tween; the card stores fill it in.
    engine::Ref<engine::Script> tween;
};
