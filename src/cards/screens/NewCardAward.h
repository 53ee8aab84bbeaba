#pragma once

#include <string>
#include <string_view>

#include "cards/screens/CardRevealTile.h"
#include "engine/templates/TemplateFields.h"

// The single tile of the tournament's card reward panel, started by the panel once its own opening is
// over; a second start is ignored. The panel's OK shows half a second after the tile settles.
class NewCardAward : public CardRevealTile {
public:
    static constexpr std::string_view kTypeName = "NewCardAward";
    static constexpr float kFlight = 0.33333f;

    SCREEN_FIELDS(NewCardAward,
        (bool, isGot, false))

    void PlayCardAnimation();
    void OnStarted() override;

protected:
    void OnRevealStarted() override { isGot = true; }
    // The reward reveal keeps the new-card flag but shows no mark for it.
    bool ShowsNewMark() const override { return false; }
    std::string DustText() const override;
    bool WaitsForButton() const override { return true; }
};

// Registers NewCardAward. Idempotent.
void RegisterNewCardAwardType();
