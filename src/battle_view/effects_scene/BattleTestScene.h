#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataFile.h"
#include "engine/templates/TemplateBuilder.h"

namespace battle_view {

// The battle effects test scene's file under the content folder: "Scenes/BattleTest.scene.json".
inline constexpr const char* kBattleTestSceneFile = "Scenes/BattleTest.scene.json";

// The scene's one root as a template: BattleTest on the root; the board with UIBattleTest, its two sides
// of nine cells, the settings panel, nine id inputs, the spell input and the buttons bound to its handlers.
engine::TemplateBuilder BattleTestSceneTemplate();
// The scene file's document and text; tools/battletestgen writes it, and the shipped file must equal it.
engine::Json BattleTestSceneDocument();
std::string BattleTestSceneText();

// Registers BattleTest and UIBattleTest with the fields and handlers the scene binds.
void RegisterEffectsSceneTypes();

}  // namespace battle_view
