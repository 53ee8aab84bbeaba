/*
 * Shows campaign stages as islands on the map editor's page and keeps an editable record of each.
 * A page is loaded first, since its campaign number decides which stage numbers a new island may
 * take; islands are then added either from stored t_pve rows or blank with the next number of a
 * band. Both ways make the object through one helper and then let the island fill its pictures and
 * its record. Links to stages on a neighbouring page are drawn with helper copies placed one page
 * width away. The stage table and the current map number come from the shared CampaignEditorState.
 */
#include "pve/editor/MapItem.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/player/StageId.h"
#include "config/ListCell.h"
#include "config/tables/PveTables.h"
#include "engine/console/Console.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "pve/editor/CurveBuilder.h"
#include "pve/editor/EditBattle.h"
#include "pve/editor/EditPveTournament.h"
#include "pve/editor/EditorTables.h"
#include "pve/screens/ViewTools.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace mapitem_detail {

using pveviewtools::ObjectAt;
using pveviewtools::SetText;
using pveviewtools::Show;

// A picture by its path under "Sprites/", at its native size; the catalogue refuses climbing names.
void Picture(const engine::Ref<engine::Image>& image, const std::string& name) { pveviewtools::SetSprite(image, name); }

// Changes only the alpha and keeps the picture's own red, green and blue. An empty reference is
// ignored.
void Alpha(const engine::Ref<engine::Image>& ref, float alpha) {
    if (engine::Image* i = ref.TryGet()) {
        engine::Color c = i->GetColor();
        c.a = alpha;
        i->SetColor(c);
    }
}

// An empty cell gives a JSON null, which is not an array, so the callers' is_array test treats it
// like a cell that holds no list.
nlohmann::json ListOf(const std::string& cell) {
    if (cell.empty()) return nlohmann::json();
    return engine::safejson::Read(NormalizeListCell(cell), "map list cell");
}

// The texts of a list cell, each element split at ";".
std::vector<std::string> Texts(const std::string& cell) {
    const nlohmann::json list = ListOf(cell);
    std::vector<std::string> elements;
    if (!list.is_array()) return elements;
    for (const auto& e : list) {
        if (e.is_string()) elements.push_back(e.get<std::string>());
    }
    return SplitStageIds(elements);
}

// The integers of a list cell: numbers, or texts of numbers split at ";"; other items are skipped.
std::vector<std::int32_t> Numbers(const std::string& cell, const std::string& where) {
    std::vector<std::int32_t> out;
    const nlohmann::json list = ListOf(cell);
    if (!list.is_array()) return out;
    for (const auto& e : list) {
        if (e.is_number_integer()) {
            out.push_back(e.get<std::int32_t>());
        } else if (e.is_string()) {
            for (const auto& piece : SplitStageIds({e.get<std::string>()})) {
                // One bad piece costs only itself: "12;x;13" logs x and still gives 12 and 13.
                if (const auto n = stageiddetail::ParseDecimal(piece)) {
                    out.push_back(*n);
                } else {
                    FLogger::LogWarning("MapItem: " + where + " item \"" + piece + "\" is not a number");
                }
            }
        }
    }
    return out;
}

// A number-list cell reads as the record's list when it is empty or an array of numbers or number texts.
bool ReadsAsNumbers(const std::string& cell) {
    if (cell.empty()) return true;
    const nlohmann::json list = ListOf(cell);
    if (!list.is_array()) return false;
    // Only the kind of each item is tested: [1, "2;3"] and an empty array pass, while [1.5] or a
    // nested list fails. Refresh uses the answer to decide whether the cell's raw text must be
    // kept.
    return std::all_of(list.begin(), list.end(), [](const nlohmann::json& e) { return e.is_number_integer() || e.is_string(); });
}

// Each unit is an array of exactly three integers in the order ID, X, Y. Anything else is skipped
// without a message, so [[101,2,3],[5,6]] gives one unit, 101 at 2, 3.
std::vector<std::shared_ptr<BattlefieldInitialUnit>> Units(const std::string& cell) {
    std::vector<std::shared_ptr<BattlefieldInitialUnit>> out;
    const nlohmann::json list = ListOf(cell);
    if (!list.is_array()) return out;
    for (const auto& u : list) {
        if (!u.is_array() || u.size() != 3 || !u[0].is_number_integer() || !u[1].is_number_integer() ||
            !u[2].is_number_integer())
            continue;
        auto unit = std::make_shared<BattlefieldInitialUnit>();
        unit->ID = u[0].get<std::int32_t>();
        unit->X = u[1].get<std::int32_t>();
        unit->Y = u[2].get<std::int32_t>();
        out.push_back(std::move(unit));
    }
    return out;
}

// How a stage type dresses the number plate. Where alignmentSet is false the count text keeps the
// alignment it already has, and the alignment given here is not used.
struct TypeLook {
    const char* plate;  // none: the plate is hidden
    engine::TextAnchor alignment;
    bool alignmentSet;
};
// By stage Type 0 to 3.
const std::array<TypeLook, 4> kTypeLooks = {{
    {"UI/warmap_imgbattle", engine::TextAnchor::MiddleCenter, true},
    {"UI/warmap_imgMiddle", engine::TextAnchor::MiddleRight, true},
    {"UI/warmap_imgBoss", engine::TextAnchor::MiddleRight, true},
    {nullptr, engine::TextAnchor::MiddleCenter, false},
}};

// The stage-number bands of AddNewIslands: lowest and highest number.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kBands = {{{0, 999}, {1000, 1999}, {2000, 2099}, {2100, 2199}}};

}  // namespace mapitem_detail

// ---- the island ----

void MapItem::OnCreated() { Bind(); }

// Runs its body once. AddMapItem and Refresh call it too, so they find their parts bound whether
// or not OnCreated has run. ResImage is looked up apart from the other parts because the code
// needs its rectangle, to size it, and not a component on it.
void MapItem::Bind() {
    using namespace mapitem_detail;
    if (bound_) return;
    bound_ = true;
    const engine::SceneObject* root = Owner();
    FindParts(root);
    if (engine::SceneObject* frame = ObjectAt(root, "ResImage").TryGet()) {
        ResImage = engine::Ref<engine::UiRect>(frame->GetTransform()->AsUiRect());
    }
}

// Draws the same default pictures for every new island; the id is the only thing that differs. The
// matching reward icon is also written to the record, so that picture and record agree.
void MapItem::AddMapItem(const std::string& id) {
    using namespace mapitem_detail;
    Bind();
    m_battleID = id;
    SetText(StageIdText, id);
    Picture(imageProgressBG, "UI/warmap_imgbattle");
    Picture(imageIcon, "Islands/1000");
    Picture(resIcon, "UI/campaign/camp_gold_small");
    Show(imageBoss, true);
    Show(imageFlag, false);
    // Starting from a fresh record drops whatever an earlier stage left in it; fields not set
    // below keep the record's defaults.
    Stage = Checkpoint{};
    Stage.Id = id;
    Stage.OwnerMapId = CampaignEditorState::Current().mapID;
    Stage.RewardIcon = "camp_gold_small";
}

// Works in two halves: first the look, from the row's pictures and type, then the record, field by
// field. The record is not replaced as a whole, so a column added to the table needs its own line
// here to reach Stage.
void MapItem::Refresh(const T_pveBean& row) {
    using namespace mapitem_detail;
    Bind();
    m_battleID = row.Id();
    Picture(imageIcon, "Islands/" + row.Icon());
    if (!row.Reward_icon().empty()) {
        // Needed when the island is refreshed again: an earlier row without a reward icon has set
        // the alpha to 0.
        Alpha(resIcon, 1);
        Picture(resIcon, "UI/campaign/" + row.Reward_icon());
    } else {
        Alpha(resIcon, 0);
    }
    Show(imageBoss, true);
    Show(imageFlag, false);
    // Empty and "0" both mean no picture. The boss image then keeps the sprite and scale it had,
    // and the frame keeps its size.
    if (!row.Picture().empty() && row.Picture() != "0") {
        Picture(imageBoss, row.Picture());
        if (engine::Image* boss = imageBoss.TryGet()) {
            // Scaling is a percentage: 80 gives a scale of 0.8.
            const float scale = static_cast<float>(row.Scaling()) / 100.0f;
            boss->Owner()->GetTransform()->SetLocalScale({scale, scale, scale});
            const engine::UiRect* bossRect = boss->Owner()->GetTransform()->AsUiRect();
            if (engine::UiRect* frame = ResImage.TryGet(); frame != nullptr && bossRect != nullptr) {
                // Read after the new sprite is set, so that the frame follows the new picture and
                // not the one before. The scale is not part of this size.
                frame->SetSizeDelta(bossRect->SizeDelta());
            }
        }
    }
    // A type outside 0 to 3 skips this block: plate, alignment, frame and HPRoot stay as they
    // were, while the record below still takes the type as it stands.
    if (row.Type() >= 0 && static_cast<std::size_t>(row.Type()) < kTypeLooks.size()) {
        const TypeLook& look = kTypeLooks[static_cast<std::size_t>(row.Type())];
        Show(imageProgressBG, look.plate != nullptr);
        if (look.plate != nullptr) Picture(imageProgressBG, look.plate);
        if (engine::Text* count = CompletionCount.TryGet(); count != nullptr && look.alignmentSet) {
            count->alignment = look.alignment;
        }
        // Type 3 swaps the reward frame for HPRoot; the other types do the reverse. Both are set
        // each time, so an island can change type between refreshes.
        if (engine::UiRect* frame = ResImage.TryGet()) frame->Owner()->SetActive(row.Type() != 3);
        Show(HPRoot, row.Type() == 3);
    }
    if (engine::Image* plate = imageProgressBG.TryGet()) plate->SetNativeSize();
    SetText(StageIdText, row.Id());

    Stage.Id = row.Id();
    Stage.RequiredCampaignId = row.Front_id();
    Stage.UnlockedDirectly = row.Unlock() != 0;
    Stage.RequiredStageCount = row.Pve_num();
    Stage.Name = row.Name();
    Stage.BaseIconName = row.Icon();
    Stage.ClearsToComplete = row.Clearance();
    Stage.IconCardId = row.Picture();
    Stage.VitalityCost = row.Cost();
    Stage.FirstWinReward = row.Gold_reward1();
    Stage.SecondWinReward = row.Gold_reward2();
    Stage.ThirdWinReward = row.Gold_reward3();
    Stage.PosX = static_cast<float>(row.Pos_x());
    Stage.PosY = static_cast<float>(row.Pos_y());
    Stage.RandomDraw = row.Random() == 1;
    Stage.StageType = row.Type();
    Stage.RewardIcon = row.Reward_icon();
    Stage.TransferDungeonId = row.Transfer_id();
    Stage.OwnerMapId = row.CampId();
    Stage.SpecialStage = row.Special_stage();
    Stage.LinkedStageIds = Texts(row.Relation_id());
    // The id and column are passed on so that a warning about a bad item tells which cell to look
    // at.
    Stage.DisplayedEnemyCardIds = Numbers(row.Enemy_display(), row.Id() + " enemy_display");
    if (!row.Enemy_card().empty()) Stage.EnemyCardIds = Numbers(row.Enemy_card(), row.Id() + " enemy_card");
    Stage.FirstWinCardIds = Numbers(row.Card_reward1(), row.Id() + " card_reward1");
    Stage.SecondWinCardIds = Numbers(row.Card_reward2(), row.Id() + " card_reward2");
    Stage.ThirdWinCardIds = Numbers(row.Card_reward3(), row.Id() + " card_reward3");
    Stage.InitialEnemyUnits = Units(row.Initial_unit());
    // Emptied first, so that a cell which reads well now leaves no entry from an earlier refresh.
    // What follows keeps the raw text, under its column name, of each number cell that did not
    // read as a list of numbers; without it that text would be lost from the record.
    Stage.UnreadLists.clear();
    const std::pair<const char*, const std::string*> numberCells[] = {
        {"enemy_display", &row.Enemy_display()}, {"enemy_card", &row.Enemy_card()},
        {"card_reward1", &row.Card_reward1()},   {"card_reward2", &row.Card_reward2()},
        {"card_reward3", &row.Card_reward3()}};
    for (const auto& [column, cell] : numberCells) {
        if (!ReadsAsNumbers(*cell)) Stage.UnreadLists[column] = *cell;
    }
}

// ---- the page ----

void MapList::OnCreated() {
    // A reference that is already set wins; otherwise the path widget is taken from the page's own
    // object.
    if (!curveBuilder) curveBuilder = engine::Ref<CurveBuilder>(Owner()->GetComponent<CurveBuilder>());
}

// With no row the numbers become 0 and the texts empty. Even with a row, the background, the try
// count and the description are reset and not copied from it.
void MapList::Refresh(const std::shared_ptr<T_campaignmapBean>& row) {
    BackgroundResource = "camp_TianTangGang_03";
    mapitem_detail::Picture(CampaignBackground, "UI/Textures/" + BackgroundResource);
    ChapterId = row ? row->Id() : 0;
    OwnerCampaignId = row ? row->RelationBattle() : 0;
    MapName = row ? row->DungeonMapName() : std::string();
    OwnerStage = row ? row->RelationBarrier() : std::string();
    // A new page is never a dungeon page, whatever the record says.
    IsDungeonMap = false;
    ChallengeTimes = 0;
    DungeonDescription.clear();
    // This empties the page's lists of references; no island object is destroyed here.
    AllIslands.clear();
    LinkHelperIslands.clear();
    // The curve's end points belong to the page shown before, so a new page starts without them.
    if (CurveBuilder* curves = curveBuilder.TryGet()) {
        curves->StartPoint = {};
        curves->EndPoint = {};
    }
}

// An unknown map number falls back to a new, empty page. When the row is found, only the page's
// fields are replaced: the island lists and the curve's points stay as they are.
void MapList::Refresh(const T_campaignmapContainer& campaignmap, std::int32_t mapID) {
    const auto row = FirstRow(campaignmap, mapID);
    if (!row) {
        Refresh(nullptr);
        return;
    }
    BackgroundResource = row->BackgroundResource();
    mapitem_detail::Picture(CampaignBackground, "UI/Textures/" + BackgroundResource);
    ChapterId = row->Id();
    OwnerCampaignId = row->RelationBattle();
    OwnerStage = row->RelationBarrier();
    IsDungeonMap = row->IsDungeon() != 0;
    MapName = row->DungeonMapName();
    ChallengeTimes = row->ChallengeTimes();
    DungeonDescription = row->Explain();
}

// Shared by stored, new and link islands. The object becomes a child of the page and carries the
// stage id as its name. A missing template and a failed creation are both logged and give null,
// which the callers must check.
engine::SceneObject* MapList::NewIsland(const std::shared_ptr<engine::Template>& itemTemplate, const std::string& name) {
    engine::SceneObject* island = itemTemplate ? UITool::CreateObject(itemTemplate, Owner()->GetTransform()) : nullptr;
    if (island == nullptr) {
        engine::Console::Error("MapList: no island template for " + name);
        return nullptr;
    }
    island->SetName(name);
    island->GetTransform()->SetLocalScale({1, 1, 1});
    return island;
}

// Position comes from the row and is set on the object; Refresh then copies the same two numbers
// into the record.
void MapList::AddNewMapItem(const T_pveBean& row, const std::shared_ptr<engine::Template>& itemTemplate) {
    engine::SceneObject* island = NewIsland(itemTemplate, row.Id());
    MapItem* item = island != nullptr ? island->GetComponent<MapItem>() : nullptr;
    if (item == nullptr) return;
    pveviewtools::SetAnchored(engine::Ref<engine::SceneObject>(island),
                              {static_cast<float>(row.Pos_x()), static_cast<float>(row.Pos_y())});
    item->Refresh(row);
    AllIslands.emplace_back(item);
}

// Picks one number above the largest in the band, so gaps are not filled. For campaign 3 and kind
// 1, rows 3_1000 and 3_1004 give the island 3_1005.
MapItem* MapList::AddNewIslands(std::int32_t itemType, const std::shared_ptr<engine::Template>& itemTemplate) {
    if (itemType < 0 || static_cast<std::size_t>(itemType) >= mapitem_detail::kBands.size()) {
        engine::Console::Error("MapList: no island kind " + std::to_string(itemType));
        return nullptr;
    }
    const auto [low, high] = mapitem_detail::kBands[static_cast<std::size_t>(itemType)];
    std::optional<std::int32_t> largest;
    // Counts rows of the stage table, not the islands in AllIslands, so a new island influences
    // the next number only once its row is in the table.
    if (const auto& stages = CampaignEditorState::Current().pve) {
        for (const auto& row : stages->GetList()) {
            const auto id = row ? ParseStageId(row->Id()) : std::nullopt;
            // Rows with an unreadable id, of another campaign or outside the band do not count.
            if (!id || id->campaign != OwnerCampaignId || id->stage < low || id->stage > high) continue;
            largest = std::max(largest.value_or(id->stage), id->stage);
        }
    }
    // An empty band starts just above its lowest number; a full one takes no more.
    const std::int32_t number = largest ? *largest + 1 : low + 1;
    // For kind 2 a largest number of 2099 gives 2100, which already belongs to kind 3, so the
    // island is refused.
    if (number > high) {
        engine::Console::Error("MapList: island band " + std::to_string(itemType) + " of campaign " +
                               std::to_string(OwnerCampaignId) + " is full");
        return nullptr;
    }
    const std::string name = std::to_string(OwnerCampaignId) + "_" + std::to_string(number);
    engine::SceneObject* island = NewIsland(itemTemplate, name);
    MapItem* item = island != nullptr ? island->GetComponent<MapItem>() : nullptr;
    if (item == nullptr) return nullptr;
    // Each new island starts at this same spot, just right of the page's middle. AddMapItem does
    // not write the position into the record.
    pveviewtools::SetAnchored(engine::Ref<engine::SceneObject>(island), {689, -413});
    item->AddMapItem(name);
    AllIslands.emplace_back(item);
    return item;
}

// Draws a line from an island on this page to a stage on the neighbouring page, which is stood in
// for by a copy of the island. The side is chosen by where obj lies: right of the middle the
// neighbour is to the right, left of it to the left.
void MapList::CreateIslandsLine(const std::string& islandID, engine::SceneObject* obj, std::int32_t lineType) {
    CurveBuilder* curves = curveBuilder.TryGet();
    if (curves == nullptr || obj == nullptr) return;
    const auto& stages = CampaignEditorState::Current().pve;
    const auto row = stages ? FirstRow(*stages, islandID) : nullptr;
    if (!row) {
        engine::Console::Error("MapList: no stage " + islandID + " for a link island");
        return;
    }
    engine::SceneObject* copy = NewIsland(CustomResources::GetTemplateByName(EditBattle::kIslandTemplate), islandID);
    if (copy == nullptr) return;
    const engine::UiRect* at = obj->GetTransform()->AsUiRect();
    // Anchored x is the measure kPageMiddle is meant for; the local position serves when the
    // object has no UI rectangle.
    const float x = at != nullptr ? at->AnchoredPosition().x : obj->GetTransform()->LocalPosition().x;
    const auto y = static_cast<float>(row->Pos_y());
    if (x > kPageMiddle) {
        // Stored positions count from their own page, so a page width is added: a stage at 100
        // lands at 1434, just past the right edge.
        pveviewtools::SetAnchored(engine::Ref<engine::SceneObject>(copy), {static_cast<float>(row->Pos_x()) + kPageWidth, y});
        curves->SpecialLineRule(obj, copy, lineType);
    } else if (x < kPageMiddle) {
        // Mirror case: a stage at 1250 lands at -84. The copy is now the left one and goes first,
        // so SpecialLineRule gets the left island before the right one in both branches.
        pveviewtools::SetAnchored(engine::Ref<engine::SceneObject>(copy), {static_cast<float>(row->Pos_x()) - kPageWidth, y});
        curves->SpecialLineRule(copy, obj, lineType);
    }
    // Kept apart from AllIslands because the copy stands for a stage of another page. It is not
    // refreshed here, so its record is not filled from the row.
    if (MapItem* item = copy->GetComponent<MapItem>()) LinkHelperIslands.emplace_back(item);
}

// One call registers the editor's script types, passing on to the classes that have a registration
// of their own.
void RegisterCampaignEditorTypes() {
    SCREEN_TYPE(MapItem);
    SCREEN_TYPE(MapList);
    CurveBuilder::RegisterTypes();
    EditBattle::RegisterTypes();
    EditPveTournament::RegisterTypes();
}
