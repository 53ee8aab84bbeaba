/*
 * Holds the table of walks and looks them up by name. An entry supplies a C++ factory, or a null
 * one when the walk is a script, and may name an opener to run before that script. Adding a walk
 * means adding an entry here; the array takes its size from the list.
 */
#include "main/Walks.h"

#include <array>

#include "main/TourWalk.h"
#include "main/TutorialWalk.h"
#include "main/WalkOpeners.h"

namespace cardclient {

namespace {

// The fields are given by position: name, help text, make, server script, before. "profile" has a
// null make and an opener, so its opener runs first and then its script; "lobby" leaves the last
// field out and gets a null opener.
const std::array kWalks = {
    WalkEntry{"profile", "the own honour screen filled and closed; then the avatar form: an owned avatar chosen and used",
              nullptr, "profile.json", &MakeOwnHonourOpener},
    WalkEntry{"settings", "the settings screen: a push row switched off and on; the GM button, folded while off",
              nullptr, "lobby-played.json", &MakeSettingsOpener},
    WalkEntry{"lobby", "the newest function unlock confirmed and grown; then a national flag picked and confirmed",
              nullptr, "lobby-played.json"},
    WalkEntry{"cards", "the card manager: a deck made from recommended deck 1, a card dragged in and the deck saved",
              nullptr, "cards.json"},
    WalkEntry{"pvp",
              "the ladder world form: a match pressed, back to the PvP lobby; the history book; then the tournament "
              "list: the star sea left again, a treasury match pressed, the magic box signed up for",
              nullptr, "pvp.json"},
    WalkEntry{"guild", "the guild home screen: a chat line sent and echoed, the member list; a challenge posted and withdrawn",
              nullptr, "guild.json"},
    WalkEntry{"shop", "the shop hub: pack 1 bought for gold and its cards tapped; a diamond goods tapped; a dust store goods bought", nullptr, "shop.json"},
    WalkEntry{"replays", "the replay list: the first recorded battle fetched and replayed to its last round",
              nullptr, "replays.json"},
    WalkEntry{"tutorial",
              "a fresh player's intro comic tapped through; then the guide's scripted first battle won, back to the lobby",
              &MakeTutorialWalk, "tutorial.json"},
    WalkEntry{"tour", "every lobby button that opens a screen tapped, its screen closed again; then the campaign map's",
              &MakeTourWalk, "tour.json"},
};

}  // namespace

// The span points into the static table, so it can be kept.
std::span<const WalkEntry> Walks() { return kWalks; }

// The name must match exactly, case included: "shop" is found, "Shop" gives null. The pointer
// leads into the table and is not to be deleted.
const WalkEntry* FindWalk(std::string_view name) {
    for (const WalkEntry& entry : kWalks) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace cardclient
