#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The tile meant for a full deck list: its click says that no more decks can be made.
class MaxDeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MaxDeck";

    engine::Ref<engine::Transform> DeckTran;
    engine::TweenPtr tween;
    engine::Ref<engine::Button> DeckInfoBtn;

    void MaxDeckOnClick();
    engine::TweenPtr getTween() const { return tween; }

    void OnCreated() override;
};
