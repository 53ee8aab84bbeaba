#pragma once

#include <string>
#include <string_view>

#include "cards/screens/CardRevealTile.h"
#include "engine/input/PointerHandlers.h"

// One of the five tiles of the pack opening: the player taps the tiles in turn; tapping the fourth turns
// the fifth too, which flies in over a second and ends the sequence.
class NewCardCt : public CardRevealTile, public engine::PointerDownHandler {
public:
    static constexpr std::string_view kTypeName = "NewCardCt";
    static constexpr float kFlight = 0.33333f;
    static constexpr float kLastFlight = 1.0f;

    void OnPointerDown(engine::PointerData& data) override;
    void OnStarted() override;

protected:
    bool ShowsNewMark() const override { return true; }
    std::string DustText() const override;
    bool WaitsForButton() const override { return false; }

private:
    bool revealing_ = false;
};

void RegisterNewCardCtType();
