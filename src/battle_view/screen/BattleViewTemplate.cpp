#include "battle_view/screen/BattleViewTemplate.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/assets/DataFile.h"

namespace battle_view {

namespace {

using engine::TemplateBuilder;

// One side of the board: nine cells in layout order.
void Side(TemplateBuilder::NodeRef parent, const std::string& name, bool leftHand) {
    TemplateBuilder::NodeRef side = parent.Child(name);
    engine::Json cells = engine::Json::array();
    for (std::size_t k = 0; k < 9; ++k) {
        const std::string cell = "Cell" + std::to_string(k);
        side.Child(cell).Add("BattleCell");
        // References resolve from the template's root.
        cells.push_back({{"ref", name + "/" + cell}, {"component", "BattleCell"}});
    }
    side.Add("HAND_UI").Raw("CELLS", std::move(cells)).Set("LeftHand", leftHand);
}

}  // namespace

engine::TemplateBuilder BattleViewTemplate() {
    TemplateBuilder b(kBattleViewPath);
    TemplateBuilder::NodeRef root = b.Root("BattleView");
    root.Add("Canvas").Set("renderMode", "ScreenCamera");

    Side(root, "Board/P1Arm", true);
    Side(root, "Board/P2Arm", false);

    // Objects shown and hidden by the controller.
    for (const char* name : {"WaitMask", "EndTurnButton", "ReadyHint", "OpponentThinkingHint", "SettlementWait",
                             "LoadingUI", "VictoryScreen/Image/battle_win", "DefeatScreen/Node/battle_lose",
                             "PVEHides/Rank", "PVEHides/Flag"}) {
        root.Child(name);
    }
    // Labels.
    for (const char* name : {"P1BloodBar", "P2BloodBar", "ManaNum", "EnManaNum", "m_ChangeCardPanel/enemyChanging"}) {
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
    for (int slot = 0; slot < 3; ++slot) {
        const std::string path = "changeCardRoot/cardPanel/Slot" + std::to_string(slot);
        change.Child(path + "/CardTran");
        change.Child(path + "/noSelectImage");
    }
    // The chat area; its button sits beside it.
    TemplateBuilder::NodeRef chat = root.Child("m_chatPanel");
    chat.Child("selfChatMsg");
    chat.Child("targetChatMsg");
    chat.Child("chatNode");
    // The audio settings.
    for (const char* name : {"Settings/audioTogle", "Settings/soundToggle", "Settings/speechToggle"}) {
        root.Child(name).Add("Toggle");
    }
    for (const char* name : {"Settings/audioSlider", "Settings/soundSlider", "Settings/speechSlider"}) {
        root.Child(name).Add("Slider");
    }
    for (const char* name : {"HandCardsZone", "LeftVornTran", "RightVornTran", "GuideTran"}) root.Child(name);

    TemplateBuilder::ComponentRef sys = root.Add("BattleUI_Sys");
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
        .Ref("LoadingUI", "LoadingUI");
    return b;
}

std::string BattleViewText() { return BattleViewTemplate().Document().dump(1); }

}  // namespace battle_view
