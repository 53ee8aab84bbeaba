#include "battle_view/BattleViewSetup.h"

#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "assets/AssetsSetup.h"
#include "assets/effects/VisualScripts.h"
#include "battle_view/board/AbiIconZone.h"
#include "battle_view/board/BattleBGSC.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "battle_view/screen/BattleViewTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace battle_view {

void RegisterTypes() {
    using engine::TemplateTypes;
    auto& types = engine::TypeRegistry::Current();
    // The cells' landing points run this state machine; a resources folder that ships it wins.
    auto& catalog = engine::AssetCatalog::Current();
    if (!catalog.Exists(kCellLandingStates, engine::StateMachineAsset::kKind)) {
        catalog.Register(kCellLandingStates,
                         engine::StateMachineAsset::FromJson(CellLandingStatesDocument(), kCellLandingStates));
    }
    if (types.Find<BattleUI_Sys>()) return;
    // The cells carry the asset layer's blink, sprites, animators and colliders.
    if (!types.Find<SpriteColorBlink>()) assets::RegisterTypes();
    if (!types.Find<engine::SpriteRenderer>()) engine::RegisterRenderTypes();
    // The view is made of the engine's UI components.
    if (!types.Find<engine::Button>()) engine::RegisterUiTypes();
    // Anchors are referred to by their transform.
    if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
    types.Register<AbiIconZone>(AbiIconZone::kTypeName);
    types.Register<BattleBGSC>(BattleBGSC::kTypeName);
    types.Register<BattleCell>(BattleCell::kTypeName);
    // The strike animation calls its events by name.
    types.Register<HAND_UI>(HAND_UI::kTypeName).Method("bang", &HAND_UI::bang).Method("whoo", &HAND_UI::whoo);
    types.Register<BattleUI_Sys>(BattleUI_Sys::kTypeName);

    TemplateTypes::Of<BattleCell>()
        .Field("playerindex", &BattleCell::playerindex)
        .Field("landpoint", &BattleCell::landpoint)
        .Field("cellZone", &BattleCell::cellZone)
        .Field("HPUI", &BattleCell::HPUI)
        .Field("HPtext", &BattleCell::HPtext)
        .Field("ATKUI", &BattleCell::ATKUI)
        .Field("ATKtext", &BattleCell::ATKtext)
        .Field("UseCardHoverIcon", &BattleCell::UseCardHoverIcon)
        .Field("GroundChange", &BattleCell::GroundChange)
        .Field("AbilityIcons", &BattleCell::AbilityIcons)
        .Field("TwinkleEffect", &BattleCell::TwinkleEffect)
        .Field("DeployedAuxCardArea", &BattleCell::DeployedAuxCardArea)
        .ChildPaths({BattleCell::kLandpointPath});
    {
        auto icons = TemplateTypes::Of<AbiIconZone>();
        for (const AbiIconZone::Keyword& k : AbiIconZone::Keywords()) {
            icons.Field(k.iconName, k.icon).Field(k.gainName, k.gain);
        }
    }
    TemplateTypes::Of<HAND_UI>()
        .Field("CELLS", &HAND_UI::CELLS)
        .Field("LeftHand", &HAND_UI::LeftHand)
        .Field("KingPos", &HAND_UI::KingPos)
        .Field("KingUi", &HAND_UI::KingUi)
        .Field("ClashFxPos", &HAND_UI::ClashFxPos)
        .Field("StrikeFxPos", &HAND_UI::StrikeFxPos)
        .Field("RowFxPositions", &HAND_UI::RowFxPositions)
        .Field("HpAnimator", &HAND_UI::HpAnimator)
        .Field("BigRockFall", &HAND_UI::BigRockFall)
        .Field("SmallRockFall", &HAND_UI::SmallRockFall);
    TemplateTypes::Of<BattleUI_Sys>()
        .Field("P1Arm", &BattleUI_Sys::P1Arm)
        .Field("P2Arm", &BattleUI_Sys::P2Arm)
        .Field("HandCardsZone", &BattleUI_Sys::HandCardsZone)
        .Field("P1BloodBar", &BattleUI_Sys::P1BloodBar)
        .Field("P2BloodBar", &BattleUI_Sys::P2BloodBar)
        .Field("LeftVornTran", &BattleUI_Sys::LeftVornTran)
        .Field("RightVornTran", &BattleUI_Sys::RightVornTran)
        .Field("PVEHides", &BattleUI_Sys::PVEHides)
        .Field("ManaNum", &BattleUI_Sys::ManaNum)
        .Field("EnManaNum", &BattleUI_Sys::EnManaNum)
        .Field("ManeButton", &BattleUI_Sys::ManeButton)
        .Field("EndTurnButton", &BattleUI_Sys::EndTurnButton)
        .Field("ReadyHint", &BattleUI_Sys::ReadyHint)
        .Field("WaitMask", &BattleUI_Sys::WaitMask)
        .Field("OpponentThinkingHint", &BattleUI_Sys::OpponentThinkingHint)
        .Field("SettlementWait", &BattleUI_Sys::SettlementWait)
        .Field("m_ChangeCardPanel", &BattleUI_Sys::m_ChangeCardPanel)
        .Field("m_enemyChangeCarding", &BattleUI_Sys::m_enemyChangeCarding)
        .Field("VictoryScreen", &BattleUI_Sys::VictoryScreen)
        .Field("DefeatScreen", &BattleUI_Sys::DefeatScreen)
        .Field("GoDeckBtn", &BattleUI_Sys::GoDeckBtn)
        .Field("GoPackShopBtn", &BattleUI_Sys::GoPackShopBtn)
        .Field("GoVideoBtn", &BattleUI_Sys::GoVideoBtn)
        .Field("OwnTriggerEffectInfoArea", &BattleUI_Sys::OwnTriggerEffectInfoArea)
        .Field("EnemyTriggerEffectInfoArea", &BattleUI_Sys::EnemyTriggerEffectInfoArea)
        .Field("m_chatPanel", &BattleUI_Sys::m_chatPanel)
        .Field("SettingsPanel", &BattleUI_Sys::SettingsPanel)
        .Field("audioTogle", &BattleUI_Sys::audioTogle)
        .Field("audioSlider", &BattleUI_Sys::audioSlider)
        .Field("soundToggle", &BattleUI_Sys::soundToggle)
        .Field("soundSlider", &BattleUI_Sys::soundSlider)
        .Field("speechToggle", &BattleUI_Sys::speechToggle)
        .Field("speechSlider", &BattleUI_Sys::speechSlider)
        .Field("TipInterval", static_cast<float BattleUI_Sys::*>(&BattleUI_Sys::TipInterval))
        .Field("GuideTran", &BattleUI_Sys::GuideTran)
        .Field("TutorialTime", &BattleUI_Sys::TutorialTime)
        .Field("Cam", &BattleUI_Sys::Cam)
        .Field("BattleCanvasRect", &BattleUI_Sys::BattleCanvasRect)
        .Field("LoadingUI", &BattleUI_Sys::LoadingUI)
        .Field("PcDamTemplate", &BattleUI_Sys::PcDamTemplate)
        .Field("PcHealTemplate", &BattleUI_Sys::PcHealTemplate)
        .Field("AnnouncementPos", &BattleUI_Sys::AnnouncementPos)
        .Field("TextPopTemplate", &BattleUI_Sys::TextPopTemplate)
        .ChildPaths({std::string("m_ChangeCardPanel/") + BattleUI_Sys::kChangeButtonPath,
                     std::string("m_ChangeCardPanel/") + BattleUI_Sys::kChangeTimePath,
                     std::string("m_ChangeCardPanel/") + BattleUI_Sys::kCardPanelPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kSelfChatPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kTargetChatPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kChatNodePath});
}

}  // namespace battle_view

void InstallBattleView() {
    battle_view::RegisterTypes();
    // The lobby's battle view path names a stand-in (the app's own tests open the lobby without this
    // layer); with the battle screen installed it resolves to the shipped battle view.
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    if (auto view = catalog.Load<engine::Template>(battle_view::kBattleViewPath)) {
        catalog.Register(battle_view::kLobbyBattleScenePath, view);
    }
    GameCenter::RegisterBattleFactory([] { return std::make_unique<BattleSessionSystem>(); });
}
