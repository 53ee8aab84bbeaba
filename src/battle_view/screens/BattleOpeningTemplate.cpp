/*
 * Builds the opening's part of the battle view as template data, together with the skeleton
 * documents and the chat form. AddOpening hangs nodes under the view's root and then binds the
 * fields of the splash, banner and versus components to them by path, so a node name and the path
 * that refers to it have to change together. Its starting scales, positions and colours are the
 * values from which the intro and the banners animate. OpeningFiles turns the skeletons and the
 * chat form into text under the same path constants that the nodes use as asset names.
 */
#include "battle_view/screens/BattleOpeningTemplate.h"

#include <fmt/format.h>

#include <initializer_list>
namespace battle_view {

namespace battle_opening_template_local {

using engine::TemplateBuilder;

// A one-bone skeleton whose animations carry the given events.
struct Clip {
    const char* name;
    double duration;
    // Event times are in seconds from the start of the clip. The list refers to the caller's
    // braced values, so a Clip must not be kept after the call it was written for.
    std::initializer_list<std::pair<const char*, double>> events;
};

engine::Json Skeleton(const char* slot, std::initializer_list<Clip> clips) {
    engine::Json animations = engine::Json::array();
    for (const Clip& clip : clips) {
        // Starting from an array lets a clip without events, such as "idle", still write an empty
        // list.
        engine::Json events = engine::Json::array();
        for (const auto& [name, time] : clip.events) events.push_back({{"name", name}, {"time", time}});
        animations.push_back({{"name", clip.name}, {"duration", clip.duration}, {"events", events}});
    }
    return {{"format", "engine-skeleton"},
            {"version", 1},
            {"bones", engine::Json::array({{{"name", "root"}}})},
            {"slots", engine::Json::array({{{"name", slot}, {"bone", "root"}}})},
            {"animations", animations}};
}

// Sets the position and size; the anchors and the rest keep the defaults of TemplateRect.
engine::TemplateRect At(float x, float y, float width, float height) {
    engine::TemplateRect rect;
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {width, height};
    return rect;
}

// One player's card of the overlay: head, flag, two race icons with their marks and the name.
void RoleCard(TemplateBuilder::NodeRef overlay, const char* side, float x) {
    // With side "L" the card is Root/L_image and its parts are L_image/L_Head, L_image/L_Flag and
    // so on; the intro's tests look the parts up by these names.
    const std::string card = std::string("Root/") + side + "_image";
    overlay.Child(card).Rect(At(x, 0, 300, 420));
    for (const char* part : {"_Head", "_Flag", "_Race1", "_Race2"}) {
        overlay.Child(card + "/" + side + part).Add("Image");
    }
    // The marks are plain nodes nested under their race icon, so they also vanish when the icon is
    // scaled to zero.
    overlay.Child(card + "/" + side + "_Race1/" + side + "_Twinkle1");
    overlay.Child(card + "/" + side + "_Race2/" + side + "_Twinkle2");
    overlay.Child(card + "/" + side + "_Name").Add("Text");
}

}  // namespace battle_opening_template_local

using battle_opening_template_local::At;
using engine::TemplateBuilder;

engine::Json BannerSkeletonDocument() {
    return battle_opening_template_local::Skeleton(
        "banner", {{"in", 0.5, {}}, {"out", 0.5, {{"attack_tx", 0.1}}}, {"idle", 1.0, {}}});
}

engine::Json VersusLogoSkeletonDocument() {
    // The logo's sound plays at "attack_tx", 0.4 s in. The backdrop starts to clear when the first
    // pass ends after 1 s, so a new duration here shifts the rest of the intro.
    return battle_opening_template_local::Skeleton("logo", {{"in", 1.0, {{"attack_tx", 0.4}}}});
}

void AddOpening(TemplateBuilder::NodeRef& root) {
    const engine::Vector3 hidden(0, 0, 0);
    // The loading splash: its picture fades, its text shows while it holds.
    TemplateBuilder::NodeRef loading = root.Child("LoadingUI");
    loading.Add("Image");
    loading.Child("Image").Add("Image");
    loading.Child("textPos").Scale(hidden).Add("Text");
    // Paths in Ref count from the view's root, not from the node that holds the component. The
    // third argument picks a component on the target; without it the field gets the object itself.
    loading.Add("BattleLoading").Ref("Loading", "LoadingUI/Image", "Image").Ref("LoadingText", "LoadingUI/textPos");

    // The round and clash banners, scaled in from nothing.
    TemplateBuilder::NodeRef banners = root.Child("RoundEffect");
    banners.Child("RoundRoot").Scale(hidden);
    banners.Child("RoundRoot/Image").Add("Image");
    banners.Child("RoundRoot/Text").Add("Text");
    banners.Child("BattleRoot").Scale(hidden);
    banners.Child("BattleRoot/Image").Add("Image");
    for (const char* banner : {"RoundRoot/Animation", "BattleRoot/Animation"}) {
        // The animation starts disabled and is switched on while the banner runs.
        banners.Child(banner).Add("SkeletonUi").Enabled(false).Asset("skeletonDataAsset", "asset", kBannerSkeleton);
    }
    banners.Add("BattleRoundEffect")
        .Ref("RoundRoot", "RoundEffect/RoundRoot")
        .Ref("RoundImage", "RoundEffect/RoundRoot/Image", "Image")
        .Ref("RoundNum", "RoundEffect/RoundRoot/Text", "Text")
        .Ref("RoundAnimation", "RoundEffect/RoundRoot/Animation", "SkeletonUi")
        .Ref("BattleRoot", "RoundEffect/BattleRoot")
        .Ref("BattleImage", "RoundEffect/BattleRoot/Image", "Image")
        .Ref("BattleAnimation", "RoundEffect/BattleRoot/Animation", "SkeletonUi");

    // The chat bubbles: an emote's frames or a line of text.
    for (const char* bubble : {"m_chatPanel/selfChatMsg", "m_chatPanel/targetChatMsg"}) {
        const std::string path = bubble;
        root.Child(path + "/expressionMsg/text").Add("Image");
        root.Child(path + "/expressionMsg/text").Add("UISpriteAnimation");
        root.Child(path + "/textMsg/text").Add("Text");
    }
    // The chat button grows to its size at the end of the intro.
    root.Child("chatBtn").Rect(At(0, 0, 0, 58));

    // The board furniture the intro slides in, at its starting places.
    const struct {
        const char* name;
        engine::TemplateRect rect;
        float scale;
    } furniture[] = {{"L_RoleInfo", At(-300, 0, 200, 80), 1},    {"R_RoleInfo", At(300, 0, 200, 80), 1},
                     {"VS_Object", At(0, 200, 120, 60), 1},      {"ManeObjce", At(0, -200, 120, 60), 1},
                     {"FogObjce", At(0, 200, 120, 60), 1},       {"BookObjce", At(0, 200, 120, 60), 1},
                     {"HandCardRoot", At(0, 0, 600, 150), 0},    {"L_HandCard", At(-200, -200, 300, 150), 1},
                     {"R_HandCard", At(200, -200, 300, 150), 1}, {"StartBattleBut", At(0, 0, 100, 100), 0},
                     {"VSBack", At(0, 0, 0, 85.4f), 1},          {"SettingObj", At(0, 0, 60, 60), 0},
                     {"L_Mana", At(-100, 0, 80, 80), 1},         {"R_Mana", At(100, 0, 80, 80), 1}};
    for (const auto& item : furniture) {
        root.Child(std::string("Furniture/") + item.name)
            .Rect(item.rect)
            .Scale(engine::Vector3(item.scale, item.scale, item.scale));
    }
    // RoleBack starts fully transparent and fades in. It stays out of the table because it needs
    // an Image and a colour, and its field is bound to that Image.
    root.Child("Furniture/RoleBack").Add("Image").Set("color", engine::Color(1, 1, 1, 0));
    // The card change panel comes in with the intro.
    root.Child("m_ChangeCardPanel").Scale(hidden);

    // The overlay: the backdrop, both cards off screen and the logo.
    TemplateBuilder::NodeRef overlay = root.Child("VSEffect").Rect(engine::Stretch);
    overlay.Child("Root").Rect(engine::Stretch).Add("Image").Enabled(false).Set("color", engine::Color(0, 0, 0, 0.8f));
    // The cards start 900 to either side, and the collision brings them in to about -182 and 259.
    battle_opening_template_local::RoleCard(overlay, "L", -900);
    battle_opening_template_local::RoleCard(overlay, "R", 900);
    overlay.Child("Root/jian-logo").Rect(At(0, 0, 300, 300)).Add("SkeletonUi").Asset("skeletonDataAsset", "asset",
                                                                                     kVersusLogoSkeleton);
    TemplateBuilder::ComponentRef vs = overlay.Add("BattleVSEffect");
    // Here the field and the node share one name, so each name must also stand in the furniture
    // table above, or its path leads to no node.
    for (const char* name : {"L_RoleInfo", "R_RoleInfo", "VS_Object", "ManeObjce", "FogObjce", "BookObjce", "HandCardRoot",
                             "L_HandCard", "R_HandCard", "StartBattleBut", "VSBack", "SettingObj", "L_Mana", "R_Mana"}) {
        vs.Ref(name, std::string("Furniture/") + name);
    }
    vs.Ref("ExchangeCard", "m_ChangeCardPanel").Ref("ChatObj", "chatBtn").Ref("RoleBack", "Furniture/RoleBack", "Image");
}

TemplateBuilder BattleChatFormTemplate() {
    TemplateBuilder b(kBattleChatFormPath);
    TemplateBuilder::NodeRef form = b.Root("UIBattleChatForm").Rect(At(0, 0, 400, 300));
    form.Child("expressionScrollView").Add("HorizontalLayout");
    form.Child("textScrollView").Add("VerticalLayout");
    // The row starts inactive, so it does not show in the form until something activates it.
    TemplateBuilder::NodeRef item = form.Child("textItem").Active(false).Rect(At(0, 0, 360, 48));
    item.Add("Image");
    item.Add("Button");
    item.Child("text").Add("Text");
    // The form is the root of its own template, so these paths start at its children and do not
    // repeat its name.
    form.Add("UIBattleChatForm")
        .Ref("m_expressionScrollView", "expressionScrollView", "Transform")
        .Ref("m_textScrollView", "textScrollView", "Transform")
        .Ref("m_textItem", "textItem");
    return b;
}

std::vector<std::pair<std::string, std::string>> OpeningFiles() {
    return {{fmt::format("{}.skeleton.json", kBannerSkeleton), BannerSkeletonDocument().dump(1)},
            {fmt::format("{}.skeleton.json", kVersusLogoSkeleton), VersusLogoSkeletonDocument().dump(1)},
            {fmt::format("{}.template.json", kBattleChatFormPath), BattleChatFormTemplate().Document().dump(1)}};
}

}  // namespace battle_view
