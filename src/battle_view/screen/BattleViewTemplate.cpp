/*
 * Builds, in code, the template of the battle screen and the state document for the unit animators
 * in its cells. Nodes are created by path and given components, and then the controller components
 * get references to them by paths from the root. A reference therefore depends on the same path,
 * and the same component type, being added elsewhere in the builder. Two small functions return
 * the documents as text. Nothing is kept between calls, so each call builds its document anew.
 */
#include "battle_view/screen/BattleViewTemplate.h"

#include <cstddef>
#include <string>
#include <utility>

#include "battle_view/board/AbiIconZone.h"
#include "engine/assets/DataFile.h"

namespace battle_view {

namespace {

using engine::TemplateBuilder;

// One cell: its zone highlight and blink on the cell object, the landing point with the unit sprite, its
// animator and the twinkle sparkle, the two numbers, the hover icon, the frozen ground, the keyword icons
// and the holder of support card marks. `path` is the cell's path from the root.
void Cell(TemplateBuilder::NodeRef cell, const std::string& path) {
    cell.Add("SpriteRenderer");
    cell.Add("SpriteColorBlink");
    cell.Add("BoxCollider2D");
    // Asking for the same child again gives the same node, so the sprite and the animator below
    // sit on one object. A path with slashes also creates the nodes on the way.
    cell.Child("landpoint").Add("SpriteRenderer");
    cell.Child("landpoint").Add("Animator").Asset("controller", "asset", kCellLandingStates);
    cell.Child("landpoint/Twinkle").Add("SkeletonView");
    cell.Child("HPUI/HPtext").Add("Text");
    cell.Child("ATKUI/ATKtext").Add("Text");
    cell.Child("UseCardHoverIcon").Add("SpriteRenderer");
    cell.Child("GroundChange").Add("SpriteRenderer");
    cell.Child("DeployedAuxCardArea").Add("VerticalLayout");
    TemplateBuilder::NodeRef iconsNode = cell.Child("AbilityIcons");
    TemplateBuilder::ComponentRef icons = iconsNode.Add("AbiIconZone");
    // The icon nodes come from the keyword table, so a keyword added there gets its node and both
    // references here without further work.
    for (const AbiIconZone::Keyword& k : AbiIconZone::Keywords()) {
        iconsNode.Child(k.iconName).Add("Animator");
        // Two fields point to one node: the icon field to the object, the gain field to the
        // Animator on it.
        icons.Ref(k.iconName, path + "/AbilityIcons/" + k.iconName)
            .Ref(k.gainName, path + "/AbilityIcons/" + k.iconName, "Animator");
    }
    // With two arguments a field refers to the object itself, with three to a component on it,
    // which must have been added above.
    cell.Add("BattleCell")
        .Ref("landpoint", path + "/landpoint")
        .Ref("cellZone", path, "SpriteRenderer")
        .Ref("HPUI", path + "/HPUI")
        .Ref("HPtext", path + "/HPUI/HPtext", "Text")
        .Ref("ATKUI", path + "/ATKUI")
        .Ref("ATKtext", path + "/ATKUI/ATKtext", "Text")
        .Ref("UseCardHoverIcon", path + "/UseCardHoverIcon", "SpriteRenderer")
        .Ref("GroundChange", path + "/GroundChange", "SpriteRenderer")
        .Ref("AbilityIcons", path + "/AbilityIcons", "AbiIconZone")
        .Ref("TwinkleEffect", path + "/landpoint/Twinkle", "SkeletonView")
        .Ref("DeployedAuxCardArea", path + "/DeployedAuxCardArea", "VerticalLayout");
}

// One side of the board: nine cells in layout order.
void Side(TemplateBuilder::NodeRef parent, const std::string& name, bool leftHand) {
    // The name is itself a path such as "Board/P1Arm". It creates the side below the parent and
    // also starts each reference, so the parent has to be the root.
    TemplateBuilder::NodeRef side = parent.Child(name);
    engine::Json cells = engine::Json::array();
    // The array order is the cell order: index 4 refers to "Board/P1Arm/Cell4". Changing the loop
    // or the names changes which cell an index means.
    for (std::size_t k = 0; k < 9; ++k) {
        const std::string cell = "Cell" + std::to_string(k);
        // The node is reached from its side, but the path handed on starts at the root, since the
        // cell uses it for references.
        Cell(side.Child(cell), name + "/" + cell);
        // References resolve from the template's root.
        cells.push_back({{"ref", name + "/" + cell}, {"component", "BattleCell"}});
    }
    side.Child("King").Add("SpriteRenderer");
    // These nodes carry no component of their own; they are just places, referred to by object or
    // by Transform.
    side.Child("KingPos");
    side.Child("ClashFxPos");
    side.Child("StrikeFxPos");
    engine::Json rows = engine::Json::array();
    // Three anchors, RowFx0 to RowFx2, stored by row index.
    for (int row = 0; row < 3; ++row) {
        const std::string anchor = "RowFx" + std::to_string(row);
        side.Child(anchor);
        rows.push_back({{"ref", name + "/" + anchor}, {"component", "Transform"}});
    }
    side.Child("Hp").Add("Animator");
    // Both rock falls start inactive, so their particles do not show until something switches them
    // on.
    side.Child("BigRockFall").Active(false).Add("Particles");
    side.Child("SmallRockFall").Active(false).Add("Particles");
    // Set writes a plain value, Ref a single reference, and Raw takes JSON that is already built,
    // here the two arrays of references.
    side.Add("HAND_UI")
        .Raw("CELLS", std::move(cells))
        .Set("LeftHand", leftHand)
        .Ref("KingPos", name + "/KingPos", "Transform")
        .Ref("KingUi", name + "/King", "SpriteRenderer")
        .Ref("ClashFxPos", name + "/ClashFxPos")
        .Ref("StrikeFxPos", name + "/StrikeFxPos", "Transform")
        .Raw("RowFxPositions", std::move(rows))
        .Ref("HpAnimator", name + "/Hp", "Animator")
        .Ref("BigRockFall", name + "/BigRockFall", "Particles")
        .Ref("SmallRockFall", name + "/SmallRockFall", "Particles");
}

}  // namespace

// Puts the nodes together group by group and wires them to the screen's controller at the end.
// Renaming a node means changing its path in that wiring too.
engine::TemplateBuilder BattleViewTemplate() {
    TemplateBuilder b(kBattleViewPath);
    TemplateBuilder::NodeRef root = b.Root("BattleView");
    root.Add("Canvas").Set("renderMode", "ScreenCamera");

    // The background covers the screen.
    root.Child("BG").Add("SpriteRenderer");
    root.Child("BG").Add("BattleBGSC");
    // Both arms have the same structure; they differ in their path and in the LeftHand flag.
    Side(root, "Board/P1Arm", true);
    Side(root, "Board/P2Arm", false);

    // Objects shown and hidden by the controller.
    for (const char* name :
         {"WaitMask", "EndTurnButton", "ReadyHint", "OpponentThinkingHint", "SettlementWait", "LoadingUI",
          "VictoryScreen/Image/battle_win", "DefeatScreen/Node/battle_lose", "PVEHides/Rank", "PVEHides/Flag"}) {
        // The long paths also create their parents, which is how VictoryScreen and DefeatScreen
        // come to exist for the references further down.
        root.Child(name);
    }
    // Labels.
    for (const char* name : {"P1BloodBar", "P2BloodBar", "ManaNum", "EnManaNum", "m_ChangeCardPanel/enemyChanging"}) {
        // The last name lies inside the card change panel and so creates the panel too. The round
        // start hides that label's parent, which is the panel itself.
        root.Child(name).Add("Text");
    }
    // Buttons.
    for (const char* name : {"ManeButton", "GoDeckBtn", "GoPackShopBtn", "GoVideoBtn", "SettingsPanel", "chatBtn"}) {
        root.Child(name).Add("Button");
    }
    // The card change panel: its confirm button with a label, the prompt and three slots.
    TemplateBuilder::NodeRef change = root.Child("m_ChangeCardPanel").Active(false);
    change.Child("changeCardRoot/changeBtn").Add("Button");
    change.Child("changeCardRoot/changeBtn/text").Add("Text");
    change.Child("changeCardRoot/headPanel/changeTime").Add("Text");
    // Each slot has a place for its card and a mark beside it, at paths such as
    // "changeCardRoot/cardPanel/Slot0/CardTran" below the panel.
    for (int slot = 0; slot < 3; ++slot) {
        const std::string path = "changeCardRoot/cardPanel/Slot" + std::to_string(slot);
        change.Child(path + "/CardTran");
        change.Child(path + "/noSelectImage");
    }
    // The chat area; its button sits beside it.
    TemplateBuilder::NodeRef chat = root.Child("m_chatPanel");
    // Empty holders without a component; anything shown in them has to be added later.
    chat.Child("selfChatMsg");
    chat.Child("targetChatMsg");
    chat.Child("chatNode");
    // The audio settings.
    for (const char* name : {"Settings/audioTogle", "Settings/soundToggle", "Settings/speechToggle"}) {
        // The audio controls lie below "Settings", a different node from the SettingsPanel button
        // above.
        root.Child(name).Add("Toggle");
    }
    for (const char* name : {"Settings/audioSlider", "Settings/soundSlider", "Settings/speechSlider"}) {
        root.Child(name).Add("Slider");
    }
    for (const char* name : {"HandCardsZone", "LeftVornTran", "RightVornTran", "GuideTran", "AnnouncementPos"}) {
        // Bare positions that the controller refers to as Transforms. Copies of the waiting tip,
        // for example, take their place from AnnouncementPos.
        root.Child(name);
    }
    // The avatar's numbers and the cells' floating text: inactive originals whose copies remove themselves.
    for (const char* name : {"Templates/PcDamTemplate", "Templates/PcHealTemplate", "Templates/TextPopTemplate"}) {
        TemplateBuilder::NodeRef number = root.Child(name).Active(false);
        // A lifetime of one without looping is what ends a copy, so whoever makes one need not
        // remove it.
        number.Add("EffectScript").Set("LifeTime", 1.0f).Set("IsLoop", false);
        number.Child("Text").Add("Text");
    }

    TemplateBuilder::ComponentRef sys = root.Add("BattleUI_Sys");
    // The first argument is the controller's field, the second the node's path. The two often look
    // alike but differ for nested nodes: m_enemyChangeCarding points to
    // "m_ChangeCardPanel/enemyChanging".
    sys.Ref("P1Arm", "Board/P1Arm", "HAND_UI")
        .Ref("P2Arm", "Board/P2Arm", "HAND_UI")
        .Ref("HandCardsZone", "HandCardsZone", "Transform")
        .Ref("P1BloodBar", "P1BloodBar", "Text")
        .Ref("P2BloodBar", "P2BloodBar", "Text")
        .Ref("LeftVornTran", "LeftVornTran", "Transform")
        .Ref("RightVornTran", "RightVornTran", "Transform")
        .Raw("PVEHides", engine::Json::array({{{"ref", "PVEHides/Rank"}}, {{"ref", "PVEHides/Flag"}}}))
        .Ref("ManaNum", "ManaNum", "Text")
        .Ref("EnManaNum", "EnManaNum", "Text")
        .Ref("ManeButton", "ManeButton", "Button")
        .Ref("EndTurnButton", "EndTurnButton")
        .Ref("ReadyHint", "ReadyHint")
        .Ref("WaitMask", "WaitMask")
        .Ref("OpponentThinkingHint", "OpponentThinkingHint")
        .Ref("SettlementWait", "SettlementWait")
        .Ref("m_ChangeCardPanel", "m_ChangeCardPanel")
        .Ref("m_enemyChangeCarding", "m_ChangeCardPanel/enemyChanging", "Text")
        .Ref("VictoryScreen", "VictoryScreen")
        .Ref("DefeatScreen", "DefeatScreen")
        .Ref("GoDeckBtn", "GoDeckBtn", "Button")
        .Ref("GoPackShopBtn", "GoPackShopBtn", "Button")
        .Ref("GoVideoBtn", "GoVideoBtn", "Button")
        .Ref("m_chatPanel", "m_chatPanel")
        .Ref("SettingsPanel", "SettingsPanel", "Button")
        .Ref("audioTogle", "Settings/audioTogle", "Toggle")
        .Ref("audioSlider", "Settings/audioSlider", "Slider")
        .Ref("soundToggle", "Settings/soundToggle", "Toggle")
        .Ref("soundSlider", "Settings/soundSlider", "Slider")
        .Ref("speechToggle", "Settings/speechToggle", "Toggle")
        .Ref("speechSlider", "Settings/speechSlider", "Slider")
        .Ref("GuideTran", "GuideTran", "Transform")
        .Ref("LoadingUI", "LoadingUI")
        .Ref("PcDamTemplate", "Templates/PcDamTemplate")
        .Ref("PcHealTemplate", "Templates/PcHealTemplate")
        .Ref("AnnouncementPos", "AnnouncementPos", "Transform")
        .Ref("TextPopTemplate", "Templates/TextPopTemplate");
    return b;
}

// The indent of one keeps the text readable, with each entry on a line of its own.
std::string BattleViewText() { return BattleViewTemplate().Document().dump(1); }

// Three layers play side by side on one animator: the unit's appearance, its motions and the
// preview highlight. A motion can so run without disturbing the other two.
engine::Json CellLandingStatesDocument() {
    // The motion triggers of the unit's actions.
    static const char* const kMotions[] = {"摇晃",     "ATK",  "缓缓浮空", "投掷", "颤抖",     "跳跃",
                                           "向前跳跃", "后仰", "放大",     "前倾", "上下震动", "蛇步"};
    engine::Json parameters = engine::Json::array();
    // One trigger for the highlight, twelve for the motions and one bool make 14 parameters,
    // shared by the layers.
    parameters.push_back({{"name", "HighL"}, {"kind", "trigger"}});
    for (const char* motion : kMotions) parameters.push_back({{"name", motion}, {"kind", "trigger"}});
    parameters.push_back({{"name", "Blink"}, {"kind", "bool"}});

    // Gives each named state the same length of 0.5 and no loop entry.
    const auto states = [](std::initializer_list<const char*> names) {
        engine::Json list = engine::Json::array();
        for (const char* name : names) list.push_back({{"name", name}, {"length", 0.5}});
        return list;
    };
    // Idle is the one looping state and the layer's default, so the unit returns to it between
    // motions.
    engine::Json motions = engine::Json::array({{{"name", "Idle"}, {"length", 1.0}, {"loop", true}}});
    engine::Json motionTransitions = engine::Json::array();
    // One list feeds the triggers, the states and the transitions, so a motion's name is the same
    // in all three. A name added to the list needs no other change here.
    for (const char* motion : kMotions) {
        motions.push_back({{"name", motion}, {"length", 0.5}});
        // A motion can start from any state, so a new trigger may cut off the motion that is
        // running.
        motionTransitions.push_back({{"from", "any"},
                                     {"to", motion},
                                     {"conditions", engine::Json::array({{{"param", motion}, {"op", "trigger"}}})}});
        // The way back has no condition, just an exit time, so a motion ends without a further
        // trigger.
        motionTransitions.push_back(
            {{"from", motion}, {"to", "Idle"}, {"conditions", engine::Json::array()}, {"exitTime", 1.0}});
    }
    engine::Json layers = engine::Json::array();
    // This layer has no transitions, so no parameter moves it: a caller has to ask for one of its
    // states by name.
    layers.push_back({{"name", "Unit"},
                      {"default", "UnitDisp"},
                      {"states", states({"UnitDisp", "In", "hide", "UnitDead"})},
                      {"transitions", engine::Json::array()}});
    layers.push_back(
        {{"name", "Motion"}, {"default", "Idle"}, {"states", motions}, {"transitions", motionTransitions}});
    // The HighL trigger enters HighLight, which falls back to UnitHighLightOff by exit time. No
    // transition leads to "bushu" or "cancel", so those are played by name as well.
    layers.push_back(
        {{"name", "Preview"},
         {"default", "UnitHighLightOff"},
         {"states", states({"UnitHighLightOff", "bushu", "cancel", "HighLight"})},
         {"transitions",
          engine::Json::array({{{"from", "any"},
                                {"to", "HighLight"},
                                {"conditions", engine::Json::array({{{"param", "HighL"}, {"op", "trigger"}}})}},
                               {{"from", "HighLight"},
                                {"to", "UnitHighLightOff"},
                                {"conditions", engine::Json::array()},
                                {"exitTime", 1.0}}})}});
    // The parameter names used in the conditions above must appear in this list; both are built
    // from the same strings.
    return {{"format", "engine-states"}, {"version", 1}, {"parameters", parameters}, {"layers", layers}};
}

// Uses the same indent as the screen's text, so both documents read alike.
std::string CellLandingStatesText() { return CellLandingStatesDocument().dump(1); }

}  // namespace battle_view
