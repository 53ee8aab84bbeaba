#include "battle_view/screens/BattleViewTemplate.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "battle_view/board/AbiIconZone.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplayTemplate.h"
#include "battle_view/screens/BattleOpeningTemplate.h"
#include "engine/assets/DataFile.h"

namespace battle_view {

namespace {

using engine::TemplateBuilder;

// The board's cells, in the canvas' pixels: a cell's side and the distance between neighbours.
constexpr float kCellSize = 160;
constexpr float kCellPitch = 180;

// One cell: its zone highlight and blink on the cell object, the landing point with the unit sprite, its
// animator and the twinkle sparkle, the two numbers, the hover icon, the frozen ground, the keyword icons
// and the holder of support card marks. `path` is the cell's path from the root.
void Cell(TemplateBuilder::NodeRef cell, const std::string& path) {
    cell.Add("SpriteRenderer");
    cell.Add("SpriteColorBlink");
    cell.Add("BoxCollider2D").Set("size", engine::Vector2(kCellSize, kCellSize));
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
    for (const AbiIconZone::Keyword& k : AbiIconZone::Keywords()) {
        iconsNode.Child(k.iconName).Add("Animator").Asset("controller", "asset", kIconGainStates);
        icons.Ref(k.iconName, path + "/AbilityIcons/" + k.iconName)
            .Ref(k.gainName, path + "/AbilityIcons/" + k.iconName, "Animator");
    }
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
    TemplateBuilder::NodeRef side = parent.Child(name);
    engine::Json cells = engine::Json::array();
    for (std::size_t k = 0; k < 9; ++k) {
        const std::string cell = "Cell" + std::to_string(k);
        Cell(side.Child(cell), name + "/" + cell);
        // References resolve from the template's root.
        cells.push_back({{"ref", name + "/" + cell}, {"component", "BattleCell"}});
    }
    side.Child("King").Add("SpriteRenderer");
    side.Child("KingPos");
    side.Child("ClashFxPos");
    side.Child("StrikeFxPos");
    engine::Json rows = engine::Json::array();
    for (int row = 0; row < 3; ++row) {
        const std::string anchor = "RowFx" + std::to_string(row);
        side.Child(anchor);
        rows.push_back({{"ref", name + "/" + anchor}, {"component", "Transform"}});
    }
    side.Child("Hp").Add("Animator").Asset("controller", "asset", kLifeBlinkStates);
    // The side's strike: its animation events call the side's own `bang` and `whoo`.
    side.Add("Animator").Asset("controller", "asset", kStrikeArmStates);
    side.Child("BigRockFall").Active(false).Add("Particles");
    side.Child("SmallRockFall").Active(false).Add("Particles");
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

void AddCardFlightTemplates(engine::TemplateBuilder::NodeRef root, const std::string& folder) {
    for (const auto& [name, wait, flight] : {std::tuple{"AbilityCreatedCardFx", 0.3f, 0.6f},
                                             std::tuple{"CloneCardFx", 0.2f, 0.6f},
                                             std::tuple{"AbilityReturnCardFx", 0.0f, 0.5f}}) {
        const std::string path = folder + name;
        TemplateBuilder::NodeRef card = root.Child(path).Active(false);
        card.Child("Icon").Add("Image");
        card.Add("getcardefc").Set("destime", flight).Set("fltdelay", wait).Ref("sp", path + "/Icon", "Image");
    }
    TemplateBuilder::NodeRef illusion = root.Child(folder + "IllusionVanishFx").Active(false);
    illusion.Add("SpriteRenderer");
    illusion.Add("EffectScript").Set("LifeTime", 1.0f).Set("IsLoop", false);
}

void AddBoardSide(engine::TemplateBuilder::NodeRef parent, const std::string& path, bool leftHand) {
    Side(parent, path, leftHand);
}

engine::TemplateBuilder HandCardTemplate(bool opponent) {
    TemplateBuilder b(opponent ? kOpponentHandCardPath : kOwnHandCardPath);
    TemplateBuilder::NodeRef root = b.Root(opponent ? "EnCard_inHand" : "Card_inHand");
    engine::TemplateRect slot;
    slot.sizeDelta = {110, 150};
    root.Rect(slot);
    // The root takes the pointer over the card's slot, whose width the hand row animates.
    root.Add("Image").Set("color", engine::Color(1, 1, 1, 0));
    root.Add("LayoutHints").Set("preferredWidth", 110.0f).Set("preferredHeight", 150.0f);
    root.Add("PointerRelay");
    for (const char* name : {"Body/bg", "Body/pic", "Body/UnitFrame", "Body/MagicFrame", "Body/RaceBg", "Body/boarder"}) {
        root.Child(name).Add("Image");
    }
    // Only the slot takes the pointer: the body follows a carried card, and must not hide the cell or the
    // burn zone under the finger.
    root.Child("Body").Add("FadeGroup").Set("blocksPointer", false);
    root.Child("Body/Cost").Add("Text");
    root.Child("Body/CardName").Add("Text");
    root.Child("Body/CardName").Add("TextCircle");
    root.Child("Body/twinkle");
    root.Child("Body/ShowEffect").Active(false);
    root.Child("Body/Insighted").Active(false);
    root.Child("Body/CancelHint").Active(false);
    root.Child("Body/Discard").Add("Animator").Enabled(false);
    root.Child("DeployMark/Icon").Add("Image").Set("raycastTarget", false);
    root.Child("DeployMark").Add("PointerRelay");
    if (!opponent) root.Child("UnitSprite").Add("SpriteRenderer").Enabled(false);

    TemplateBuilder::ComponentRef view = root.Add("BattleUI_HandCard");
    view.Ref("pic", "Body/pic", "Image")
        .Ref("Cost", "Body/Cost", "Text")
        .Ref("CardName", "Body/CardName", "Text")
        .Ref("boarder", "Body/boarder", "Image")
        .Ref("RaceBg", "Body/RaceBg", "Image")
        .Ref("et", "", "PointerRelay")
        .Ref("Body", "Body", "Transform")
        .Ref("le", "", "LayoutHints")
        .Ref("DeployMarkTrigger", "DeployMark", "PointerRelay")
        .Ref("CancelHint", "Body/CancelHint")
        .Ref("DiscardAnim", "Body/Discard", "Animator")
        .Ref("ShowEffect", "Body/ShowEffect")
        .Ref("DeployMarkUi", "DeployMark", "Transform")
        .Ref("DeployMarkIcon", "DeployMark/Icon", "Image")
        .Ref("bg", "Body/bg", "Image")
        .Ref("UnitFrame", "Body/UnitFrame", "Image")
        .Ref("MagicFrame", "Body/MagicFrame", "Image")
        .Raw("ShowWhenInsighted", engine::Json::array({{{"ref", "Body/Insighted"}}}))
        .Ref("twinkle", "Body/twinkle", "Transform")
        // The rarity frames and their edges.
        .Set("CommonFrame", engine::Color(0.62f, 0.62f, 0.62f, 1))
        .Set("RareFrame", engine::Color(0.07f, 0.71f, 0.91f, 1))
        .Set("EpicFrame", engine::Color(0.65f, 0.29f, 0.87f, 1))
        .Set("LegendaryFrame", engine::Color(0.98f, 0.55f, 0, 1))
        .Set("CommonFrameEdge", engine::Color(0.38f, 0.38f, 0.38f, 1))
        .Set("RareFrameEdge", engine::Color(0.04f, 0.42f, 0.55f, 1))
        .Set("EpicFrameEdge", engine::Color(0.39f, 0.17f, 0.52f, 1))
        .Set("LegendaryFrameEdge", engine::Color(0.59f, 0.33f, 0, 1));
    if (!opponent) view.Ref("UnitSprite", "UnitSprite", "SpriteRenderer");
    return b;
}

std::string HandCardText(bool opponent) { return HandCardTemplate(opponent).Document().dump(1); }

engine::TemplateBuilder ExtraManaFxTemplate() {
    TemplateBuilder b(kExtraManaFxPath);
    TemplateBuilder::NodeRef root = b.Root("ExtraManaFx");
    root.Add("SpriteRenderer");
    // Eased out: fast off the start, settling on the number.
    root.Add("manafly")
        .Ref("obj", "")
        .Ref("manaball", "", "SpriteRenderer")
        .Raw("flycurv", engine::Json{{"curve", engine::Json::array({engine::Json::array({0, 0, 2, 2}),
                                                                     engine::Json::array({1, 1, 0, 0})})}})
        .Set("flytime", 0.5f);
    return b;
}

engine::TemplateBuilder TargetFxTemplate(const std::string& id) {
    TemplateBuilder b(kTargetFxFolder + id);
    TemplateBuilder::NodeRef root = b.Root(id);
    const char* kind = id == "fx_flyback"   ? "FlyBackFromTarget"
                       : id == "fx_bind"    ? "BindTarget"
                       : id == "fx_trigger" ? "BindTriggerPoint"
                                            : "FlyToTarget";
    root.Child("Body").Add("SpriteRenderer");
    // Only a flight reaches its target and tells the animator so; a bound effect's animator is never set.
    TemplateBuilder::ComponentRef animator = root.Add("Animator");
    if (id != "fx_bind" && id != "fx_trigger") animator.Asset("controller", "asset", kTargetFxStates);
    root.Add("EffectToTarget")
        .Set("Type", kind)
        .Set("DestroyTime", 1.0f)
        .Raw("SpeedCurve", engine::Json{{"curve", engine::Json::array({engine::Json::array({0, 0, 1, 1}),
                                                                        engine::Json::array({0.4, 1, 1, 1})})}})
        .Ref("AnimController", "", "Animator");
    if (id == "fx_drain") {
        // Sparks drain into the target, which then bursts.
        engine::Json parts = engine::Json::array();
        for (int i = 0; i < 3; ++i) {
            const std::string part = "Sparks/Part" + std::to_string(i);
            root.Child(part).Add("SpriteRenderer");
            parts.push_back({{"ref", part}});
        }
        root.Child("Sink");
        root.Child("Burst").Active(false).Add("SpriteRenderer");
        root.Add("drainSp")
            .Ref("target", "Sink")
            .Raw("parts", std::move(parts))
            .Raw("Gav", engine::Json{{"curve", engine::Json::array({engine::Json::array({0, 0.5, 0, 0}),
                                                                    engine::Json::array({1, 4, 0, 0})})}})
            .Ref("arriveOpenGo", "Burst");
        root.Child("Flash").Active(false).Add("SpriteRenderer");
        root.Add("delayEn").Set("dt", 0.3f).Ref("co", "Flash");
    }
    return b;
}

std::string TargetFxText(const std::string& id) { return TargetFxTemplate(id).Document().dump(1); }

std::string ExtraManaFxText() { return ExtraManaFxTemplate().Document().dump(1); }

// A one-bone skeleton with one slot and the named animations of the given lengths.
static engine::Json OneSlotSkeleton(const char* slot, std::initializer_list<std::pair<const char*, double>> clips) {
    engine::Json animations = engine::Json::array();
    for (const auto& [name, length] : clips) animations.push_back({{"name", name}, {"duration", length}});
    return {{"format", "engine-skeleton"},
            {"version", 1},
            {"bones", engine::Json::array({{{"name", "root"}}})},
            {"slots", engine::Json::array({{{"name", slot}, {"bone", "root"}}})},
            {"animations", animations}};
}

engine::Json ManaOrbSkeletonDocument() {
    return OneSlotSkeleton("orb", {{"idle", 1.0}, {"mana_read", 0.5}, {"mana_over", 0.6}});
}

std::string ManaOrbSkeletonText() { return ManaOrbSkeletonDocument().dump(1); }

engine::Json BattleEndSkeletonDocument() { return OneSlotSkeleton("banner", {{"in", 1.0}, {"idle", 2.0}}); }

std::string BattleEndSkeletonText() { return BattleEndSkeletonDocument().dump(1); }

// The events of one animation of a one-slot skeleton, at their times.
static void AddEvents(engine::Json& skeleton, const char* animation,
                      std::initializer_list<std::pair<const char*, double>> events) {
    for (engine::Json& entry : skeleton["animations"]) {
        if (entry["name"] != animation) continue;
        engine::Json list = engine::Json::array();
        for (const auto& [name, time] : events) list.push_back({{"time", time}, {"name", name}});
        entry["events"] = list;
    }
}

engine::Json FuseSkeletonDocument() {
    engine::Json fuse = OneSlotSkeleton("fuse", {{"idle", 0.5}, {"in", 15.0}, {"out", 0.5}});
    // The bomb lands, the fuse catches and starts ticking, and a second before the end it bursts.
    AddEvents(fuse, "in", {{"attack_tx", 0.6}, {"time_fx", 1.0}, {"skill_fx", 14.0}});
    return fuse;
}

engine::Json FuseBoomSkeletonDocument() {
    engine::Json boom = OneSlotSkeleton("blast", {{"attack", 0.6}});
    AddEvents(boom, "attack", {{"attack_tx", 0.3}});
    return boom;
}

namespace battleviewtemplate_layout {

engine::TemplateRect At(float x, float y, float width, float height) {
    engine::TemplateRect r;
    r.anchoredPosition = {x, y};
    r.sizeDelta = {width, height};
    return r;
}

// Where a finger finds things, on the 1920 x 1080 screen the view is laid out for. The view's root stays at
// the origin and the battle camera looks at it one pixel to a world unit, so the canvas' pixels, the board's
// world points and the screen's points are the same numbers. The board lies above the line at 0.3 of the
// screen's height that dragging treats as "over the board"; the hand, the burn zone and the strike button
// lie below it or beside it, each at its own place.
void PlaceForPointer(TemplateBuilder::NodeRef root, TemplateBuilder::ComponentRef sys) {
    TemplateBuilder::NodeRef camera = root.Child("BattleCamera").Position(engine::Vector3(960, 540, -100));
    camera.Add("Camera")
        .Set("orthographic", true)
        .Set("orthographicSize", 540.0f)
        .Set("nearClipPlane", 0.3f)
        .Set("farClipPlane", 1000.0f);
    // The cells' colliders are hit through the battle camera; the canvas takes the pointer first.
    camera.Add("ColliderHitTester");
    root.Add("UiHitTester");
    sys.Ref("Cam", "BattleCamera", "Camera");

    // Three rows of three cells a side; the mirroring for the second player is the sides' own (HAND_UI).
    root.Child("Board").Position(engine::Vector3(960, 700, 0));
    // The halves leave the middle of the board to the strikes.
    root.Child("Board/P1Arm").Position(engine::Vector3(-480, 0, 0));
    root.Child("Board/P2Arm").Position(engine::Vector3(480, 0, 0));
    for (const char* side : {"Board/P1Arm", "Board/P2Arm"}) {
        for (int k = 0; k < 9; ++k) {
            const auto column = static_cast<float>(k % 3);
            const auto row = static_cast<float>(k / 3);
            root.Child(std::string(side) + "/Cell" + std::to_string(k))
                .Position(engine::Vector3((column - 1) * kCellPitch, (1 - row) * kCellPitch, 0));
        }
    }

    // The hand: slots side by side, centred, each as wide as its card's slot width. The card change moves
    // the row away and back to its place under the hand's anchor.
    root.Child("Hand").Position(engine::Vector3(960, 110, 0));
    root.Child("Hand/HandCardsZone").Rect(At(0, 0, 1300, 160)).Add("HorizontalLayout")
        .Set("childAlignment", "MiddleCenter")
        .Set("spacing", 10.0f)
        .Set("childForceExpandWidth", false)
        .Set("childForceExpandHeight", false)
        .Set("childControlWidth", true)
        .Set("childControlHeight", false);
    root.Child("BurnZone").Rect(At(1700, 170, 260, 260));
    root.Child("EndTurnButton").Rect(At(1830, 560, 150, 150)).Add("Image");
    root.Child("ConfirmEndTurnWindow").Rect(At(960, 540, 640, 320));
    root.Child("ConfirmEndTurnWindow/Ok").Rect(At(-150, -90, 220, 90)).Add("Image");
    root.Child("ConfirmEndTurnWindow/Cancel").Rect(At(150, -90, 220, 90)).Add("Image");

    // The card change panel: the slots in a row across the board, the confirm button below them.
    for (int slot = 0; slot < kChangeSlots; ++slot) {
        const float x = 960 + (static_cast<float>(slot) - (kChangeSlots - 1) / 2.0f) * 170;
        root.Child("m_ChangeCardPanel/changeCardRoot/cardPanel/Slot" + std::to_string(slot) + "/CardTran")
            .Rect(At(x, 600, 150, 210));
    }
    root.Child("m_ChangeCardPanel/changeCardRoot/changeBtn").Rect(At(960, 250, 240, 90)).Add("Image");
}

}  // namespace battleviewtemplate_layout

// The star pips of a side's ladder sign, in order.
static engine::Json BattleViewRankStars(const char* side) {
    engine::Json list = engine::Json::array();
    for (int star = 0; star < kRankStars; ++star) {
        list.push_back({{"ref", std::string("PVEHides/Rank/") + side + "Stars/Star" + std::to_string(star)},
                        {"component", "Image"}});
    }
    return list;
}

engine::TemplateBuilder BattleViewTemplate() {
    TemplateBuilder b(kBattleViewPath);
    TemplateBuilder::NodeRef root = b.Root("BattleView");
    root.Add("Canvas").Set("renderMode", "ScreenCamera").Ref("worldCamera", "BattleCamera", "Camera");

    // The background covers the screen.
    root.Child("BG").Add("SpriteRenderer");
    root.Child("BG").Add("BattleBGSC");
    Side(root, "Board/P1Arm", true);
    Side(root, "Board/P2Arm", false);

    // Objects shown and hidden by the controller.
    root.Child("EndTurnButton").Add("Button");
    // The fuse and its explosion wait, switched off, until the last 15 seconds of a deploy phase.
    root.Child("EndTurnButton/Boom").Add("SkeletonUi").Enabled(false).Asset("skeletonDataAsset", "asset", kFuseSkeleton);
    root.Child("EndTurnButton/BoomEffect").Add("SkeletonUi").Enabled(false)
        .Asset("skeletonDataAsset", "asset", kFuseBoomSkeleton);
    for (const char* name :
         {"WaitMask", "ReadyHint", "OpponentThinkingHint", "SettlementWait", "LoadingUI",
          "VictoryScreen/Image/battle_win", "DefeatScreen/Node/battle_lose", "PVEHides/Rank", "PVEHides/Flag"}) {
        root.Child(name);
    }
    // Labels.
    for (const char* name : {"P1BloodBar", "P2BloodBar", "ManaNum", "EnManaNum", "EnemyChanging/Text"}) {
        root.Child(name).Add("Text");
    }
    // Buttons.
    for (const char* name : {"ManeButton", "GoDeckBtn", "GoPackShopBtn", "GoVideoBtn", "SettingsPanel", "chatBtn"}) {
        root.Child(name).Add("Button");
    }
    // The note while the opponent still chooses its card change.
    root.Child("EnemyChanging").Active(false);
    // The card change panel: its confirm button with a label, the prompt and ten slots, each a card
    // holder that takes the click, the image shown while the card stays and the mark while it goes.
    TemplateBuilder::NodeRef change = root.Child("m_ChangeCardPanel").Active(false);
    change.Child("changeCardRoot/changeBtn").Add("Button");
    change.Child("changeCardRoot/changeBtn/text").Add("Text");
    change.Child("changeCardRoot/headPanel/changeTime").Add("Text");
    for (int slot = 0; slot < kChangeSlots; ++slot) {
        const std::string path = "changeCardRoot/cardPanel/Slot" + std::to_string(slot);
        change.Child(path + "/CardTran").Add("Image");
        change.Child(path + "/CardTran").Add("Button");
        change.Child(path + "/noSelectImage").Add("Image");
        change.Child(path + "/selectImage").Active(false);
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
    for (const char* name : {"Hand/HandCardsZone", "EnHandCardsZone", "LeftVornTran", "RightVornTran", "GuideTran",
                             "AnnouncementPos", "CardInfobox", "FinalRoundHint"}) {
        root.Child(name);
    }
    root.Child("FinalRoundHint/Text").Add("Text");
    // The burn zone is shown while a card is carried; its hint slides in. It takes the pointer of a card
    // dragged over it; a card dropped there lies at BurnLoc.
    root.Child("BurnZone").Active(false);
    root.Child("BurnZone").Add("Image").Set("color", engine::Color(1, 1, 1, 0));
    root.Child("BurnZone").Add("PointerRelay");
    root.Child("BurnZone/Hint").Add("Animator").Asset("controller", "asset", kBurnHintStates);
    root.Child("BurnZone/BurnLoc");
    root.Child("BurnCardHint").Active(false);
    root.Child("BurnLimitHint").Active(false);
    // The mana orb beside the local mana number and the two mana hints.
    root.Child("ManaOrb").Add("SkeletonUi").Asset("skeletonDataAsset", "asset", kManaOrbSkeleton)
        .Set("startingAnimation", "idle").Set("startingLoop", true);
    for (const char* hint : {"MaxManaUpHint", "ManaRestoreHint"}) {
        root.Child(hint).Add("Animator").Asset("controller", "asset", kManaHintStates);
    }
    // Both hands of a replay; the two sides' ability banners.
    root.Child("ReplayHandZone0");
    root.Child("ReplayHandZone1");
    // The banners' shared area and columns lay out their children.
    for (const char* area : {"TriggerEffectInfoArea", "OwnTriggerEffectInfoArea", "EnemyTriggerEffectInfoArea"}) {
        root.Child(area).Rect(engine::TemplateRect{}).Add("VerticalLayout");
    }
    // The banners of each side: the body (icon, text and the kind's decoration) and the twinkle mark; the
    // pointer on the banner widens it.
    for (const auto& [name, pivot] : {std::pair{"OwnTriggerEffectInfoItem", 0.0f}, std::pair{"EnemyTriggerEffectInfoItem", 1.0f}}) {
        const std::string path = std::string("Templates/") + name;
        TemplateBuilder::NodeRef item = root.Child(path).Active(false).Rect(engine::TemplateRect{});
        item.Add("Image").Set("color", engine::Color(1, 1, 1, 0));
        item.Add("LayoutHints").Enabled(false).Set("preferredWidth", 120.0f).Set("preferredHeight", 110.0f);
        item.Add("PointerRelay");
        item.Child("Body/Icon").Add("Image");
        item.Child("Body/Text").Add("Text");
        item.Child("Body/Twinkle");
        for (const char* decoration : {"Body/BurnCardHint", "Body/DiscardHint", "Body/DeathHint"}) {
            item.Child(decoration).Active(false);
        }
        item.Add("EventUIItemCtrl")
            .Ref("body", path + "/Body", "UiRect")
            .Ref("DescriptionArea", path + "/Body/Text", "Text")
            .Ref("Icon", path + "/Body/Icon", "Image")
            .Ref("Twinkle", path + "/Body/Twinkle")
            .Ref("BurnCardHint", path + "/Body/BurnCardHint")
            .Ref("DiscardHint", path + "/Body/DiscardHint")
            .Ref("DeathHint", path + "/Body/DeathHint")
            .Set("piv", pivot)
            .Ref("le", path, "LayoutHints");
    }
    root.Child("Cloud").Add("Animator").Asset("controller", "asset", kCloudStates);
    // The strike button's confirmation while cards are still payable.
    TemplateBuilder::NodeRef confirm = root.Child("ConfirmEndTurnWindow").Active(false);
    confirm.Child("Ok").Add("Button");
    confirm.Child("Cancel").Add("Button");
    // The waiting tip: an inactive original whose copies float up and remove themselves.
    TemplateBuilder::NodeRef tips = root.Child("Templates/popTips").Active(false);
    tips.Child("Text").Add("Text");
    tips.Add("PopItem").Set("DelayDes", 1.0f);
    // The avatar's numbers and the cells' floating text: inactive originals whose copies remove themselves.
    for (const char* name : {"Templates/PcDamTemplate", "Templates/PcHealTemplate", "Templates/TextPopTemplate"}) {
        TemplateBuilder::NodeRef number = root.Child(name).Active(false);
        number.Add("EffectScript").Set("LifeTime", 1.0f).Set("IsLoop", false);
        number.Child("Text").Add("Text");
    }

    // The unit views: the clone appearance and the cells' numbers remove themselves; the board blurs while
    // a unit blinks.
    TemplateBuilder::NodeRef clone = root.Child("Templates/CloneUnitFx").Active(false);
    clone.Add("SpriteRenderer");
    clone.Add("EffectScript").Set("LifeTime", 1.0f).Set("IsLoop", false);
    TemplateBuilder::NodeRef dam = root.Child("Templates/DamTemplate").Active(false);
    dam.Add("EffectScript").Set("LifeTime", 1.0f).Set("IsLoop", false);
    dam.Child("Text").Add("Text");
    root.Child("Blur").Add("Animator").Asset("controller", "asset", kBlurStates);
    AddCardFlightTemplates(root, "Templates/");
    // The spell hints of each side; the opponent's faces the other way.
    for (const auto& [name, mirror] : {std::pair{"OwnSpellHintTemplate", 1.0f}, std::pair{"EnemySpellHintTemplate", -1.0f}}) {
        const std::string path = std::string("Templates/") + name;
        TemplateBuilder::NodeRef hint = root.Child(path).Active(false).Scale(engine::Vector3(mirror, 1, 1));
        hint.Child("Icon").Add("Image");
        hint.Add("EffectScript").Set("LifeTime", 2.0f).Set("IsLoop", false);
        hint.Add("spellTip").Ref("Icon", path + "/Icon", "Image");
    }
    root.Child("CenterTipPos");
    root.Child("GlobalEffectPos");
    // The end screens: hidden until the battle ends, each with its skeleton; the victory screen's reason
    // text, the defeat screen's help for new players.
    for (const char* screen : {"VictoryScreen", "DefeatScreen"}) {
        root.Child(screen).Active(false);
        root.Child(std::string(screen) + "/Skeleton").Add("SkeletonUi").Asset("skeletonDataAsset", "asset", kBattleEndSkeleton);
    }
    root.Child("VictoryScreen/Text").Add("Text");
    root.Child("DefeatScreen/LoseHelp");
    // The banner floats up and goes; the centre tip removes itself.
    TemplateBuilder::NodeRef banner = root.Child("Templates/AnnouncementTemplate").Active(false);
    banner.Child("Text").Add("Text");
    banner.Add("PopItem").Set("DelayDes", 1.5f);
    TemplateBuilder::NodeRef centreTip = root.Child("Templates/CenterTipTemplate").Active(false);
    centreTip.Child("Text").Add("Text");
    centreTip.Add("EffectScript").Set("LifeTime", 1.5f).Set("IsLoop", false);
    // The settings panel opens on demand; the surrender slider decides on release.
    root.Child("SettingsPanel").Active(false);
    root.Child("SurButton").Add("Slider");
    root.Child("SurButton").Add("PointerRelay");
    // The player panels: names and heads; flags and ladder signs (under the objects hidden outside PvP);
    // two race icons per side with their all-gold marks; the strike sprites; the second strike button and
    // the deploy timer bar.
    for (const char* name : {"Panels/P1Name", "Panels/P2Name"}) root.Child(name).Add("Text");
    for (const char* name : {"Panels/playerHead", "Panels/opponentHead", "PVEHides/Flag/P1Flag", "PVEHides/Flag/P2Flag",
                             "PVEHides/Rank/P1RankTier", "PVEHides/Rank/P2RankTier", "Panels/P1Race1", "Panels/P1Race2",
                             "Panels/P2Race1", "Panels/P2Race2"}) {
        root.Child(name).Add("Image");
    }
    for (const char* name : {"PVEHides/Rank/P1RANK", "PVEHides/Rank/P2RANK"}) root.Child(name).Add("Text");
    for (const char* side : {"P1", "P2"}) {
        for (int star = 0; star < kRankStars; ++star) {
            root.Child(std::string("PVEHides/Rank/") + side + "Stars/Star" + std::to_string(star)).Add("Image");
        }
        for (const char* mark : {"Race1/TwinkleMark1", "Race2/TwinkleMark2"}) {
            root.Child(std::string("Panels/") + side + mark);
        }
    }
    root.Child("Board/P1Arm/Vorn").Add("SpriteRenderer");
    root.Child("Board/P2Arm/Vorn").Add("SpriteRenderer");
    root.Child("EndTurnButton1").Add("Button");
    root.Child("Timer").Add("Slider");
    // The player-level display after a battle.
    TemplateBuilder::NodeRef level = root.Child("lvObj").Active(false);
    for (const char* name : {"lvText", "sliderText", "strength/Text", "effectText"}) level.Child(name).Add("Text");
    // The stamina gain rises and the level-up text grows while it fades; each tween waits, switched off.
    level.Child("strength").Active(false);
    level.Child("strength").Add("PositionTweener").Enabled(false).Set("duration", 1.0f)
        .Set("from", engine::Vector3(0, 0, 0)).Set("to", engine::Vector3(0, 60, 0));
    level.Child("effectText").Active(false);
    level.Child("effectText").Add("ScaleTweener").Enabled(false).Set("duration", 1.0f)
        .Set("from", engine::Vector3(1, 1, 1)).Set("to", engine::Vector3(1.5f, 1.5f, 1));
    level.Child("effectText").Add("AlphaTweener").Enabled(false).Set("duration", 1.0f).Set("from", 1.0f).Set("to", 0.0f);
    level.Child("lvSlider").Add("Slider");

    TemplateBuilder::ComponentRef sys = root.Add("BattleUI_Sys");
    sys.Ref("P1Arm", "Board/P1Arm", "HAND_UI")
        .Ref("P2Arm", "Board/P2Arm", "HAND_UI")
        .Ref("HandCardsZone", "Hand/HandCardsZone", "Transform")
        .Ref("P1BloodBar", "P1BloodBar", "Text")
        .Ref("P2BloodBar", "P2BloodBar", "Text")
        .Ref("LeftVornTran", "LeftVornTran", "Transform")
        .Ref("RightVornTran", "RightVornTran", "Transform")
        .Raw("PVEHides", engine::Json::array({{{"ref", "PVEHides/Rank"}}, {{"ref", "PVEHides/Flag"}}}))
        .Ref("ManaNum", "ManaNum", "Text")
        .Ref("EnManaNum", "EnManaNum", "Text")
        .Ref("ManeButton", "ManeButton", "Button")
        .Ref("EndTurnButton", "EndTurnButton")
        .Ref("Boom", "EndTurnButton/Boom", "SkeletonUi")
        .Ref("BoomEffect", "EndTurnButton/BoomEffect", "SkeletonUi")
        .Ref("ReadyHint", "ReadyHint")
        .Ref("WaitMask", "WaitMask")
        .Ref("OpponentThinkingHint", "OpponentThinkingHint")
        .Ref("SettlementWait", "SettlementWait")
        .Ref("m_ChangeCardPanel", "m_ChangeCardPanel")
        .Ref("m_enemyChangeCarding", "EnemyChanging/Text", "Text")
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
        .Ref("TextPopTemplate", "Templates/TextPopTemplate")
        .Asset("Card_inHand", "template", kOwnHandCardPath)
        .Asset("EnCard_inHand", "template", kOpponentHandCardPath)
        .Ref("EnHandCardsZone", "EnHandCardsZone", "Transform")
        .Ref("CardInfobox", "CardInfobox", "Transform")
        .Ref("BurnZone", "BurnZone")
        .Ref("BurnHintAnimator", "BurnZone/Hint", "Animator")
        .Ref("BurnLoc", "BurnZone/BurnLoc", "Transform")
        .Ref("BurnCardHint", "BurnCardHint")
        .Ref("BurnLimitHint", "BurnLimitHint")
        .Ref("ManaAnim", "ManaOrb", "SkeletonUi")
        .Ref("MaxManaUpHint", "MaxManaUpHint", "Animator")
        .Ref("ManaRestoreHint", "ManaRestoreHint", "Animator")
        .Asset("ExtraManaFx", "template", kExtraManaFxPath)
        .Ref("OwnTriggerEffectInfoArea", "OwnTriggerEffectInfoArea", "UiRect")
        .Ref("EnemyTriggerEffectInfoArea", "EnemyTriggerEffectInfoArea", "UiRect")
        .Raw("replayHandZone", engine::Json::array({{{"ref", "ReplayHandZone0"}, {"component", "Transform"}},
                                                    {{"ref", "ReplayHandZone1"}, {"component", "Transform"}}}))
        .Ref("ConfirmEndTurnWindow", "ConfirmEndTurnWindow")
        .Ref("ConfirmEndTurnOk", "ConfirmEndTurnWindow/Ok", "Button")
        .Ref("ConfirmEndTurnCancel", "ConfirmEndTurnWindow/Cancel", "Button")
        .Ref("FinalRoundHint", "FinalRoundHint")
        .Ref("FinalRoundText", "FinalRoundHint/Text", "Text")
        .Ref("popTips", "Templates/popTips")
        .Ref("CloudAnimator", "Cloud", "Animator")
        .Raw("ArmAnimator", engine::Json::array({{{"ref", "Board/P1Arm"}, {"component", "Animator"}},
                                                 {{"ref", "Board/P2Arm"}, {"component", "Animator"}}}))
        .Ref("CloneUnitFx", "Templates/CloneUnitFx")
        .Ref("DamTemplate", "Templates/DamTemplate")
        .Asset("Normshader", "asset", kUnitNormalShader)
        .Asset("outlineshader", "asset", kUnitOutlineShader)
        .Ref("BlurAnimator", "Blur", "Animator")
        .Ref("AbilityCreatedCardFx", "Templates/AbilityCreatedCardFx")
        .Ref("CloneCardFx", "Templates/CloneCardFx")
        .Ref("AbilityReturnCardFx", "Templates/AbilityReturnCardFx")
        .Ref("IllusionVanishFx", "Templates/IllusionVanishFx")
        .Ref("OwnSpellHintTemplate", "Templates/OwnSpellHintTemplate")
        .Ref("EnemySpellHintTemplate", "Templates/EnemySpellHintTemplate")
        .Ref("CenterTipPos", "CenterTipPos", "Transform")
        .Ref("GlobalEffectPos", "GlobalEffectPos", "Transform")
        .Ref("OwnTriggerEffectInfoItem", "Templates/OwnTriggerEffectInfoItem")
        .Ref("EnemyTriggerEffectInfoItem", "Templates/EnemyTriggerEffectInfoItem")
        .Ref("TriggerEffectInfoArea", "TriggerEffectInfoArea", "UiRect")
        .Ref("VictoryScreenText", "VictoryScreen/Text", "Text")
        .Ref("m_winSkeleton", "VictoryScreen/Skeleton", "SkeletonUi")
        .Ref("m_failSkeleton", "DefeatScreen/Skeleton", "SkeletonUi")
        .Ref("LoseHelp", "DefeatScreen/LoseHelp")
        .Ref("AnnouncementTemplate", "Templates/AnnouncementTemplate")
        .Ref("CenterTipTemplate", "Templates/CenterTipTemplate")
        .Ref("SurButton", "SurButton", "Slider")
        .Ref("lvObj", "lvObj")
        .Ref("lvText", "lvObj/lvText", "Text")
        .Ref("sliderText", "lvObj/sliderText", "Text")
        .Ref("lvSlider", "lvObj/lvSlider", "Slider")
        .Ref("strengthText", "lvObj/strength/Text", "Text")
        .Ref("strengthTween", "lvObj/strength", "PositionTweener")
        .Ref("effectTween", "lvObj/effectText", "ScaleTweener")
        .Ref("effectAlpha", "lvObj/effectText", "AlphaTweener")
        .Ref("effectText", "lvObj/effectText", "Text")
        .Ref("backgroundImage", "BG", "SpriteRenderer")
        .Ref("vornLeft", "Board/P1Arm/Vorn", "SpriteRenderer")
        .Ref("vornRight", "Board/P2Arm/Vorn", "SpriteRenderer")
        .Ref("P1Name", "Panels/P1Name", "Text")
        .Ref("P2Name", "Panels/P2Name", "Text")
        .Ref("playerHead", "Panels/playerHead", "Image")
        .Ref("opponentHead", "Panels/opponentHead", "Image")
        .Ref("P1Flag", "PVEHides/Flag/P1Flag", "Image")
        .Ref("P2Flag", "PVEHides/Flag/P2Flag", "Image")
        .Ref("P1RANK", "PVEHides/Rank/P1RANK", "Text")
        .Ref("P2RANK", "PVEHides/Rank/P2RANK", "Text")
        .Ref("P1RankTier", "PVEHides/Rank/P1RankTier", "Image")
        .Ref("P2RankTier", "PVEHides/Rank/P2RankTier", "Image")
        .Raw("P1Stars", BattleViewRankStars("P1"))
        .Raw("P2Stars", BattleViewRankStars("P2"))
        .Ref("P1Race1", "Panels/P1Race1", "Image")
        .Ref("P1Race2", "Panels/P1Race2", "Image")
        .Ref("P2Race1", "Panels/P2Race1", "Image")
        .Ref("P2Race2", "Panels/P2Race2", "Image")
        .Ref("P1Race1TwinkleMark1", "Panels/P1Race1/TwinkleMark1", "Transform")
        .Ref("P1Race1TwinkleMark2", "Panels/P1Race2/TwinkleMark2", "Transform")
        .Ref("P2Race1TwinkleMark1", "Panels/P2Race1/TwinkleMark1", "Transform")
        .Ref("P2Race1TwinkleMark2", "Panels/P2Race2/TwinkleMark2", "Transform")
        .Ref("EndTurnButton1", "EndTurnButton1")
        .Ref("Timer", "Timer", "Slider");
    AddReplayBar(root, sys);
    AddOpening(root);
    battleviewtemplate_layout::PlaceForPointer(root, sys);
    return b;
}

std::string BattleViewText() { return BattleViewTemplate().Document().dump(1); }

namespace {

// A state machine file: its parameters and layers.
engine::Json StatesDocument(engine::Json parameters, engine::Json layers) {
    return {{"format", "engine-states"}, {"version", 1}, {"parameters", std::move(parameters)}, {"layers", std::move(layers)}};
}

engine::Json Parameter(const char* name, const char* kind) { return {{"name", name}, {"kind", kind}}; }

// A transition taken when the one parameter tests true ("trigger", "true" or "false").
engine::Json When(const char* from, const char* to, const char* param, const char* op) {
    return {{"from", from}, {"to", to}, {"conditions", engine::Json::array({{{"param", param}, {"op", op}}})}};
}

// A transition taken as the state's clip ends.
engine::Json AtEnd(const char* from, const char* to) {
    return {{"from", from}, {"to", to}, {"conditions", engine::Json::array()}, {"exitTime", 1.0}};
}

engine::Json Looping(const char* name) { return {{"name", name}, {"length", 1.0}, {"loop", true}}; }

// One layer that rests in `off` and stays in `on` while the bool `flag` is set.
engine::Json FlagLayer(const char* flag, const char* off, const char* on) {
    return {{"name", "Base"},
            {"default", off},
            {"states", engine::Json::array({Looping(off), Looping(on)})},
            {"transitions", engine::Json::array({When(off, on, flag, "true"), When(on, off, flag, "false")})}};
}

// A machine that rests in "Idle" and plays `clip` once on the trigger `trigger`.
engine::Json OneShotStates(const char* trigger, const char* clip, double length) {
    engine::Json layer = {{"name", "Base"},
                          {"default", "Idle"},
                          {"states", engine::Json::array({Looping("Idle"), {{"name", clip}, {"length", length}}})},
                          {"transitions", engine::Json::array({When("Idle", clip, trigger, "trigger"), AtEnd(clip, "Idle")})}};
    return StatesDocument(engine::Json::array({Parameter(trigger, "trigger")}), engine::Json::array({layer}));
}

}  // namespace

engine::Json CellLandingStatesDocument() {
    // The motion triggers of the unit's actions.
    static const char* const kMotions[] = {"摇晃",     "ATK",  "缓缓浮空", "投掷", "颤抖",     "跳跃",
                                           "向前跳跃", "后仰", "放大",     "前倾", "上下震动", "蛇步"};
    engine::Json parameters = engine::Json::array();
    parameters.push_back(Parameter("HighL", "trigger"));
    for (const char* motion : kMotions) parameters.push_back(Parameter(motion, "trigger"));
    parameters.push_back(Parameter("Blink", "bool"));

    const auto states = [](std::initializer_list<const char*> names) {
        engine::Json list = engine::Json::array();
        for (const char* name : names) list.push_back({{"name", name}, {"length", 0.5}});
        return list;
    };
    engine::Json motions = engine::Json::array({Looping("Idle")});
    engine::Json motionTransitions = engine::Json::array();
    for (const char* motion : kMotions) {
        motions.push_back({{"name", motion}, {"length", 0.5}});
        motionTransitions.push_back(When("any", motion, motion, "trigger"));
        motionTransitions.push_back(AtEnd(motion, "Idle"));
    }
    engine::Json layers = engine::Json::array();
    layers.push_back({{"name", "Unit"},
                      {"default", "UnitDisp"},
                      {"states", states({"UnitDisp", "In", "hide", "UnitDead"})},
                      {"transitions", engine::Json::array()}});
    layers.push_back(
        {{"name", "Motion"}, {"default", "Idle"}, {"states", motions}, {"transitions", motionTransitions}});
    layers.push_back(
        {{"name", "Preview"},
         {"default", "UnitHighLightOff"},
         {"states", states({"UnitHighLightOff", "bushu", "cancel", "HighLight", "In", "UnitDisp", "hide", "UnitDead"})},
         {"transitions",
          engine::Json::array({When("any", "HighLight", "HighL", "trigger"), AtEnd("HighLight", "UnitHighLightOff")})}});
    return StatesDocument(std::move(parameters), std::move(layers));
}

engine::Json StrikeArmStatesDocument() {
    engine::Json parameters = engine::Json::array({Parameter("我方", "bool"), Parameter(kStrikeArmClashing, "bool")});
    // The clash takes the second the battle waits after starting it, before any unit acts: the swing, then
    // the strikes meet halfway, early enough for the clash effect (and the tutorial's hold at it) to come
    // before a unit moves.
    engine::Json clash = {{"name", "Clash"},
                          {"length", kStrikeClashLength},
                          {"events", engine::Json::array({{{"time", kStrikeSwingTime}, {"method", "whoo"}},
                                                          {{"time", kStrikeMeetTime}, {"method", "bang"}}})}};
    engine::Json layers = engine::Json::array();
    layers.push_back({{"name", "Strike"},
                      {"default", "Idle"},
                      {"states", engine::Json::array({Looping("Idle"), clash, {{"name", "Dead"}, {"length", 1.0}}})},
                      {"transitions", engine::Json::array({When("Idle", "Clash", kStrikeArmClashing, "true"),
                                                           When("Clash", "Idle", kStrikeArmClashing, "false")})}});
    // The shake of a destroyed strike plays over the base layer.
    layers.push_back({{"name", "Shake"},
                      {"default", "Still"},
                      {"states", engine::Json::array({Looping("Still"), {{"name", "vornDeadshake"}, {"length", 0.5}}})},
                      {"transitions", engine::Json::array({AtEnd("vornDeadshake", "Still")})}});
    return StatesDocument(std::move(parameters), std::move(layers));
}

std::vector<std::pair<std::string, engine::Json>> StatesDocuments() {
    const auto flag = [](const char* name, const char* off, const char* on) {
        return StatesDocument(engine::Json::array({Parameter(name, "bool")}), engine::Json::array({FlagLayer(name, off, on)}));
    };
    // The burn hint slides in and out on "In"; a burned card's confirmation plays from wherever it is.
    engine::Json burn = FlagLayer("In", "Out", "In");
    burn["states"].push_back({{"name", "Confirm"}, {"length", 0.5}});
    burn["transitions"].push_back(When("any", "Confirm", "OK", "trigger"));
    burn["transitions"].push_back(AtEnd("Confirm", "Out"));
    return {
        {kCellLandingStates, CellLandingStatesDocument()},
        {kStrikeArmStates, StrikeArmStatesDocument()},
        {kBlurStates, flag("On", "Off", "On")},
        {kCloudStates, flag("HIDE", "Shown", "Hidden")},
        {kBurnHintStates,
         StatesDocument(engine::Json::array({Parameter("In", "bool"), Parameter("OK", "trigger")}),
                        engine::Json::array({std::move(burn)}))},
        {kManaHintStates, OneShotStates("IN", "Show", 1.0)},
        {kLifeBlinkStates, OneShotStates("blink", "Blink", 0.5)},
        {kIconGainStates, OneShotStates(AbiIconZone::kGainTrigger, "Bang", 0.5)},
        {kTargetFxStates, OneShotStates("End", "End", 0.5)},
    };
}

std::vector<std::pair<std::string, std::string>> GeneratedFiles() {
    std::vector<std::pair<std::string, std::string>> files{
        {std::string(kBattleViewPath) + ".template.json", BattleViewText()},
        {std::string(kOwnHandCardPath) + ".template.json", HandCardText(false)},
        {std::string(kOpponentHandCardPath) + ".template.json", HandCardText(true)},
        {std::string(kExtraManaFxPath) + ".template.json", ExtraManaFxText()},
        {std::string(kManaOrbSkeleton) + ".skeleton.json", ManaOrbSkeletonText()},
        {std::string(kBattleEndSkeleton) + ".skeleton.json", BattleEndSkeletonText()},
        {std::string(kFuseSkeleton) + ".skeleton.json", FuseSkeletonDocument().dump(1)},
        {std::string(kFuseBoomSkeleton) + ".skeleton.json", FuseBoomSkeletonDocument().dump(1)},
    };
    for (const auto& [asset, document] : StatesDocuments()) files.emplace_back(asset + ".states.json", document.dump(1));
    for (const char* id : kSampleTargetFx) files.emplace_back(std::string(kTargetFxFolder) + id + ".template.json", TargetFxText(id));
    files.emplace_back(std::string(ReplayControl::KTemplatePath) + ".template.json", ReplayListText());
    for (auto& file : OpeningFiles()) files.push_back(std::move(file));
    return files;
}

}  // namespace battle_view
