#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"

struct DeckRecord;

// What the deck rows of the pickers and the deck tiles of the card manager draw alike: the name of the
// newbie deck, race badges, and the look of a deck of twinkle copies only.
namespace decklooks {

inline constexpr float kStarScale = 0.84f;

// The name a deck named with the newbie-deck sentinel shows: its recommendation's name when it has one
// whose row exists, else the newbie-deck text.
std::string SentinelName(const DeckRecord& deck);
// SentinelName for the sentinel, else the deck's own name.
std::string ShownName(const DeckRecord& deck);
// A badge of `race` with its card count, shown; hidden for a race below 0.
void ShowBadge(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& count, std::int32_t race,
               std::int32_t num);
void HideBadge(const engine::Ref<engine::Image>& icon);
// At least 30 cards, all twinkle copies.
bool AllTwinkle(const DeckRecord& deck);
// A twinkle material by name, and a race badge's twinkle material (none for a race below 0).
void SetMaterial(const engine::Ref<engine::Image>& image, const std::string& name);
void SetRaceMaterial(const engine::Ref<engine::Image>& image, std::int32_t race);
void ClearMaterial(const engine::Ref<engine::Image>& image);
void ScaleStar(const engine::Ref<engine::Transform>& star, float scale);
// The look of a deck that is not all twinkle: no material on the background and the badges, no stars.
void ClearTwinkleLook(const engine::Ref<engine::Image>& back, const engine::Ref<engine::Image>& badge1,
                      const engine::Ref<engine::Image>& badge2, const engine::Ref<engine::Transform>& star1,
                      const engine::Ref<engine::Transform>& star2);
// The twinkle look of `deck`: for a deck of twinkle copies only, the background's material (the
// recommended one for a recommended deck), the badges' race materials and the stars; else
// ClearTwinkleLook. A one-race deck's race goes on `badge2` when `oneRaceOnSecond` (`badge1` cleared),
// else on `badge1` (`badge2` cleared).
void ShowTwinkleLook(const DeckRecord& deck, const engine::Ref<engine::Image>& back,
                     const engine::Ref<engine::Image>& badge1, const engine::Ref<engine::Image>& badge2,
                     const engine::Ref<engine::Transform>& star1, const engine::Ref<engine::Transform>& star2,
                     bool oneRaceOnSecond);

}  // namespace decklooks
