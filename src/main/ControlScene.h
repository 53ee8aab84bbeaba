#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"
#include "engine/ui/UiForward.h"

namespace cardclient::control {

// What the control channel reads of the screen and the game, on the main thread between frames.

// An object or a point a command names: "X,Y" (a screen point), "card:GUID" (the local hand's card),
// "cell:X,Y" (a board cell), "strike" (the battle's strike button), "text:WORDS" (a shown control whose text
// holds WORDS), an object path ("Root/Child/Self", or its end "Child/Self") or an object name. Among several
// shown objects of one name or path the first a finger can reach is meant.
struct Target {
    engine::SceneObject* object = nullptr;
    std::optional<engine::Vector2> point;  // set for a point
    std::string path;                      // the object's path (or the point's text)
};
std::optional<Target> Resolve(const std::string& word, std::string& error);

// Sizes the canvases and rebuilds the marked layouts now, with the frame's own passes, so that a screen
// opened since the frame's layout stage has the rectangles the next frame draws before a command reads
// them.
void SettleLayout();

// The screen point a finger presses the object at, when the object is the front hit there (or holds
// it); none otherwise, with what is in front or why it has no point in `why`.
std::optional<engine::Vector2> Reach(const engine::SceneObject* object, std::string& why);
// Whether a screen point is on the screen, where a finger can be.
bool OnScreen(engine::Vector2 at);
// The screen point of an object whether or not something covers it (a drag's end).
std::optional<engine::Vector2> PointOf(const engine::SceneObject* object);
// The path of the object a press at the point would reach first; empty when nothing is there.
std::string PathAt(engine::Vector2 at);

// The open forms, front first, by name ("(Clone)" cut off).
std::vector<std::string> OpenForms();
// `screen`: the open forms and every shown object a player can act on.
nlohmann::ordered_json Screen();
// `find`: shown objects whose name, path, text or component type (`by`) is `value`; "any" tries each.
nlohmann::ordered_json Find(const std::string& by, const std::string& value);
// One object as `screen` lists it.
nlohmann::ordered_json Describe(const engine::SceneObject& object);
// The object's text: its own text or input field, else the first shown text under it.
std::optional<std::string> TextOf(const engine::SceneObject& object);
// A field of the object's components ("isOn", "Toggle.isOn", "active", "text", "interactable" ...).
std::optional<nlohmann::ordered_json> FieldOf(const engine::SceneObject& object, const std::string& field, std::string& error);
// Whether a shown text holds `text`.
bool TextShown(const std::string& text);
// `battle`: the battle as data; {"ok":false,...} when no battle is on screen.
nlohmann::ordered_json Battle();
// `player`: the signed-in player's currencies, level, decks and unlocked functions.
nlohmann::ordered_json PlayerState();
// The value at a dotted path ("lives.0", "decks.1.cards") of an answer; none when it is not there.
const nlohmann::ordered_json* At(const nlohmann::ordered_json& answer, const std::string& path);

}  // namespace cardclient::control
