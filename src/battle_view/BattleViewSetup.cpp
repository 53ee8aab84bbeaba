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
#include "battle_view/decor/Bezier.h"
#include "battle_view/decor/CloudMaker.h"
#include "battle_view/decor/ColorAnim.h"
#include "battle_view/decor/LightingLine.h"
#include "battle_view/effects_scene/BattleTestScene.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/hand/manafly.h"
#include "battle_view/hooks/BattleFxScripts.h"
#include "battle_view/hooks/EventUIItemCtrl.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplaySetup.h"
#include "battle_view/screens/BattleLoading.h"
#include "battle_view/screens/BattleOpeningTemplate.h"
#include "battle_view/screens/BattleRoundEffect.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleVSEffect.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battle_view/screens/UIBattleChatForm.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SkeletonData.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"
#include "ui/UiSetup.h"
#include "ui/widgets/TextCircle.h"

namespace battle_view {

namespace {
void RegisterViewTypes();
}

void RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The view's animators run these state machines; a resources folder that ships one wins.
    auto& catalog = engine::AssetCatalog::Current();
    for (const auto& [asset, document] : StatesDocuments()) {
        if (!catalog.Exists(asset, engine::StateMachineAsset::kKind)) {
            catalog.Register(asset, engine::StateMachineAsset::FromJson(document, asset));
        }
    }
    engine::StaticResets::Register("battle_view", &BattleUI_HandCard::ResetStatics);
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
    RegisterAbiIconZoneType();
    RegisterBattleBGSCType();
    RegisterBattleCellType();
    RegisterHAND_UIType();
    RegisterBattleUI_HandCardType();
    RegisterBattleUI_SysType();
    RegisterBattleLoadingType();
    RegisterBattleRoundEffectType();
    RegisterBattleVSEffectType();
    RegisterUIBattleChatFormType();
    RegisterManaflyType();
    RegisterBattleFxScriptTypes();
    // Decoration that scenes and templates carry, with the settings they give it.
    RegisterBezierType();
    RegisterCloudMakerType();
    RegisterColorAnimType();
    RegisterLightingLineType();
    RegisterEventUIItemCtrlType();
    RegisterReplayControlTypes();
    RegisterEffectsSceneTypes();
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
