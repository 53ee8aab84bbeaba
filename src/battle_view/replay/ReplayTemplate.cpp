/*
 * Builds two pieces of UI as template data: a stand-alone replay list panel, and a replay bar
 * added to a root that the caller already has. Nodes are made by slash-separated path, and
 * component fields are then tied to them by the same paths, so each path has to match in both
 * places. The list puts the tabs, the scroll content and one hidden row under a canvas, then binds
 * the controller on the root. The text form is a dump of that same template.
 */
#include "battle_view/replay/ReplayTemplate.h"

#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplayItem.h"
#include "engine/templates/Template.h"

namespace battle_view {

namespace {

using engine::TemplateBuilder;

// The row under the panel root: its nodes made by path, its fields bound by path from the panel root.
class RowBuilder {
public:
    // Keeps a reference to the root, so the root has to outlive the builder. The base path carries
    // no trailing slash, because each method adds its own.
    RowBuilder(TemplateBuilder::NodeRef& root, TemplateBuilder::ComponentRef item, std::string base)
        : root_(root), item_(item), base_(std::move(base)) {}
    TemplateBuilder::NodeRef Node(const std::string& path) { return root_.Child(base_ + "/" + path); }
    RowBuilder& Bind(const std::string& field, const std::string& path, const std::string& component) {
        item_.Ref(field, base_ + "/" + path, component);
        return *this;
    }
    RowBuilder& BindObject(const std::string& field, const std::string& path) {
        item_.Ref(field, base_ + "/" + path);
        return *this;
    }
    void Raw(const std::string& field, engine::Json value) { item_.Raw(field, std::move(value)); }
    const std::string& Base() const { return base_; }

private:
    TemplateBuilder::NodeRef& root_;
    TemplateBuilder::ComponentRef item_;
    std::string base_;
};

// One side's race icons and marks of a kind, under `panel`: "Race1" and "Race2", each with its "Twinkle".
void RaceIcons(RowBuilder& row, const std::string& panel, const std::string& prefix) {
    for (const char* n : {"1", "2"}) {
        const std::string icon = panel + "/Race" + n;
        row.Node(icon).Add("Image");
        // Zero scale hides the twinkle while its node stays active, and binding its Transform lets
        // the row scale it up.
        row.Node(icon + "/Twinkle").Scale({0, 0, 0});
        row.Bind(prefix + "Race" + n, icon, "Image").Bind(prefix + "Twinkle" + n, icon + "/Twinkle", "Transform");
    }
}

// Builds numbered references for a list field: stem "Tab" and count 3 give Tab0, Tab1 and Tab2
// under the parent. Paths are used as given, so they must start from the panel root. Without a
// component name, the entry points at the node itself.
engine::Json Refs(const std::string& parent, const char* stem, int count, const char* component = nullptr) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < count; ++i) {
        engine::Json ref{{"ref", parent + "/" + stem + std::to_string(i)}};
        if (component != nullptr) ref["component"] = component;
        list.push_back(ref);
    }
    return list;
}

// Picks one half of ReplayTabPictures, whose order it depends on: with three tabs, the normal
// pictures are entries 0 to 2 and the selected ones 3 to 5.
engine::Json Sprites(bool selected) {
    const std::vector<std::string> pictures = ReplayTabPictures();
    engine::Json list = engine::Json::array();
    for (int i = 0; i < ReplayControl::kTabs; ++i) {
        list.push_back({{"sprite", pictures[static_cast<std::size_t>(i + (selected ? ReplayControl::kTabs : 0))]}});
    }
    return list;
}

// The row starts inactive so that only its copies need to show. Field names use the lower-case
// side and node paths the capitalised one, hence both `s` and `at` below.
void Row(TemplateBuilder::NodeRef& root, const std::string& base) {
    root.Child(base).Active(false);
    RowBuilder row(root, root.Child(base).Add("ReplayItem"), base);
    row.Node("Play").Add("Image");
    row.Node("Play").Add("Button");
    row.Node("Time").Add("Text");
    row.Bind("playBtn", "Play", "Button").Bind("timeText", "Time", "Text");
    for (const char* side : {"winner", "loser"}) {
        const std::string s(side);
        const bool winner = s == "winner";
        const std::string at = winner ? "Winner" : "Loser";
        row.Node(at + "/Name").Add("Text");
        row.Node(at + "/Country").Add("Image");
        row.Node(at + "/Head").Add("Image");
        row.Node(at + "/Head").Add("Button");
        row.Bind(s + "Name", at + "/Name", "Text")
            .Bind(s + "Country", at + "/Country", "Image")
            .Bind(s + "HeadIcon", at + "/Head", "Image")
            .Bind(s + "HeadBtn", at + "/Head", "Button");
        // Points match.
        const std::string points = "Points/" + at;
        row.Node(points + "/Grade").Add("Text");
        row.Node(points + "/GradeIcon").Add("Image");
        row.Node(points + "/FightValue").Add("Text");
        for (int i = 0; i < kReplayRowStars; ++i) row.Node(points + "/Stars/Star" + std::to_string(i)).Add("Image");
        // The grade icon's field is written out for each side because its two names don't follow
        // the side-plus-suffix pattern of the others.
        row.Bind(s + "Grade", points + "/Grade", "Text")
            .Bind(winner ? "winnerGrageIcon" : "loserGradeIcon", points + "/GradeIcon", "Image")
            .Bind(s + "FightValue", points + "/FightValue", "Text");
        // Raw doesn't prepend the base as Bind does, so it is added here, giving
        // "Canvas/templateVideo/Points/Winner/Stars/Star0" and so on. The count must equal that of
        // the loop that made the stars, or references would point at nodes that don't exist.
        row.Raw(s + "Stars", Refs(row.Base() + "/" + points + "/Stars", "Star", kReplayRowStars));
        RaceIcons(row, points, s);
        // The meteor bout and the weekly match: two numbers and the race icons each.
        const struct {
            const char* folder;
            const char* number;
            const char* racePrefix;
        } bouts[] = {{"Meteor/", "Value", "Mohe"}, {"Week/", "Num", "Week"}};
        for (const auto& bout : bouts) {
            const std::string node = bout.folder + at;
            const std::string first = node + "/" + bout.number;
            // For the winner of the meteor bout this gives "winnertValue" and "winnertValue2",
            // bound to "Meteor/Winner/Value" and "Meteor/Winner/Value2". The extra "t" is part of
            // the winner's field names only.
            const std::string field = (winner ? "winnert" : "loser") + std::string(bout.number);
            row.Node(first).Add("Text");
            row.Node(first + "2").Add("Text");
            row.Bind(field, first, "Text").Bind(field + "2", first + "2", "Text");
            RaceIcons(row, node, bout.racePrefix + s);
        }
    }
    // These three nodes exist only as parents of the paths made above, so the list needs no nodes
    // of its own. Its order is points, meteor, week.
    row.Raw("PlayItems", engine::Json::array({{{"ref", base + "/Points"}}, {{"ref", base + "/Meteor"}}, {{"ref", base + "/Week"}}}));
}

}  // namespace

std::vector<std::string> ReplayTabPictures() {
    std::vector<std::string> out;
    for (const char* state : {"up", "down"}) {
        for (int i = 0; i < ReplayControl::kTabs; ++i) out.push_back("Sprites/UI/Replay/tab" + std::to_string(i) + "_" + state);
    }
    return out;
}

engine::TemplateBuilder ReplayListTemplate() {
    TemplateBuilder b(ReplayControl::KTemplatePath);
    TemplateBuilder::NodeRef root = b.Root("SceneReplay").Rect(engine::Stretch).Layer(5);
    auto canvas = root.Child("Canvas");
    canvas.Add("Canvas");
    // The list takes the finger: its tabs and its rows' buttons.
    canvas.Add("UiHitTester");
    for (int i = 0; i < ReplayControl::kTabs; ++i) {
        const std::string tab = "Canvas/Tabs/Tab" + std::to_string(i);
        root.Child(tab).Add("Image");
        // The press calls ClickBtnType on the component added to the root below, passing the tab's
        // own index as the argument.
        root.Child(tab).Add("Button").OnEvent("onClick", ".", ReplayControl::kTypeName, "ClickBtnType",
                                              engine::Json{{"int", i}});
    }
    root.Child("Canvas/weekTip").Add("Image");
    root.Child("Canvas/Scroll/Content");
    // The row template sits beside the scroll view and not inside its content, so it is not one of
    // the listed rows.
    Row(root, "Canvas/templateVideo");
    // The three button lists run in tab order, so an index means the same tab in each of them.
    root.Add(ReplayControl::kTypeName)
        .Ref("templateVideo", "Canvas/templateVideo")
        .Ref("SceneCanvas", "Canvas")
        .Ref("content", "Canvas/Scroll/Content", "Transform")
        .Raw("mBtnSprite", Refs("Canvas/Tabs", "Tab", ReplayControl::kTabs, "Image"))
        .Raw("mBtnSpriteUp", Sprites(false))
        .Raw("mBtnSpriteDown", Sprites(true))
        .Ref("weekTip", "Canvas/weekTip");
    return b;
}

void AddReplayBar(TemplateBuilder::NodeRef& root, TemplateBuilder::ComponentRef& sys) {
    root.Child("RepZone").Active(false);
    // Only play and pause are also bound to fields below; the other buttons have to be found by
    // these names.
    for (const char* button : {"RepPlay", "RepPause", "RepNext", "RepBack", "RepRest", "RepFast", "RepStop"}) {
        root.Child(std::string("RepZone/") + button).Add("Image");
        root.Child(std::string("RepZone/") + button).Add("Button");
    }
    root.Child("RepZone/replaytime").Add("Text");
    for (const char* mana : {"RepMana0/Text", "RepMana1/Text"}) root.Child(mana).Add("Text");
    // Making the text paths above also made their parents, which are switched off here, so the
    // bound texts stay hidden until the parent is activated.
    root.Child("RepMana0").Active(false);
    root.Child("RepMana1").Active(false);
    root.Child("ReplayReadyHint0").Active(false);
    root.Child("ReplayReadyHint1").Active(false);
    // Hidden by zero scale and not by deactivation, which is why the controller gets its
    // Transform.
    root.Child("videoMask").Scale({0, 0, 0}).Add("Image");
    sys.Ref("RepZone", "RepZone")
        .Ref("RepPlayButton", "RepZone/RepPlay")
        .Ref("RepPauseButton", "RepZone/RepPause")
        .Ref("replaytime", "RepZone/replaytime", "Text")
        .Raw("repmana", engine::Json::array({{{"ref", "RepMana0/Text"}, {"component", "Text"}},
                                             {{"ref", "RepMana1/Text"}, {"component", "Text"}}}))
        .Raw("ReplayReadyHints", engine::Json::array({{{"ref", "ReplayReadyHint0"}}, {{"ref", "ReplayReadyHint1"}}}))
        .Ref("videoMask", "videoMask", "Transform");
}

// The indent of one space is part of the output, so changing it changes the whole text.
std::string ReplayListText() { return ReplayListTemplate().Document().dump(1); }

}  // namespace battle_view
