#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/templates/TemplateBuilder.h"

namespace battle_view {

// The logical path of the shipped battle view.
inline constexpr const char* kBattleViewPath = "Templates/Battle/BattleView";
// The lobby's field for it.
inline constexpr const char* kLobbyBattleScenePath = "Templates/UI/BattleScene";

// The two hand card views: the local player's and the opponent's (which lacks the unit picture).
inline constexpr const char* kOwnHandCardPath = "Templates/Battle/Card_inHand";
inline constexpr const char* kOpponentHandCardPath = "Templates/Battle/EnCard_inHand";

// The mana ball of an extra-mana change and the mana orb's skeleton.
inline constexpr const char* kExtraManaFxPath = "Templates/Battle/ExtraManaFx";
inline constexpr const char* kManaOrbSkeleton = "Spine/FX/ManaOrb";
// The end screens' skeleton: "in" once, then "idle" looping.
inline constexpr const char* kBattleEndSkeleton = "Spine/UI/BattleEnd";
// The strike button's fuse ("idle", "in", "out"; events "attack_tx", "time_fx", "skill_fx") and its
// explosion ("attack" with "attack_tx").
inline constexpr const char* kFuseSkeleton = "Spine/UI/Fuse";
inline constexpr const char* kFuseBoomSkeleton = "Spine/UI/FuseBoom";
// The unit sprite's shaders, normal and outlined.
inline constexpr const char* kUnitNormalShader = "Shaders/Battle/UnitNormal";
inline constexpr const char* kUnitOutlineShader = "Shaders/Battle/UnitOutline";
// The sample target effects (aimed through "Fx/" + id), one per flight kind and one that drains parts.
inline constexpr const char* kTargetFxFolder = "Templates/Fx/";
inline constexpr const char* kSampleTargetFx[] = {"fx_fly", "fx_flyback", "fx_bind", "fx_trigger", "fx_drain"};
// The card change panel's slots.
inline constexpr int kChangeSlots = 10;
// The star pips of each ladder sign.
inline constexpr int kRankStars = 5;

// The state machine of a cell's landing point: the unit's death after a hit on layer 0, its motions on
// layer 1 and the preview, appearance and leave states on layer 2.
inline constexpr const char* kCellLandingStates = "Anim/BattleCellLanding";
// The state machine of a side's strike, on the side's own object: the clash (the swing's `whoo`, then
// `bang` as the strikes meet) while "撞击中" is set, "Dead" on layer 0 and "vornDeadshake" on layer 1 for a
// destroyed strike.
inline constexpr const char* kStrikeArmStates = "Anim/BattleStrikeArm";
inline constexpr const char* kStrikeArmClashing = "撞击中";
inline constexpr float kStrikeClashLength = 1.0f;
inline constexpr float kStrikeSwingTime = 0.25f;
inline constexpr float kStrikeMeetTime = 0.5f;
// The board's blur: "Off" and "On" follow the bool "On" (set while a unit blinks).
inline constexpr const char* kBlurStates = "Anim/BattleBlur";
// The cloud cover: "Shown" and "Hidden" follow the bool "HIDE" (set as the clash starts).
inline constexpr const char* kCloudStates = "Anim/BattleCloud";
// The burn hint: "Out" and "In" follow the bool "In"; the trigger "OK" plays "Confirm" once, then "Out".
inline constexpr const char* kBurnHintStates = "Anim/BattleBurnHint";
// The two mana hints: the trigger "IN" plays "Show" once.
inline constexpr const char* kManaHintStates = "Anim/BattleManaHint";
// A side's life display: the trigger "blink" plays "Blink" once.
inline constexpr const char* kLifeBlinkStates = "Anim/BattleLifeBlink";
// A keyword icon of a cell: the trigger "BANG" plays the gain flash "Bang" once.
inline constexpr const char* kIconGainStates = "Anim/BattleIconGain";
// A flying target effect: the trigger "End" at its arrival plays "End" once.
inline constexpr const char* kTargetFxStates = "Anim/BattleTargetFx";

// One side of the board at `path` below `parent` (a path from the template's root): nine cells in layout
// order, the avatar and the strike anchors, with its HAND_UI. The effects test scene's board has two.
void AddBoardSide(engine::TemplateBuilder::NodeRef parent, const std::string& path, bool leftHand);
// The card flights' originals under `folder` (a path from the template's root, ending in "/"): for a
// card created by an ability, cloned or returned to a hand, an icon that waits, flies to the centre tips
// and destroys itself; and the illusion's picture that fades. The effects test scene's board has them too.
void AddCardFlightTemplates(engine::TemplateBuilder::NodeRef root, const std::string& folder);

// The battle view as the controller expects it: every view field bound, the child paths the set-up looks
// up, and two sides of nine cells. tools/battleviewgen writes it out; the shipped file must equal it.
engine::TemplateBuilder BattleViewTemplate();
// The shipped file's text of it.
std::string BattleViewText();
// A hand card view as the controller copies it into a hand, and its shipped file's text.
engine::TemplateBuilder HandCardTemplate(bool opponent);
std::string HandCardText(bool opponent);
// The mana ball and the mana orb's skeleton document, and their shipped files' texts.
engine::TemplateBuilder ExtraManaFxTemplate();
std::string ExtraManaFxText();
engine::Json ManaOrbSkeletonDocument();
std::string ManaOrbSkeletonText();
engine::Json BattleEndSkeletonDocument();
std::string BattleEndSkeletonText();
// The fuse's "in" lasts the 15 seconds of the countdown; the explosion's "attack_tx" ends the turn.
engine::Json FuseSkeletonDocument();
engine::Json FuseBoomSkeletonDocument();
// The landing point's state machine document.
engine::Json CellLandingStatesDocument();
// The strike's state machine document.
engine::Json StrikeArmStatesDocument();
// Every state machine of the view's animators above, as (asset path, document).
std::vector<std::pair<std::string, engine::Json>> StatesDocuments();

// A sample target effect by its id, and its shipped file's text.
engine::TemplateBuilder TargetFxTemplate(const std::string& id);
std::string TargetFxText(const std::string& id);

// Every file tools/battleviewgen writes, as (path under the resources folder, text).
std::vector<std::pair<std::string, std::string>> GeneratedFiles();

}  // namespace battle_view
