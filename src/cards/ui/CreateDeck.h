#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

// The tile after the deck tiles that starts a new deck.
class CreateDeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CreateDeck";

    engine::Ref<engine::Transform> DeckTran;
    engine::TweenPtr tween;
    engine::Ref<engine::Button> DeckInfoBtn;

    void CreateDeckClick();
    engine::TweenPtr getTween() const { return tween; }

    void OnCreated() override;
};
