/*
 * Turns one edited campaign map page into rows of two tables, the campaign maps and the stages,
 * and writes both as comma-separated text. SaveInfo runs the steps in order: Refusal checks the
 * page, the two merges copy it into the loaded containers, and CampaignMapText and PveText print
 * the whole containers through Header and Body. List columns use brackets with ";" between items,
 * which leaves the comma free to part cells. RowWriter rewrites list cells at printing, so rows
 * that the page did not touch come out in the same form as the merged ones.
 */
#include "pve/editor/CampaignMapExport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/player/StageId.h"
#include "config/ListCell.h"
#include "config/tables/PveTables.h"
#include "engine/console/Console.h"
#include "engine/json/BoundedJson.h"
#include "foundation/FLogger.h"
#include "pve/PveComparers.h"

namespace campaignmapexport_detail {

// The pointers refer to string literals, which live as long as the program, so the column arrays
// can be constexpr.
struct Column {
    const char* name;
    const char* type;
    const char* description;
};

// The order must be the one in which T_campaignmapBean::Fields visits its columns. Header prints
// this array and Body prints cells in visiting order, and nothing compares the two, so a swapped
// entry would put a name over another column's values.
constexpr std::array<Column, 11> kMapColumns = {{
    {"id", "int",
     "战役中战役地图ID（首位数字为其对应战役：1XXXX：苍岚古道；2XXXX：原野霸主；3XXXX：世外桃源；4XXXX：极乐天地；"
     "5XXXX：无尽深渊；6XXXX：末日使命；7XXXX：终极艺术；8XXXX：帝国荣耀）XX1XXX:该地图为副本地图"},
    {"relationBattle", "int", "归属战役ID"},
    {"relationBarrier", "varchar(255)", "归属关卡(传送点)"},
    {"isDungeon", "int", "是否为副本地图0：false;1：true"},
    {"dungeonMapName", "varchar(255)", "副本地图名称0：无名称（非副本地图）"},
    {"backgroundResource", "varchar(255)", "使用背景图资源名"},
    {"map_list", "varchar(2550)", "包含怪物据点列表"},
    {"pathNode", "varchar(2550)", "路径节点列表"},
    {"pathPoint", "varchar(2550)", "路径点列表"},
    {"challengeTimes", "int", "可挑战次数（只需副本地图填写）"},
    {"explain", "varchar(2550)", "副本说明（仅对副本生效）"},
}};

// The same order rule holds here for T_pveBean. The size must match the entries too: a larger size
// compiles, but the surplus elements hold null pointers that Header would pass to TextCell.
constexpr std::array<Column, 28> kPveColumns = {{
    {"id", "varchar(255)",
     "编号（X_Y表示小岛；X_YN01，X表示战役id，Y=1,表示大岛，如1_1001；Y=2且N=0表示副本小岛，Y=2且N=1表示副本大岛；Y=3，"
     "表示为传送门）"},
    {"campId", "int", "归属地图"},
    {"relation_id", "varchar(255)", "当前关卡关联关卡ID"},
    {"front_id", "int", "挑战需完成的战役编号"},
    {"unlock", "int", "是否直接解锁（0 否 1 是）"},
    {"pve_num", "int", "挑战需完成的关卡数（暂时无用）"},
    {"name", "varchar(255)", "名称"},
    {"icon", "varchar(255)", "底座图标名称"},
    {"clearance", "int", "完成所需通关次数"},
    {"enemy_display", "varchar(255)", "关卡显示敌方卡牌编号"},
    {"picture", "varchar(255)", "关卡图标显示卡牌编号"},
    {"scaling", "int", "动画角色缩放比例"},
    {"enemy_card", "varchar(255)", "出场敌方卡牌编号"},
    {"initial_unit", "varchar(255)", "开场敌方单位"},
    {"cost", "int", "挑战所需活力值"},
    {"random", "int", "是否随机抓牌"},
    {"gold_reward1", "varchar(255)", "首胜奖励金钱数"},
    {"gold_reward2", "varchar(255)", "两胜奖励金钱数"},
    {"gold_reward3", "varchar(255)", "三胜奖励金钱数"},
    {"card_reward1", "varchar(255)", "首胜奖励卡牌编号"},
    {"card_reward2", "varchar(255)", "两胜奖励卡牌编号"},
    {"card_reward3", "varchar(255)", "三胜奖励卡牌编号"},
    {"reward_icon", "varchar(255)", "奖励图标"},
    {"type", "int", "关卡类型（3 传送点）"},
    {"transfer_id", "int", "如果是传送点，传送点传送副本id"},
    {"pos_x", "int", "坐标X"},
    {"pos_y", "int", "坐标Y"},
    {"special_stage", "varchar(255)", "1, 特殊关卡, 对应t_guideStage表ID"},
}};

// The shape of a list column; text columns are written as text cells.
enum class Shape { Text, Texts, Numbers, Units, Dots };

// Decides by exact column name, so a new list column must be added here or it is written as plain
// text. For example, "pathPoint" gives Dots and "card_reward2" gives Numbers, while "gold_reward2"
// falls through to Text.
Shape ShapeOf(std::string_view column) {
    if (column == "map_list" || column == "pathNode" || column == "relation_id") return Shape::Texts;
    if (column == "pathPoint") return Shape::Dots;
    if (column == "initial_unit") return Shape::Units;
    if (column == "enemy_display" || column == "enemy_card" || column == "card_reward1" || column == "card_reward2" ||
        column == "card_reward3")
        return Shape::Numbers;
    return Shape::Text;
}

// Does no escaping. The item must hold no quote of its own, which ListItemSafe ensures for ids and
// which holds for the numbers FloatText produces.
std::string Quoted(std::string_view item) { return "\"" + std::string(item) + "\""; }

// Joins the items with ";" inside brackets: 3 and 7 become [3;7]. No items give an empty cell, not
// "[]", the same result Rewritten has for an empty list.
template <class T, class F>
std::string Bracketed(const std::vector<T>& items, F each) {
    if (items.empty()) return {};
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ';';
        out += each(items[i]);
    }
    return out + "]";
}

std::optional<std::int32_t> IntItem(const nlohmann::json& v) {
    // A number written with a fraction is refused even if it is whole: 5 passes, 5.0 does not.
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<std::int64_t>();
    // The range is tested in 64 bits before narrowing, so 2147483648 is refused and does not wrap
    // to a negative id.
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

// A coordinate as the table holds it: its text, or a whole number.
std::optional<std::string> CoordinateItem(const nlohmann::json& v) {
    if (v.is_string()) {
        std::string text = v.get<std::string>();
        if (!CampaignMapExport::ListItemSafe(text)) return std::nullopt;
        return text;
    }
    // A whole number becomes text here and is quoted later, so 12 and "12" both end up as "12" in
    // the cell.
    if (const auto n = IntItem(v)) return std::to_string(*n);
    return std::nullopt;
}

// A loaded list cell written back in the bracket form; none when it does not read as a list of its shape
// or holds an item the bracket form cannot carry.
std::optional<std::string> Rewritten(std::string_view text, Shape shape) {
    if (text.empty()) return std::string();
    // Stored cells part their items with ";", so the text goes through NormalizeListCell before it
    // is read as JSON.
    const nlohmann::json cell = engine::safejson::Read(NormalizeListCell(text), "campaign map cell");
    if (!cell.is_array()) return std::nullopt;
    // An empty list and an empty text give the same empty cell, so writing a table and loading it
    // again does not switch between the two forms.
    if (cell.empty()) return std::string();
    switch (shape) {
        case Shape::Texts: {
            std::vector<std::string> elements;
            for (const auto& item : cell) {
                if (!item.is_string()) return std::nullopt;
                elements.push_back(item.get<std::string>());
            }
            // The check below is made on the ids that SplitStageIds returns, since these are what
            // gets written, not the elements as they stood in the cell.
            const std::vector<std::string> ids = SplitStageIds(elements);
            for (const auto& id : ids) {
                if (!CampaignMapExport::ListItemSafe(id)) return std::nullopt;
            }
            return CampaignMapExport::TextList(ids);
        }
        case Shape::Numbers: {
            std::vector<std::int32_t> numbers;
            for (const auto& item : cell) {
                const auto n = IntItem(item);
                // One bad item gives up the whole cell. Leaving the item out would lose data
                // without a trace; this way the caller keeps the full text.
                if (!n) return std::nullopt;
                numbers.push_back(*n);
            }
            return CampaignMapExport::NumberList(numbers);
        }
        case Shape::Units: {
            std::string out = "[";
            bool first = true;
            for (const auto& unit : cell) {
                // A unit is exactly three whole numbers, in the order UnitList writes them: id, X,
                // Y. The cell [[101,2,3],[102,4,5]] comes out as [[101;2;3];[102;4;5]].
                if (!unit.is_array() || unit.size() != 3) return std::nullopt;
                std::string one = "[";
                for (std::size_t k = 0; k < 3; ++k) {
                    const auto n = IntItem(unit[k]);
                    if (!n) return std::nullopt;
                    one += (k > 0 ? ";" : "") + std::to_string(*n);
                }
                out += (first ? "" : ";") + one + "]";
                first = false;
            }
            return out + "]";
        }
        case Shape::Dots: {
            std::string out = "[";
            bool firstSegment = true;
            for (const auto& segment : cell) {
                // A segment may be empty and is then written as "[]". Its place is kept because
                // the segments correspond by position to the nodes in pathNode.
                if (!segment.is_array()) return std::nullopt;
                std::string one = "[";
                bool firstDot = true;
                for (const auto& dot : segment) {
                    if (!dot.is_array() || dot.size() != 2) return std::nullopt;
                    const auto x = CoordinateItem(dot[0]);
                    const auto y = CoordinateItem(dot[1]);
                    if (!x || !y) return std::nullopt;
                    // Coordinates are quoted even when they were loaded as numbers, as DotList
                    // does. One segment with the dot ["1.5",2] becomes [[["1.5";"2"]]].
                    one += (firstDot ? "[" : ";[") + Quoted(*x) + ";" + Quoted(*y) + "]";
                    firstDot = false;
                }
                out += (firstSegment ? "" : ";") + one + "]";
                firstSegment = false;
            }
            return out + "]";
        }
        // RowWriter::String deals with Text before it calls Rewritten. The case completes the
        // switch and would end in the refusal below.
        case Shape::Text: break;
    }
    return std::nullopt;
}

// Writes one row's cells in its field order: text cells escaped, list cells in the bracket form, numbers
// in decimal. A list cell that cannot be rewritten is kept as a text cell, with a warning naming it.
class RowWriter {
public:
    // The row name is used for the warning alone and is not written to the line.
    explicit RowWriter(std::string row) : row_(std::move(row)) {}

    // The column name is not needed, as a number is written the same way in whichever column it
    // stands.
    void Int(const char*, std::int32_t& value) { Cell(std::to_string(value)); }
    void String(const char* column, std::string& value) {
        const Shape shape = ShapeOf(column);
        if (shape == Shape::Text) {
            Cell(CampaignMapExport::TextCell(value));
            return;
        }
        if (auto list = Rewritten(value, shape)) {
            // The list goes out without TextCell. It holds no comma, and its quotes are part of
            // the bracket form, so doubling them would change the cell.
            Cell(*list);
            return;
        }
        engine::Console::Warning("CampaignMapExport: row " + row_ + " column " + column +
                                 " is not a list of its kind; written as text");
        // The loaded text is kept so that saving one map does not wipe a cell of another row. A
        // text such as [1,x] is put in quotes by TextCell because of its comma, which keeps the
        // columns after it in place.
        Cell(CampaignMapExport::TextCell(value));
    }

    // Body reads this after Fields has visited the row. It holds no line end, and a writer serves
    // a single row because the line is never cleared.
    std::string line;

private:
    void Cell(const std::string& text) {
        // A flag is used instead of testing whether the line is empty, because the first cell may
        // itself be empty. An empty cell followed by 5 must give ",5"; without the flag the comma
        // would be lost and the columns would shift.
        if (!first_) line += ',';
        first_ = false;
        line += text;
    }
    std::string row_;
    bool first_ = true;
};

// Produces five lines: "1", the names, the types, the title and the descriptions, each closed by
// the given line end. Several descriptions contain commas, so these cells go through TextCell.
template <std::size_t N>
std::string Header(const std::array<Column, N>& columns, const char* title, const std::string& end) {
    std::string names, types, descriptions;
    for (std::size_t i = 0; i < N; ++i) {
        const char* sep = i > 0 ? "," : "";
        names += sep + CampaignMapExport::TextCell(columns[i].name);
        types += sep + CampaignMapExport::TextCell(columns[i].type);
        descriptions += sep + CampaignMapExport::TextCell(columns[i].description);
    }
    // The title is written as it is, so it must hold no comma, quote or line break.
    return "1" + end + names + end + types + end + title + end + descriptions + end;
}

// The two overloads let Body serve both tables, since a stage's id is text and a map's id is a
// number.
std::string RowName(const T_pveBean& row) { return row.Id(); }
std::string RowName(const T_campaignmapBean& row) { return std::to_string(row.Id()); }

template <class Rows>
std::string Body(const Rows& rows, const std::string& end) {
    std::string out;
    for (const auto& row : rows) {
        // Null rows are skipped without leaving a blank line behind.
        if (!row) continue;
        // Just the pointer is copied, so Fields visits the row that the container holds. RowWriter
        // gets its values by non-const reference and must not change them, or printing would alter
        // the loaded table.
        auto copy = row;  // the field visitor takes the columns by reference
        RowWriter writer(RowName(*copy));
        copy->Fields(writer);
        out += writer.line + end;
    }
    return out;
}

// Truncation toward zero in float, as a pixel position or a percentage is saved; the page was checked
// to hold finite values in range.
std::int32_t Truncated(float value) { return static_cast<std::int32_t>(std::trunc(value)); }

// Guards the casts in Truncated: converting a NaN, an infinity or a float outside the int32 range
// is undefined behaviour in C++.
bool Finite(float value) {
    return std::isfinite(value) && std::fabs(value) < 2147483520.0f;  // the largest float below 2^31
}

// Turns "100,200" into "100;200", which TextCell then leaves unquoted.
std::string ReplaceCommas(std::string text) {
    std::replace(text.begin(), text.end(), ',', ';');
    return text;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the line ends as lineEnd gives them, with no translation by the platform.
    // An existing file is emptied as soon as it is opened, before the new text is written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        FLogger::LogError("CampaignMapExport: cannot create " + path);
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check because buffered bytes may not reach the disk until then; a full
    // disk can show up at this point and not in write.
    out.close();
    if (!out) {
        FLogger::LogError("CampaignMapExport: cannot write " + path);
        return false;
    }
    return true;
}

std::string FileIn(const std::string& folder, const char* name) {
    // An empty folder means the root form "c:", so the campaign map file goes to "c:/" plus its
    // name.
    return (folder.empty() ? std::string("c:") : folder) + "/" + name;
}

}  // namespace campaignmapexport_detail

// ---- cell forms ----

std::string CampaignMapExport::FloatText(float value) {
    std::array<char, 32> buffer{};
    // Uses seven significant digits in the general form, which drops trailing zeros and, unlike
    // stream output, does not depend on the locale. So 0.5 gives "0.5" and 12345678 gives
    // "1.234568e+07".
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    if (error != std::errc()) return "0";
    std::string text(buffer.data(), end);
    // The designers' form: an upper-case "E" and at least two exponent digits.
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        // The example above becomes "1.234568E+07". Text without an exponent passes through
        // unchanged.
        text[e] = 'E';
        // Skips the letter and the sign after it, so that what remains is the exponent's digits.
        const std::size_t digits = e + 2;
        if (text.size() - digits < 2) text.insert(digits, "0");
    }
    return text;
}

std::string CampaignMapExport::TextCell(std::string_view text) {
    // Plain text stays unquoted, and ";" and brackets do not count as special here. An empty text
    // gives an empty cell.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // A quote inside a quoted cell is doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

bool CampaignMapExport::ListItemSafe(std::string_view item) {
    // Refuses the characters that give the bracket form its structure, plus line breaks. Callers
    // must test items with this before TextList, which does no check itself.
    return item.find_first_of("\";,[]\r\n") == std::string_view::npos;
}

std::string CampaignMapExport::TextList(const std::vector<std::string>& items) {
    return campaignmapexport_detail::Bracketed(items, [](const std::string& s) { return campaignmapexport_detail::Quoted(s); });
}

std::string CampaignMapExport::NumberList(const std::vector<std::int32_t>& items) {
    return campaignmapexport_detail::Bracketed(items, [](std::int32_t n) { return std::to_string(n); });
}

std::string CampaignMapExport::UnitList(const std::vector<std::shared_ptr<BattlefieldInitialUnit>>& units) {
    std::vector<std::shared_ptr<BattlefieldInitialUnit>> present;
    // Null units are dropped before joining, since skipping them inside the join would leave stray
    // ";" marks. If none remain, the cell is empty.
    for (const auto& u : units) {
        if (u) present.push_back(u);
    }
    return campaignmapexport_detail::Bracketed(present, [](const std::shared_ptr<BattlefieldInitialUnit>& u) {
        return "[" + std::to_string(u->ID) + ";" + std::to_string(u->X) + ";" + std::to_string(u->Y) + "]";
    });
}

std::string CampaignMapExport::DotList(const std::vector<CampaignMapPage::Segment>& segments) {
    return campaignmapexport_detail::Bracketed(segments, [](const CampaignMapPage::Segment& s) {
        std::string out = "[";
        // Dots are joined within their own segment, so a segment without dots still gives "[]" and
        // the count of segments matches the nodes in pathNode.
        for (std::size_t i = 0; i < s.dots.size(); ++i) {
            if (i > 0) out += ';';
            out += "[" + campaignmapexport_detail::Quoted(FloatText(s.dots[i].first)) + ";" +
                   campaignmapexport_detail::Quoted(FloatText(s.dots[i].second)) + "]";
        }
        return out + "]";
    });
}

// ---- checks ----

std::optional<std::string> CampaignMapExport::Refusal(const CampaignMapPage& page) {
    using campaignmapexport_detail::Finite;
    const std::string map = "map " + std::to_string(page.ChapterId);
    // MergeCampaignMap builds map_list anew from the page's islands, so saving a page with missing
    // stages would drop their ids from the stored map. The message names them, for example "1_3,
    // 1_4".
    if (!page.missingStages.empty()) {
        std::string ids;
        for (const auto& id : page.missingStages) ids += (ids.empty() ? "" : ", ") + id;
        return map + " is incomplete: its stages " + ids + " were not found; rebuild the page before saving";
    }
    for (const auto& island : page.islands) {
        // Both ids are checked because they go to different tables: battleID into the map's
        // map_list, stage.Id into the stage row as its key.
        for (const std::string* id : {&island.battleID, &island.stage.Id}) {
            if (!ListItemSafe(*id) || !ParseStageId(*id)) {
                return map + " island \"" + *id + "\": the id is not two integers joined by \"_\"";
            }
        }
        for (const auto& linked : island.stage.LinkedStageIds) {
            // Linked ids need just be fit for the bracket form; unlike the island's own ids they
            // are not parsed.
            if (!ListItemSafe(linked)) return map + " island " + island.battleID + " linked id \"" + linked + "\"";
        }
        // The scale is tested after the multiplication because MergePve truncates the product. A
        // scale that is finite on its own can still leave the int32 range once it is multiplied by
        // 100.
        if (!Finite(island.x) || !Finite(island.y) || !Finite(island.bossScale * 100.0f)) {
            return map + " island " + island.battleID + ": its position or scale is not a finite number";
        }
    }
    for (const auto& segment : page.segments) {
        if (!ListItemSafe(segment.node)) return map + " path node \"" + segment.node + "\"";
        for (const auto& [x, y] : segment.dots) {
            if (!Finite(x) || !Finite(y)) return map + " path node " + segment.node + ": a dot is not a finite number";
        }
    }
    // No value means that the page may be saved. The checks stop at the first problem, so a page
    // with several is refused again until the last one is mended.
    return std::nullopt;
}

// ---- merges ----

void CampaignMapExport::MergeCampaignMap(const CampaignMapPage& page, T_campaignmapContainer& maps) {
    // Both lists follow the page's order, and nodes come from the same segments as the dots, so
    // the entries of pathNode and pathPoint match by position.
    std::vector<std::string> ids, nodes;
    for (const auto& island : page.islands) ids.push_back(island.battleID);
    for (const auto& segment : page.segments) nodes.push_back(segment.node);
    // Sets all eleven columns, so nothing of a stored row's old content survives the merge.
    const auto fill = [&](T_campaignmapBean& row) {
        row.SetId(page.ChapterId);
        row.SetRelationBattle(page.OwnerCampaignId);
        row.SetRelationBarrier(page.OwnerStage);
        row.SetIsDungeon(page.IsDungeonMap ? 1 : 0);
        row.SetDungeonMapName(page.MapName);
        row.SetBackgroundResource(page.Background);
        row.SetMap_list(TextList(ids));
        row.SetPathNode(TextList(nodes));
        row.SetPathPoint(DotList(page.segments));
        row.SetChallengeTimes(page.ChallengeTimes);
        row.SetExplain(page.DungeonDescription);
    };
    auto& rows = maps.GetList();
    bool found = false;
    for (const auto& row : rows) {
        // The loop goes on after a match, so if several rows have this id they all receive the
        // page's values.
        if (row && row->Id() == page.ChapterId) {
            fill(*row);
            found = true;
        }
    }
    if (!found) {
        auto row = std::make_shared<T_campaignmapBean>();
        fill(*row);
        rows.push_back(std::move(row));
    }
    // Stable, so rows that the comparer holds equal keep the order they had in the table.
    std::stable_sort(rows.begin(), rows.end(), CampaignMapBeanFunc());
}

void CampaignMapExport::MergePve(const CampaignMapPage& page, T_pveContainer& stages) {
    using campaignmapexport_detail::Truncated;
    // Rows are updated or added but not removed: a stage whose island has left the page keeps its
    // row in the table.
    auto& rows = stages.GetList();
    for (const auto& island : page.islands) {
        const Checkpoint& s = island.stage;
        // The search sees rows added by earlier islands. If two islands share a stage id, the
        // second one finds the first one's row and overwrites it, so the id is not added twice.
        auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->Id() == s.Id; });
        const bool existing = it != rows.end();
        // A stored row is changed in place through the shared pointer, so other holders of that
        // row see the new values at once.
        std::shared_ptr<T_pveBean> row = existing ? *it : std::make_shared<T_pveBean>();
        // A stored stage's reward texts are lists, whose items the table writes with ";".
        const auto reward = [existing](const std::string& text) {
            // A new stage keeps its commas: "100,200" stays as it is, and TextCell puts it in
            // quotes when the row is printed.
            return existing ? campaignmapexport_detail::ReplaceCommas(text) : text;
        };
        row->SetId(s.Id);
        row->SetCampId(s.OwnerMapId);
        row->SetRelation_id(TextList(s.LinkedStageIds));
        row->SetFront_id(s.RequiredCampaignId);
        row->SetUnlock(s.UnlockedDirectly ? 1 : 0);
        row->SetPve_num(s.RequiredStageCount);
        row->SetName(s.Name);
        row->SetIcon(s.BaseIconName);
        row->SetClearance(s.ClearsToComplete);
        // A list cell the record could not read is written back as it was loaded while the list is empty.
        const auto numbers = [&s](const char* column, const std::vector<std::int32_t>& list) {
            // The key is the table's column name, so the strings passed below must be the ones the
            // record used when it filled UnreadLists. Once the list has an item, the kept text is
            // ignored.
            const auto kept = s.UnreadLists.find(column);
            return list.empty() && kept != s.UnreadLists.end() ? kept->second : NumberList(list);
        };
        row->SetEnemy_display(numbers("enemy_display", s.DisplayedEnemyCardIds));
        row->SetPicture(s.IconCardId);
        // The table holds a percentage: a scale of 1.5 is stored as 150.
        row->SetScaling(Truncated(island.bossScale * 100.0f));
        row->SetEnemy_card(numbers("enemy_card", s.EnemyCardIds));
        row->SetInitial_unit(UnitList(s.InitialEnemyUnits));
        row->SetCost(s.VitalityCost);
        row->SetRandom(s.RandomDraw ? 1 : 0);
        row->SetGold_reward1(reward(s.FirstWinReward));
        row->SetGold_reward2(reward(s.SecondWinReward));
        row->SetGold_reward3(reward(s.ThirdWinReward));
        row->SetCard_reward1(numbers("card_reward1", s.FirstWinCardIds));
        row->SetCard_reward2(numbers("card_reward2", s.SecondWinCardIds));
        row->SetCard_reward3(numbers("card_reward3", s.ThirdWinCardIds));
        row->SetReward_icon(s.RewardIcon);
        row->SetType(s.StageType);
        row->SetTransfer_id(s.TransferDungeonId);
        // Refusal must have accepted the page before this, as Truncated does no range check. The
        // fraction is cut toward zero, so 3.7 becomes 3 and -3.7 becomes -3.
        row->SetPos_x(Truncated(island.x));
        row->SetPos_y(Truncated(island.y));
        row->SetSpecial_stage(s.SpecialStage);
        // Added within the loop, not after it, so that the search for the next island can find
        // this row.
        if (!existing) rows.push_back(std::move(row));
    }
    // One stable sort after the merge orders the rows as a sort after each island would.
    if (!page.islands.empty()) std::stable_sort(rows.begin(), rows.end(), PveBeanFuncEx());
}

// ---- files ----

std::string CampaignMapExport::CampaignMapText(const T_campaignmapContainer& maps) const {
    // Prints the whole container, not just the page's row, because the file is replaced as a
    // whole.
    return campaignmapexport_detail::Header(campaignmapexport_detail::kMapColumns, "战役单屏配置表", lineEnd) +
           campaignmapexport_detail::Body(maps.GetList(), lineEnd);
}

std::string CampaignMapExport::PveText(const T_pveContainer& stages) const {
    return campaignmapexport_detail::Header(campaignmapexport_detail::kPveColumns, "关卡配置表", lineEnd) +
           campaignmapexport_detail::Body(stages.GetList(), lineEnd);
}

bool CampaignMapExport::SaveInfo(const std::string& folder, const CampaignMapPage& page, T_campaignmapContainer& maps,
                                 T_pveContainer& stages) const {
    // Comes before both merges, so a refused page leaves the containers and the files as they
    // were.
    if (const auto refused = Refusal(page)) {
        FLogger::LogError("CampaignMapExport: not saved: " + *refused);
        return false;
    }
    // Changes the caller's container before the file is written, and a failed write does not undo
    // it. Saving again is harmless to the rows, as the merge finds the same id and fills it once
    // more.
    MergeCampaignMap(page, maps);
    if (!campaignmapexport_detail::WriteFile(campaignmapexport_detail::FileIn(folder, kCampaignMapFile), CampaignMapText(maps))) {
        return false;
    }
    engine::Console::Error("CampaignMap Explort OK");
    // Starts after the map file is complete. If that file failed, the stages are neither merged
    // nor written; if the stage file fails, the result is false although the map file is already
    // new.
    MergePve(page, stages);
    if (!campaignmapexport_detail::WriteFile(campaignmapexport_detail::FileIn(folder, kPveFile), PveText(stages))) return false;
    engine::Console::Error("PVEInfo Explort OK");
    return true;
}
