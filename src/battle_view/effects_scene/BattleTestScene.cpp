/*
 * Describes the battle effects test scene in code and turns that description into the scene file's
 * text. The template function builds the node tree and then adds UIBattleTest to the board with
 * references to those nodes by path. The document function wraps the template's root in the scene
 * format, and the text function prints it. Registration supplies the component types and the
 * handler names that the events refer to.
 */
#include "battle_view/effects_scene/BattleTestScene.h"

#include <string>

#include "battle_view/board/HAND_UI.h"
#include "battle_view/effects_scene/BattleTest.h"
#include "battle_view/effects_scene/UIBattleTest.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace battle_view {

namespace {

using engine::TemplateBuilder;

// Event targets and the board component share this path, so the handlers are looked up on the node
// that holds UIBattleTest.
constexpr const char* kBoard = "Board";

// A button under the board that calls a handler of UIBattleTest.
void HandlerButton(TemplateBuilder::NodeRef root, const std::string& path, const char* handler) {
    // The handler's name doubles as the button's label; it must also be among the methods
    // registered for UIBattleTest below.
    root.Child(path).Add("Image");
    root.Child(path).Add("Button").OnEvent("onClick", kBoard, UIBattleTest::kTypeName, handler);
    root.Child(path + "/Text").Add("Text").Set("text", handler);
}

}  // namespace

engine::TemplateBuilder BattleTestSceneTemplate() {
    TemplateBuilder b("Scenes/BattleTest");
    TemplateBuilder::NodeRef root = b.Root(BattleTest::kSceneName);
    root.Add("Canvas").Set("renderMode", "ScreenCamera");
    root.Add(BattleTest::kTypeName).Set("isSkeleton", true);

    AddBoardSide(root, "Board/P1Arm", true);
    AddBoardSide(root, "Board/P2Arm", false);
    root.Child("Board/GlobalEffectPos");
    root.Child("Board/CenterTipPos");

    // The settings panel opens on demand; each toggle and slider applies and stores its kind at once.
    TemplateBuilder::NodeRef settings = root.Child("Board/SettingsPanel").Active(false);
    for (const auto& [name, handler] : {std::pair{"audio", "audioSwich"}, std::pair{"sound", "SoundSwich"}}) {
        // The two toggle names are spelled differently, and the references further down use the
        // same spellings, so both places must change together.
        const std::string toggle = std::string(name) == "audio" ? "audioTogle" : "soundToggle";
        const std::string slider = std::string(name) + "Slider";
        settings.Child(toggle).Add("Toggle").OnEvent("onValueChanged", kBoard, UIBattleTest::kTypeName, handler);
        // Toggle and slider of a kind call the same handler, so moving the slider goes through the
        // same path as flipping the switch.
        settings.Child(slider).Add("Slider").OnEvent("onValueChanged", kBoard, UIBattleTest::kTypeName, handler);
    }

    // One id input per own cell, [X, Y] at 3 × X + Y, and the spell's.
    engine::Json inputs = engine::Json::array();
    // The array is filled in index order because a cell is found by its position in it: input 5
    // belongs to [1, 2], as 3 × 1 + 2 = 5.
    for (int i = 0; i < static_cast<int>(UIBattleTest::kOwnCells); ++i) {
        const std::string path = "Board/Inputs/SkeletonID" + std::to_string(i);
        root.Child(path).Add("TextInput").Set("contentType", "IntegerNumber");
        inputs.push_back({{"ref", path}, {"component", "TextInput"}});
    }
    root.Child("Board/Inputs/SpellID").Add("TextInput").Set("contentType", "IntegerNumber");

    HandlerButton(root, "Board/Buttons/Setting", "OpenSetting");
    HandlerButton(root, "Board/Buttons/Ok", "OnOk");
    HandlerButton(root, "Board/Buttons/AllClear", "OnAllClear");
    HandlerButton(root, "Board/Buttons/Attack", "OnAttack");
    HandlerButton(root, "Board/Buttons/Skill", "OnSkill");
    HandlerButton(root, "Board/Buttons/Spell", "OnSpell");

    // The card flights, as on the battle screen.
    AddCardFlightTemplates(root, "Board/Templates/");

    // Each reference repeats a path built above; renaming a node means renaming it here too.
    root.Child(kBoard)
        .Add(UIBattleTest::kTypeName)
        .Ref("P1Arm", "Board/P1Arm", "HAND_UI")
        .Ref("P2Arm", "Board/P2Arm", "HAND_UI")
        .Ref("audioTogle", "Board/SettingsPanel/audioTogle", "Toggle")
        .Ref("audioSlider", "Board/SettingsPanel/audioSlider", "Slider")
        .Ref("soundToggle", "Board/SettingsPanel/soundToggle", "Toggle")
        .Ref("soundSlider", "Board/SettingsPanel/soundSlider", "Slider")
        .Ref("SettingsPanel", "Board/SettingsPanel")
        .Ref("GlobalEffectPos", "Board/GlobalEffectPos", "Transform")
        .Ref("CenterTipPos", "Board/CenterTipPos", "Transform")
        .Ref("spellID", "Board/Inputs/SpellID", "TextInput")
        .Raw("skeletonID", std::move(inputs))
        .Set("LocalPlayerIndex", 0)
        .Ref("AbilityCreatedCardFx", "Board/Templates/AbilityCreatedCardFx")
        .Ref("AbilityReturnCardFx", "Board/Templates/AbilityReturnCardFx")
        .Ref("IllusionVanishFx", "Board/Templates/IllusionVanishFx")
        .Ref("CloneCardFx", "Board/Templates/CloneCardFx")
        .Raw("ArmAnimator", engine::Json::array({{{"ref", "Board/P1Arm"}, {"component", "Animator"}},
                                                 {{"ref", "Board/P2Arm"}, {"component", "Animator"}}}));
    return b;
}

engine::Json BattleTestSceneDocument() {
    const engine::TemplateBuilder scene = BattleTestSceneTemplate();
    // Only the "root" part of the template's document goes into the scene, as the single entry of
    // "roots".
    return {{"format", "engine-scene"}, {"version", 1}, {"roots", engine::Json::array({scene.Document().at("root")})}};
}

// The indent of 1 is part of the result: the shipped file is compared with this text character by
// character.
std::string BattleTestSceneText() { return BattleTestSceneDocument().dump(1); }

void RegisterEffectsSceneTypes() {
    SCREEN_TYPE(BattleTest);
    // Events carry handler names as text, so a handler bound above has to be listed here.
    SCREEN_TYPE(UIBattleTest)
        SCREEN_METHODS(UIBattleTest, OpenSetting, audioSwich, SoundSwich, OnOk, OnAllClear, OnAttack, OnSkill, OnSpell,
            InitSkeletonUnit);
}

}  // namespace battle_view
