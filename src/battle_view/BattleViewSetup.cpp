#include "battle_view/BattleViewSetup.h"

#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "assets/AssetsTypes.h"
#include "assets/effects/VisualScripts.h"
#include "battle_view/board/AbiIconZone.h"
#include "battle_view/board/BattleBGSC.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplaySetup.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "battle_view/screen/BattleLoading.h"
#include "battle_view/screen/BattleOpeningTemplate.h"
#include "battle_view/screen/BattleRoundEffect.h"
#include "battle_view/screen/BattleVSEffect.h"
#include "battle_view/screen/BattleViewTemplate.h"
#include "battle_view/screen/UIBattleChatForm.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/assets/SkeletonData.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "battle_view/decor/Bezier.h"
#include "battle_view/effects_scene/BattleTestScene.h"
#include "battle_view/decor/CloudMaker.h"
#include "battle_view/decor/ColorAnim.h"
#include "battle_view/decor/LightingLine.h"
#include "engine/animation/LineView.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "battle_view/hand/manafly.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "battle_view/hooks/EventUIItemCtrl.h"
#include "engine/render/Shader.h"
#include "ui/UiSetup.h"
#include "ui/widgets/TextCircle.h"

namespace battle_view {

namespace {
void RegisterViewTypes();

// The loading splash, the banners, the versus intro and the chat form, with their template fields.
void RegisterOpeningTypes() {
    using engine::TemplateTypes;
    auto& types = engine::TypeRegistry::Current();
    types.Register<BattleLoading>(std::string(BattleLoading::kTypeName));
    types.Register<BattleRoundEffect>(std::string(BattleRoundEffect::kTypeName));
    types.Register<BattleVSEffect>(std::string(BattleVSEffect::kTypeName));
    types.Register<UIBattleChatForm>(std::string(UIBattleChatForm::kTypeName));
    TemplateTypes::Of<BattleLoading>().Field("Loading", &BattleLoading::Loading).Field("LoadingText", &BattleLoading::LoadingText);
    TemplateTypes::Of<BattleRoundEffect>()
        .Field("RoundRoot", &BattleRoundEffect::RoundRoot)
        .Field("RoundImage", &BattleRoundEffect::RoundImage)
        .Field("RoundNum", &BattleRoundEffect::RoundNum)
        .Field("RoundAnimation", &BattleRoundEffect::RoundAnimation)
        .Field("BattleRoot", &BattleRoundEffect::BattleRoot)
        .Field("BattleImage", &BattleRoundEffect::BattleImage)
        .Field("BattleAnimation", &BattleRoundEffect::BattleAnimation);
    TemplateTypes::Of<BattleVSEffect>()
        .Field("L_RoleInfo", &BattleVSEffect::L_RoleInfo)
        .Field("R_RoleInfo", &BattleVSEffect::R_RoleInfo)
        .Field("VS_Object", &BattleVSEffect::VS_Object)
        .Field("ManeObjce", &BattleVSEffect::ManeObjce)
        .Field("FogObjce", &BattleVSEffect::FogObjce)
        .Field("BookObjce", &BattleVSEffect::BookObjce)
        .Field("HandCardRoot", &BattleVSEffect::HandCardRoot)
        .Field("L_HandCard", &BattleVSEffect::L_HandCard)
        .Field("R_HandCard", &BattleVSEffect::R_HandCard)
        .Field("StartBattleBut", &BattleVSEffect::StartBattleBut)
        .Field("ExchangeCard", &BattleVSEffect::ExchangeCard)
        .Field("RoleBack", &BattleVSEffect::RoleBack)
        .Field("VSBack", &BattleVSEffect::VSBack)
        .Field("SettingObj", &BattleVSEffect::SettingObj)
        .Field("ChatObj", &BattleVSEffect::ChatObj)
        .Field("L_Mana", &BattleVSEffect::L_Mana)
        .Field("R_Mana", &BattleVSEffect::R_Mana);
    TemplateTypes::Of<UIBattleChatForm>()
        .Field("m_expressionScrollView", &UIBattleChatForm::m_expressionScrollView)
        .Field("m_textScrollView", &UIBattleChatForm::m_textScrollView)
        .Field("m_textItem", &UIBattleChatForm::m_textItem);
}
}

void RegisterTypes() {
    using engine::TemplateTypes;
    auto& types = engine::TypeRegistry::Current();
    // The cells' landing points run this state machine; a resources folder that ships it wins.
    auto& catalog = engine::AssetCatalog::Current();
    if (!catalog.Exists(kCellLandingStates, engine::StateMachineAsset::kKind)) {
        catalog.Register(kCellLandingStates,
                         engine::StateMachineAsset::FromJson(CellLandingStatesDocument(), kCellLandingStates));
    }
    // So do the sides' strikes.
    if (!catalog.Exists(kStrikeArmStates, engine::StateMachineAsset::kKind)) {
        catalog.Register(kStrikeArmStates, engine::StateMachineAsset::FromJson(StrikeArmStatesDocument(), kStrikeArmStates));
    }
    if (!engine::StaticResets::IsRegistered("battle_view")) {
        engine::StaticResets::Register("battle_view", &BattleUI_HandCard::ResetStatics);
    }
    if (!types.Find<BattleUI_Sys>()) RegisterViewTypes();
    // The mana orb's skeleton; a resources folder that ships it wins.
    if (!catalog.Exists(kManaOrbSkeleton, engine::SkeletonData::kKind)) {
        catalog.Register(kManaOrbSkeleton, engine::SkeletonData::FromJson(ManaOrbSkeletonDocument(), kManaOrbSkeleton));
    }
    // The banners' and the versus logo's skeletons and the chat form; a resources folder that ships them wins.
    if (!catalog.Exists(kBannerSkeleton, engine::SkeletonData::kKind)) {
        catalog.Register(kBannerSkeleton, engine::SkeletonData::FromJson(BannerSkeletonDocument(), kBannerSkeleton));
    }
    if (!catalog.Exists(kVersusLogoSkeleton, engine::SkeletonData::kKind)) {
        catalog.Register(kVersusLogoSkeleton,
                         engine::SkeletonData::FromJson(VersusLogoSkeletonDocument(), kVersusLogoSkeleton));
    }
    if (!catalog.Exists(kBattleChatFormPath, engine::Template::kKind)) {
        catalog.Register(kBattleChatFormPath, BattleChatFormTemplate().Build());
    }
    if (!catalog.Exists(kBattleEndSkeleton, engine::SkeletonData::kKind)) {
        catalog.Register(kBattleEndSkeleton,
                         engine::SkeletonData::FromJson(BattleEndSkeletonDocument(), kBattleEndSkeleton));
    }
    // The strike button's fuse and explosion; a resources folder that ships them wins.
    for (const auto& [path, document] : {std::pair{kFuseSkeleton, FuseSkeletonDocument()},
                                         std::pair{kFuseBoomSkeleton, FuseBoomSkeletonDocument()}}) {
        if (!catalog.Exists(path, engine::SkeletonData::kKind)) {
            catalog.Register(path, engine::SkeletonData::FromJson(document, path));
        }
    }
    // The blink's two unit shaders; a resources folder that ships them wins.
    for (const char* shader : {kUnitNormalShader, kUnitOutlineShader}) {
        if (!catalog.Exists(shader, engine::Shader::kKind)) catalog.Register(shader, std::make_shared<engine::Shader>(shader));
    }
    for (const char* id : kSampleTargetFx) {
        const std::string path = std::string(kTargetFxFolder) + id;
        if (!catalog.Exists(path, engine::Template::kKind)) catalog.Register(path, TargetFxTemplate(id).Build());
    }
    if (!catalog.Exists(kExtraManaFxPath, engine::Template::kKind)) {
        catalog.Register(kExtraManaFxPath, ExtraManaFxTemplate().Build());
    }
    // The hand card views are copied from these (built once the types are known); a resources folder that
    // ships them wins.
    for (const bool opponent : {false, true}) {
        const char* path = opponent ? kOpponentHandCardPath : kOwnHandCardPath;
        if (!catalog.Exists(path, engine::Template::kKind)) catalog.Register(path, HandCardTemplate(opponent).Build());
    }
}

namespace {

void RegisterViewTypes() {
    using engine::TemplateTypes;
    auto& types = engine::TypeRegistry::Current();
    // The cells carry the asset layer's blink, sprites, animators and colliders.
    if (!types.Find<SpriteColorBlink>()) assets::RegisterTypes();
    if (!types.Find<engine::SpriteRenderer>()) engine::RegisterRenderTypes();
    // The view is made of the engine's UI components.
    if (!types.Find<engine::Button>()) engine::RegisterUiTypes();
    // The hand card's name bends along a circle; the waiting tip floats.
    if (!types.Find<TextCircle>()) RegisterUiFrameworkTypes();
    // Anchors are referred to by their transform.
    if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
    // The banner areas are referred to by their rect.
    if (!types.Find<engine::UiRect>()) types.Register<engine::UiRect>("UiRect");
    types.Register<AbiIconZone>(AbiIconZone::kTypeName);
    types.Register<BattleBGSC>(BattleBGSC::kTypeName);
    types.Register<BattleCell>(BattleCell::kTypeName);
    // The strike animation calls its events by name.
    types.Register<HAND_UI>(HAND_UI::kTypeName).Method("bang", &HAND_UI::bang).Method("whoo", &HAND_UI::whoo);
    types.Register<BattleUI_HandCard>(BattleUI_HandCard::kTypeName);
    types.Register<BattleUI_Sys>(BattleUI_Sys::kTypeName);
    RegisterOpeningTypes();
    types.Register<manafly>(manafly::kTypeName);
    types.Register<getcardefc>(getcardefc::kTypeName);
    types.Register<spellTip>(spellTip::kTypeName);
    types.Register<drainSp>(drainSp::kTypeName);
    types.Register<delayEn>(delayEn::kTypeName);
    // Decoration that scenes and templates carry, with the settings they give it.
    types.Register<Bezier>(Bezier::kTypeName);
    types.Register<CloudMaker>(CloudMaker::kTypeName);
    types.Register<ColorAnim>(ColorAnim::kTypeName);
    types.Register<LightingLine>(LightingLine::kTypeName);
    TemplateTypes::Of<Bezier>()
        .Field("points", &Bezier::points)
        .Field("point_tranList", &Bezier::point_tranList)
        .Field("pointCount", &Bezier::pointCount)
        .Field("lookTarget", &Bezier::lookTarget)
        .Field("ball", &Bezier::ball)
        .Field("time0", &Bezier::time0);
    TemplateTypes::Of<CloudMaker>()
        .Field("CloudObjs", &CloudMaker::CloudObjs)
        .Field("Speed", &CloudMaker::Speed)
        .Field("ZoneWidth", &CloudMaker::ZoneWidth)
        .Field("ZoneLength", &CloudMaker::ZoneLength)
        .Field("Ratio", &CloudMaker::Ratio);
    TemplateTypes::Of<ColorAnim>()
        .Field("GraphicTarget", &ColorAnim::GraphicTarget)
        .Field("edcolor", &ColorAnim::edcolor)
        .Field("STtime", &ColorAnim::STtime)
        .Field("dtime", &ColorAnim::dtime)
        .Field("justAlpha", &ColorAnim::justAlpha);
    TemplateTypes::Of<LightingLine>()
        .Field("ma", &LightingLine::ma)
        .Field("line", &LightingLine::line)
        .Field("stpos", &LightingLine::stpos)
        .Field("edpos", &LightingLine::edpos);
    types.Register<EventUIItemCtrl>(EventUIItemCtrl::kTypeName);
    RegisterReplayControlTypes();
    RegisterEffectsSceneTypes();
    TemplateTypes::Of<EventUIItemCtrl>()
        .Field("body", &EventUIItemCtrl::body)
        .Field("DescriptionArea", &EventUIItemCtrl::DescriptionArea)
        .Field("Icon", &EventUIItemCtrl::Icon)
        .Field("Twinkle", &EventUIItemCtrl::Twinkle)
        .Field("BurnCardHint", &EventUIItemCtrl::BurnCardHint)
        .Field("DiscardHint", &EventUIItemCtrl::DiscardHint)
        .Field("DeathHint", &EventUIItemCtrl::DeathHint)
        .Field("piv", &EventUIItemCtrl::piv)
        .Field("le", &EventUIItemCtrl::le);
    TemplateTypes::Of<manafly>()
        .Field("obj", &manafly::obj)
        .Field("manaball", &manafly::manaball)
        .Field("flycurv", &manafly::flycurv)
        .Field("flytime", &manafly::flytime);
    TemplateTypes::Of<getcardefc>()
        .Field("destime", &getcardefc::destime)
        .Field("fltdelay", &getcardefc::fltdelay)
        .Field("sp", &getcardefc::sp)
        .Field("sr", &getcardefc::sr);
    TemplateTypes::Of<spellTip>().Field("Icon", &spellTip::Icon);
    TemplateTypes::Of<drainSp>()
        .Field("target", &drainSp::target)
        .Field("parts", &drainSp::parts)
        .Field("Gav", &drainSp::Gav)
        .Field("randomForce", &drainSp::randomForce)
        .Field("upForce", &drainSp::upForce)
        .Field("arriveOpenGo", &drainSp::arriveOpenGo);
    TemplateTypes::Of<delayEn>().Field("dt", &delayEn::dt).Field("co", &delayEn::co);

    TemplateTypes::Of<BattleUI_HandCard>()
        .Field("pic", &BattleUI_HandCard::pic)
        .Field("Cost", &BattleUI_HandCard::Cost)
        .Field("CardName", &BattleUI_HandCard::CardName)
        .Field("boarder", &BattleUI_HandCard::boarder)
        .Field("RaceBg", &BattleUI_HandCard::RaceBg)
        .Field("et", &BattleUI_HandCard::et)
        .Field("Body", &BattleUI_HandCard::Body)
        .Field("le", &BattleUI_HandCard::le)
        .Field("DeployMarkTrigger", &BattleUI_HandCard::DeployMarkTrigger)
        .Field("CancelHint", &BattleUI_HandCard::CancelHint)
        .Field("UnitSprite", &BattleUI_HandCard::UnitSprite)
        .Field("DiscardAnim", &BattleUI_HandCard::DiscardAnim)
        .Field("ShowEffect", &BattleUI_HandCard::ShowEffect)
        .Field("DeployMarkUi", &BattleUI_HandCard::DeployMarkUi)
        .Field("DeployMarkIcon", &BattleUI_HandCard::DeployMarkIcon)
        .Field("CommonFrame", &BattleUI_HandCard::CommonFrame)
        .Field("RareFrame", &BattleUI_HandCard::RareFrame)
        .Field("EpicFrame", &BattleUI_HandCard::EpicFrame)
        .Field("LegendaryFrame", &BattleUI_HandCard::LegendaryFrame)
        .Field("CommonFrameEdge", &BattleUI_HandCard::CommonFrameEdge)
        .Field("RareFrameEdge", &BattleUI_HandCard::RareFrameEdge)
        .Field("EpicFrameEdge", &BattleUI_HandCard::EpicFrameEdge)
        .Field("LegendaryFrameEdge", &BattleUI_HandCard::LegendaryFrameEdge)
        .Field("bg", &BattleUI_HandCard::bg)
        .Field("UnitFrame", &BattleUI_HandCard::UnitFrame)
        .Field("MagicFrame", &BattleUI_HandCard::MagicFrame)
        .Field("ShowWhenInsighted", &BattleUI_HandCard::ShowWhenInsighted)
        .Field("twinkle", &BattleUI_HandCard::twinkle);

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
        .Field("backgroundImage", &BattleUI_Sys::backgroundImage)
        .Field("vornLeft", &BattleUI_Sys::vornLeft)
        .Field("vornRight", &BattleUI_Sys::vornRight)
        .Field("P1Name", &BattleUI_Sys::P1Name)
        .Field("P2Name", &BattleUI_Sys::P2Name)
        .Field("playerHead", &BattleUI_Sys::playerHead)
        .Field("opponentHead", &BattleUI_Sys::opponentHead)
        .Field("P1Flag", &BattleUI_Sys::P1Flag)
        .Field("P2Flag", &BattleUI_Sys::P2Flag)
        .Field("P1RANK", &BattleUI_Sys::P1RANK)
        .Field("P2RANK", &BattleUI_Sys::P2RANK)
        .Field("P1RankTier", &BattleUI_Sys::P1RankTier)
        .Field("P2RankTier", &BattleUI_Sys::P2RankTier)
        .Field("P1Stars", &BattleUI_Sys::P1Stars)
        .Field("P2Stars", &BattleUI_Sys::P2Stars)
        .Field("P1Race1", &BattleUI_Sys::P1Race1)
        .Field("P1Race2", &BattleUI_Sys::P1Race2)
        .Field("P2Race1", &BattleUI_Sys::P2Race1)
        .Field("P2Race2", &BattleUI_Sys::P2Race2)
        .Field("P1Race1TwinkleMark1", &BattleUI_Sys::P1Race1TwinkleMark1)
        .Field("P1Race1TwinkleMark2", &BattleUI_Sys::P1Race1TwinkleMark2)
        .Field("P2Race1TwinkleMark1", &BattleUI_Sys::P2Race1TwinkleMark1)
        .Field("P2Race1TwinkleMark2", &BattleUI_Sys::P2Race1TwinkleMark2)
        .Field("EndTurnButton1", &BattleUI_Sys::EndTurnButton1)
        .Field("Timer", &BattleUI_Sys::Timer)
        .Field("ManaNum", &BattleUI_Sys::ManaNum)
        .Field("EnManaNum", &BattleUI_Sys::EnManaNum)
        .Field("ManeButton", &BattleUI_Sys::ManeButton)
        .Field("EndTurnButton", &BattleUI_Sys::EndTurnButton)
        .Field("Boom", &BattleUI_Sys::Boom)
        .Field("BoomEffect", &BattleUI_Sys::BoomEffect)
        .Field("ReadyHint", &BattleUI_Sys::ReadyHint)
        .Field("WaitMask", &BattleUI_Sys::WaitMask)
        .Field("OpponentThinkingHint", &BattleUI_Sys::OpponentThinkingHint)
        .Field("SettlementWait", &BattleUI_Sys::SettlementWait)
        .Field("m_ChangeCardPanel", &BattleUI_Sys::m_ChangeCardPanel)
        .Field("m_enemyChangeCarding", &BattleUI_Sys::m_enemyChangeCarding)
        .Field("VictoryScreen", &BattleUI_Sys::VictoryScreen)
        .Field("VictoryScreenText", &BattleUI_Sys::VictoryScreenText)
        .Field("m_winSkeleton", &BattleUI_Sys::m_winSkeleton)
        .Field("m_failSkeleton", &BattleUI_Sys::m_failSkeleton)
        .Field("LoseHelp", &BattleUI_Sys::LoseHelp)
        .Field("AnnouncementTemplate", &BattleUI_Sys::AnnouncementTemplate)
        .Field("CenterTipTemplate", &BattleUI_Sys::CenterTipTemplate)
        .Field("SurButton", &BattleUI_Sys::SurButton)
        .Field("lvObj", &BattleUI_Sys::lvObj)
        .Field("lvText", &BattleUI_Sys::lvText)
        .Field("sliderText", &BattleUI_Sys::sliderText)
        .Field("lvSlider", &BattleUI_Sys::lvSlider)
        .Field("strengthText", &BattleUI_Sys::strengthText)
        .Field("strengthTween", &BattleUI_Sys::strengthTween)
        .Field("effectText", &BattleUI_Sys::effectText)
        .Field("effectTween", &BattleUI_Sys::effectTween)
        .Field("effectAlpha", &BattleUI_Sys::effectAlpha)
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
        .Field("Card_inHand", &BattleUI_Sys::Card_inHand)
        .Field("EnCard_inHand", &BattleUI_Sys::EnCard_inHand)
        .Field("EnHandCardsZone", &BattleUI_Sys::EnHandCardsZone)
        .Field("CardInfobox", &BattleUI_Sys::CardInfobox)
        .Field("BurnZone", &BattleUI_Sys::BurnZone)
        .Field("BurnHintAnimator", &BattleUI_Sys::BurnHintAnimator)
        .Field("BurnLoc", &BattleUI_Sys::BurnLoc)
        .Field("BurnCardHint", &BattleUI_Sys::BurnCardHint)
        .Field("BurnLimitHint", &BattleUI_Sys::BurnLimitHint)
        .Field("ManaAnim", &BattleUI_Sys::ManaAnim)
        .Field("MaxManaUpHint", &BattleUI_Sys::MaxManaUpHint)
        .Field("ManaRestoreHint", &BattleUI_Sys::ManaRestoreHint)
        .Field("ExtraManaFx", &BattleUI_Sys::ExtraManaFx)
        .Field("replayHandZone", &BattleUI_Sys::replayHandZone)
        .Field("ConfirmEndTurnWindow", &BattleUI_Sys::ConfirmEndTurnWindow)
        .Field("ConfirmEndTurnOk", &BattleUI_Sys::ConfirmEndTurnOk)
        .Field("ConfirmEndTurnCancel", &BattleUI_Sys::ConfirmEndTurnCancel)
        .Field("FinalRoundHint", &BattleUI_Sys::FinalRoundHint)
        .Field("FinalRoundText", &BattleUI_Sys::FinalRoundText)
        .Field("popTips", &BattleUI_Sys::popTips)
        .Field("CloudAnimator", &BattleUI_Sys::CloudAnimator)
        .Field("ArmAnimator", &BattleUI_Sys::ArmAnimator)
        .Field("CloneUnitFx", &BattleUI_Sys::CloneUnitFx)
        .Field("DamTemplate", &BattleUI_Sys::DamTemplate)
        .Field("Normshader", &BattleUI_Sys::Normshader)
        .Field("outlineshader", &BattleUI_Sys::outlineshader)
        .Field("BlurAnimator", &BattleUI_Sys::BlurAnimator)
        .Field("AbilityCreatedCardFx", &BattleUI_Sys::AbilityCreatedCardFx)
        .Field("CloneCardFx", &BattleUI_Sys::CloneCardFx)
        .Field("AbilityReturnCardFx", &BattleUI_Sys::AbilityReturnCardFx)
        .Field("IllusionVanishFx", &BattleUI_Sys::IllusionVanishFx)
        .Field("OwnSpellHintTemplate", &BattleUI_Sys::OwnSpellHintTemplate)
        .Field("EnemySpellHintTemplate", &BattleUI_Sys::EnemySpellHintTemplate)
        .Field("CenterTipPos", &BattleUI_Sys::CenterTipPos)
        .Field("GlobalEffectPos", &BattleUI_Sys::GlobalEffectPos)
        .Field("OwnTriggerEffectInfoItem", &BattleUI_Sys::OwnTriggerEffectInfoItem)
        .Field("EnemyTriggerEffectInfoItem", &BattleUI_Sys::EnemyTriggerEffectInfoItem)
        .Field("TriggerEffectInfoArea", &BattleUI_Sys::TriggerEffectInfoArea)
        .ChildPaths({std::string("m_ChangeCardPanel/") + BattleUI_Sys::kChangeButtonPath,
                     std::string("m_ChangeCardPanel/") + BattleUI_Sys::kChangeTimePath,
                     std::string("m_ChangeCardPanel/") + BattleUI_Sys::kCardPanelPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kSelfChatPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kTargetChatPath,
                     std::string("m_chatPanel/") + BattleUI_Sys::kChatNodePath});
    RegisterReplayScreenFields();
}

}  // namespace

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
    InstallReplays();
}
