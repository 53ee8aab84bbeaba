#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"

// A tile after the deck tiles of the deck list: its body slides in as a deck tile's does, and its button
// runs the tile's own click.
class DeckEndTile : public engine::Script {
public:
    SCREEN_FIELDS(DeckEndTile,
        (engine::Ref<engine::Transform>, DeckTran)
        (engine::Ref<engine::Button>, DeckInfoBtn))
    engine::TweenPtr tween;

    engine::TweenPtr getTween() const { return tween; }

    void OnCreated() override;

protected:
    virtual void Clicked() = 0;
};

// The tile that starts a new deck.
class CreateDeck : public DeckEndTile {
public:
    static constexpr std::string_view kTypeName = "CreateDeck";

    void CreateDeckClick();

protected:
    void Clicked() override { CreateDeckClick(); }
};

// The tile meant for a full deck list: its click says that no more decks can be made.
class MaxDeck : public DeckEndTile {
public:
    static constexpr std::string_view kTypeName = "MaxDeck";

    void MaxDeckOnClick();

protected:
    void Clicked() override { MaxDeckOnClick(); }
};
