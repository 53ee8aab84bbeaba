/*
 * Lays out dots between two scene objects, either at a fixed spacing along a line or by sampling a
 * spline, and creates the objects that show them. The build calls go through Build, which works
 * out positions, makes the node and its dots, records a segment and then links the two islands.
 * CreatePathNode makes the same kinds of object from stored text and leaves the links alone.
 * Segments tells which dots belong to which path, while PathNodes and PathPoints are flat lists
 * over the same objects, so a change to one has to be carried into the others.
 */
#include "pve/editor/CurveBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/ListCell.h"
#include "config/tables/PveTables.h"
#include "engine/console/Console.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "pve/editor/MapItem.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace curvebuilder_detail {

// Says that the line's start or end is set wrongly. The tests look for this exact text in the log.
constexpr const char* kNoEnds = "=====   连线的起点/终点设置出错   =====";

// The line's two ends, or both none with the error shown when either is missing.
std::pair<engine::SceneObject*, engine::SceneObject*> Ends(const engine::Ref<engine::SceneObject>& startPoint,
                                                           const engine::Ref<engine::SceneObject>& endPoint) {
    engine::SceneObject* start = startPoint.TryGet();
    engine::SceneObject* end = endPoint.TryGet();
    if (start != nullptr && end != nullptr) return {start, end};
    engine::Console::Error(kNoEnds);
    return {nullptr, nullptr};
}

// Drops z and stays in the parent's space. Islands, key points and dots are all handled by these
// local numbers, so they line up only where their parents share the same origin and scale.
engine::Vector2 Local(const engine::SceneObject* o) {
    const engine::Vector3 p = o->GetTransform()->LocalPosition();
    return {p.x, p.y};
}

// The limit itself is still on the page: a dot at x = 667 is kept, one at 667.5 is not. Height is
// not checked.
bool BeyondEdge(engine::Vector2 p) { return p.x > CurveBuilder::kPageEdge || p.x < -CurveBuilder::kPageEdge; }

// "a#b" as (a, b); a name without "#" gives two empty ends.
std::pair<std::string, std::string> Ends(const std::string& name) {
    // The cut is at the first "#", so "a#b#c" would give "a" and "b#c". An island name containing
    // "#" could not be found again from its node's name.
    const std::size_t cut = name.find('#');
    if (cut == std::string::npos) return {};
    return {name.substr(0, cut), name.substr(cut + 1)};
}

// Reads a coordinate stored as a number or as text. The whole text has to parse: "10" gives 10,
// while "10px", " 10" and "" give nothing, so a damaged cell is reported by the caller rather than
// half read.
std::optional<float> Coordinate(const nlohmann::json& v) {
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return std::nullopt;
    const std::string text = v.get<std::string>();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
void DropDestroyed(std::vector<engine::Ref<T>>& list) {
    // Runs from the back so that an erase shifts only entries already visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].TryGet() == nullptr) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace curvebuilder_detail

// A null start or end is allowed and leaves that reference empty, as for a stored path whose
// island is not on the page. The dot list is copied, so the caller's vector may go away
// afterwards.
CurveBuilder::CurveSegment::CurveSegment(engine::SceneObject* start, engine::SceneObject* end, engine::SceneObject* node,
                                         const std::vector<engine::Ref<engine::SceneObject>>& dots)
    : PathNode(node), StartPoint(start), EndPoint(end), PathPoints(dots) {}

// Out-of-range positions are clamped rather than refused: a negative index inserts at the front,
// and one at or past the end appends.
void CurveBuilder::InsertNode(std::int32_t index, engine::Vector2 position) {
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    if (at >= nodeList.size()) {
        nodeList.push_back(position);
    } else {
        nodeList.insert(nodeList.begin() + static_cast<std::ptrdiff_t>(at), position);
    }
}

// Unlike InsertNode, an index outside the list is ignored, not clamped, so a wrong index never
// removes a neighbouring point.
void CurveBuilder::RemoveNode(std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < nodeList.size()) {
        nodeList.erase(nodeList.begin() + index);
    }
}

// The distance is in units from start, not a fraction of the way, and is not limited to the length
// of the line.
engine::Vector2 CurveBuilder::GetBetweenPoint(engine::Vector2 start, engine::Vector2 end, float distance) {
    return start + (end - start).normalized() * distance;
}

// Samples a Catmull-Rom spline, which passes through the control points themselves. Each span
// between neighbours p1 and p2 is a cubic in t from 0 to 1, with p0 and p3 on either side shaping
// the tangents. An open curve needs two points; with fewer there is no span and the result is
// empty.
std::vector<engine::Vector2> CurveBuilder::CalculateCurve(const std::vector<engine::Vector2>& points,
                                                          std::int32_t smooth, bool curveClose) {
    // A sample count below 1 would never advance t.
    const std::int32_t samples = std::max(smooth, 1);
    const auto n = static_cast<std::int32_t>(points.size());
    const std::int32_t spans = curveClose ? n : n - 1;
    std::vector<engine::Vector2> result;
    if (spans <= 0) return result;
    result.reserve(static_cast<std::size_t>(spans) * static_cast<std::size_t>(samples + 1));
    const auto at = [&](std::int32_t i) { return points[static_cast<std::size_t>(i)]; };
    for (std::int32_t i = 0; i < spans; ++i) {
        const engine::Vector2 p1 = at(i);
        engine::Vector2 p0, p2, p3;
        if (curveClose) {
            p0 = i == 0 ? at(n - 1) : at(i - 1);
            p2 = i + 1 < n ? at(i + 1) : at(i + 1 - n);
            p3 = i + 2 < n ? at(i + 2) : at(i + 2 - n);
        } else {
            // An open curve has no neighbour beyond its ends, so the end point is used twice. With
            // just two points the samples stay on the straight line between them but are not
            // evenly spaced along it.
            p0 = i == 0 ? p1 : at(i - 1);
            p2 = at(i + 1);
            p3 = i == spans - 1 ? p2 : at(i + 2);
        }
        // At t = 0 the polynomial is p1, and at t = 1 the terms in p0, p1 and p3 cancel and leave
        // p2. That is why neighbouring spans meet without a gap.
        const engine::Vector2 b = 0.5f * (p2 - p0);
        const engine::Vector2 c = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
        const engine::Vector2 d = 0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
        float t = 0;
        const float dt = 1.0f / static_cast<float>(samples);
        for (std::int32_t j = 0; j <= samples; ++j) {
            // The sample at t = 0 repeats the end of the span before, so it is kept for the first
            // span only. Three open points with 4 samples give 5 + 4 = 9 results.
            if (i == 0 || j > 0) result.push_back(p1 + t * (b + t * (c + t * d)));
            t += dt;
        }
    }
    return result;
}

bool CurveBuilder::StraightDots(engine::Vector2 start, engine::Vector2 end, bool pageEdge,
                                std::vector<engine::Vector2>& dots) const {
    const float distance = engine::Vector2::Distance(start, end);
    // Spacing is an editable field, so zero, negative, infinite and NaN values are turned into -1
    // here, before any division by them.
    const float count = std::isfinite(Spacing) && Spacing > 0 ? std::trunc(distance / Spacing) : -1.0f;
    // Written as a negated comparison so that a NaN count, from a NaN distance, is refused too.
    // The upper limit has to be tested before the cast below, since converting a float too large
    // for the integer is undefined.
    if (!(count >= 0) || count > kMaxStraightDots) {
        engine::Console::Error("CurveBuilder: a straight path cannot be spaced by " + std::to_string(Spacing) +
                               " over " + std::to_string(distance) + " units");
        return false;
    }
    const auto n = static_cast<std::int32_t>(count);
    // The last whole step, k = n, is left to the line after the loop, because page-edge paths go
    // without it. For 200 units at spacing 80, n is 2: the loop gives 80 and the final line adds
    // 160.
    for (std::int32_t k = 1; k <= n - 1; ++k) {
        const engine::Vector2 p = GetBetweenPoint(start, end, static_cast<float>(k) * Spacing);
        if (!pageEdge || !curvebuilder_detail::BeyondEdge(p)) dots.push_back(p);
    }
    // With n = 0, when the islands are closer than one spacing, this places a single dot on the
    // start. A page-edge path that short gets no dots.
    if (!pageEdge) dots.push_back(GetBetweenPoint(start, end, static_cast<float>(n) * Spacing));
    return true;
}

engine::SceneObject* CurveBuilder::NewPathNode(const std::string& name) {
    engine::SceneObject* root = WaypointRoot.TryGet();
    // Without a root the node goes under the widget's own object.
    engine::Transform* parent = root != nullptr ? root->GetTransform() : Owner()->GetTransform();
    const engine::SceneObject* model = WaypointSegmentNode.TryGet();
    engine::SceneObject* node = model != nullptr ? UITool::CreateObject(model, parent) : nullptr;
    // No model set, or a failed copy, still gives a usable node: a bare object that only holds the
    // dots.
    if (node == nullptr) {
        node = engine::SceneObject::Create(name);
        node->GetTransform()->SetParent(parent, false);
    }
    node->SetName(name);
    // Dots are placed by the islands' local numbers, so the node must add no offset or scale of
    // its own. A copied model could bring both.
    node->GetTransform()->SetLocalPosition({0, 0, 0});
    node->GetTransform()->SetLocalScale({1, 1, 1});
    node->SetActive(true);
    PathNodes.emplace_back(node);
    return node;
}

engine::SceneObject* CurveBuilder::NewDot(engine::SceneObject* node, std::int32_t number, engine::Vector2 at) {
    // Looked up on first use and kept. If the lookup gives nothing, the next dot tries again, and
    // meanwhile plain objects stand in.
    if (!dotTemplate) dotTemplate = CustomResources::GetTemplateByName(kDotTemplate);
    engine::SceneObject* dot = dotTemplate ? UITool::CreateObject(dotTemplate, node->GetTransform()) : nullptr;
    if (dot == nullptr) {
        dot = engine::SceneObject::Create();
        dot->GetTransform()->SetParent(node->GetTransform(), false);
    }
    dot->SetName("Node_" + std::to_string(number));
    dot->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    // Adds to the flat list only; the caller collects the dots of its own path for the segment.
    PathPoints.emplace_back(dot);
    return dot;
}

void CurveBuilder::Link(engine::SceneObject* start, engine::SceneObject* end) {
    // Links are kept by object name and in both directions, so renaming an island later does not
    // update the lists that mention it. An end without a MapItem is passed over.
    if (auto* s = start->GetComponent<MapItem>()) s->Stage.LinkOnce(end->Name());
    if (auto* e = end->GetComponent<MapItem>()) e->Stage.LinkOnce(start->Name());
}

void CurveBuilder::Build(engine::SceneObject* start, engine::SceneObject* end, bool curved, bool pageEdge) {
    using curvebuilder_detail::Local;
    std::vector<engine::Ref<engine::SceneObject>> own;
    if (!curved) {
        nodeList = {Local(start), Local(end)};
        std::vector<engine::Vector2> dots;
        // The dots are worked out before any object is made, so a refused spacing leaves no node,
        // segment or link behind. Only nodeList has changed by then.
        if (!StraightDots(nodeList[0], nodeList[1], pageEdge, dots)) return;
        engine::SceneObject* node = NewPathNode(start->Name() + "#" + end->Name());
        for (std::size_t k = 0; k < dots.size(); ++k) own.emplace_back(NewDot(node, static_cast<std::int32_t>(k), dots[k]));
        Segments.emplace_back(start, end, node, own);
    } else {
        nodeList = {Local(start)};
        for (const auto& key : PathKeyPoints) {
            if (const engine::SceneObject* k = key.TryGet()) nodeList.push_back(Local(k));
        }
        nodeList.push_back(Local(end));
        engine::SceneObject* node = NewPathNode(start->Name() + "#" + end->Name());
        const std::vector<engine::Vector2> samples = CalculateCurve(nodeList, smooth, false);
        const auto count = static_cast<std::int32_t>(samples.size());
        // Thins the samples to roughly Granularity dots; both maxima keep the divisor and the step
        // at 1 or more, as a step of 0 would loop for ever. With 11 samples and Granularity 5 the
        // step is 2, giving samples 0, 2, 4, 6, 8 and 10. The end gets a dot only when the step
        // lands on the last sample.
        const std::int32_t step = std::max(count / std::max(Granularity, 1), 1);
        for (std::int32_t index = 0; index < count; index += step) {
            const engine::Vector2 p = samples[static_cast<std::size_t>(index)];
            if (pageEdge && curvebuilder_detail::BeyondEdge(p)) continue;
            // Numbered by sample index, so names in a thinned or page-edge curve can have gaps,
            // unlike those of a straight path.
            own.emplace_back(NewDot(node, index, p));
        }
        Segments.emplace_back(start, end, node, own);
    }
    Link(start, end);
}

bool CurveBuilder::BuildStraightLine() {
    const auto [start, end] = curvebuilder_detail::Ends(StartPoint, EndPoint);
    // Ends gives both objects or neither, so testing one is enough.
    if (start == nullptr) return false;
    const std::size_t before = Segments.size();
    Build(start, end, false, false);
    // Build returns nothing, so a refused spacing is recognised by the segment count not having
    // grown.
    return Segments.size() > before;
}

bool CurveBuilder::BuildCurve() {
    const auto [start, end] = curvebuilder_detail::Ends(StartPoint, EndPoint);
    if (start == nullptr) return false;
    Build(start, end, true, false);
    return true;
}

// Takes its ends from the caller rather than from the StartPoint and EndPoint fields. Type 0 draws
// a straight path and any other value a curve through PathKeyPoints, both with the page-edge limit
// on.
void CurveBuilder::SpecialLineRule(engine::SceneObject* start, engine::SceneObject* end, std::int32_t lineType) {
    if (start == nullptr || end == nullptr) return;
    Build(start, end, lineType != 0, true);
}

void CurveBuilder::DeleteMapPathNode() {
    engine::SceneObject* dropped = DropToDeleteNode.TryGet();
    if (dropped == nullptr) {
        FLogger::LogError("调皮的路径离家出走=====通知有关部门处理");
        return;
    }
    // Both flat lists are refilled from the remaining segments below, which spares searching them
    // for the removed path's entries.
    PathNodes.clear();
    PathPoints.clear();
    const auto it = std::find_if(Segments.begin(), Segments.end(),
                                 [dropped](const CurveSegment& s) { return s.PathNode.TryGet() == dropped; });
    if (it != Segments.end()) {
        const auto [a, b] = curvebuilder_detail::Ends(dropped->Name());
        const auto unlink = [](engine::SceneObject* island, const std::string& name, const std::string& other) {
            MapItem* item = island != nullptr ? island->GetComponent<MapItem>() : nullptr;
            // The link goes only if the island still has the name it had when the node was named;
            // for "1_1#1_2", the start must still be called "1_1".
            if (item == nullptr || island->Name() != name) return;
            auto& links = item->Stage.LinkedStageIds;
            if (auto at = std::find(links.begin(), links.end(), other); at != links.end()) links.erase(at);
        };
        unlink(it->StartPoint.TryGet(), a, b);
        unlink(it->EndPoint.TryGet(), b, a);
        // The names were read from the node above, so it can be destroyed only now.
        engine::SceneObject::DestroyImmediate(dropped);
        Segments.erase(it);
    }
    for (const CurveSegment& s : Segments) {
        PathNodes.push_back(s.PathNode);
        PathPoints.insert(PathPoints.end(), s.PathPoints.begin(), s.PathPoints.end());
    }
    // Cleared even when the object was no known path, in which case nothing is destroyed.
    DropToDeleteNode = {};
}

// Destroys what the flat lists hold and leaves the islands' links as they are, so CreatePathNode
// can use it without losing them.
void CurveBuilder::ClearPaths() {
    nodeList.clear();
    for (auto* list : {&PathPoints, &PathNodes}) {
        for (const auto& o : *list) {
            if (engine::SceneObject* obj = o.TryGet()) engine::SceneObject::DestroyImmediate(obj);
        }
        list->clear();
    }
    Segments.clear();
}

void CurveBuilder::AllClearNodes() {
    ClearPaths();
    if (const MapList* page = Owner()->GetComponent<MapList>()) {
        for (const auto& island : page->AllIslands) {
            if (MapItem* item = island.TryGet()) item->Stage.LinkedStageIds.clear();
        }
    }
}

void CurveBuilder::CreatePathNode(const std::shared_ptr<T_campaignmapBean>& row) {
    // Runs before the row is checked, so a missing or empty row leaves the page without paths.
    ClearPaths();
    if (!row || row->PathNode().empty() || row->PathPoint().empty()) return;
    const nlohmann::json names = engine::safejson::Read(NormalizeListCell(row->PathNode()), "map path nodes");
    if (!names.is_array()) return;
    const nlohmann::json points = engine::safejson::Read(NormalizeListCell(row->PathPoint()), "map path points");
    const MapList* page = Owner()->GetComponent<MapList>();
    const auto island = [page](const std::string& name) -> engine::SceneObject* {
        engine::SceneObject* found = nullptr;
        if (page == nullptr) return found;
        for (const auto& i : page->AllIslands) {
            // The search does not stop at a match, so of several islands with one name the last is
            // taken.
            if (MapItem* item = i.TryGet(); item != nullptr && item->Owner()->Name() == name) found = item->Owner();
        }
        return found;
    };
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (!names[k].is_string()) {
            FLogger::LogWarning("CurveBuilder: map " + std::to_string(row->Id()) + " path node " + std::to_string(k) +
                                " has no name");
            // Skipping by index keeps names and dot lists paired: the next name still reads the
            // dot list at its own position.
            continue;
        }
        const std::string name = names[k].get<std::string>();
        engine::SceneObject* node = NewPathNode(name);
        std::vector<engine::Ref<engine::SceneObject>> own;
        // A stored row may hold fewer dot lists than nodes: such a node gets no dots.
        const bool hasDots = points.is_array() && k < points.size() && points[k].is_array();
        for (std::size_t j = 0; hasDots && j < points[k].size(); ++j) {
            const nlohmann::json& dot = points[k][j];
            const auto x = dot.is_array() && dot.size() == 2 ? curvebuilder_detail::Coordinate(dot[0]) : std::nullopt;
            const auto y = dot.is_array() && dot.size() == 2 ? curvebuilder_detail::Coordinate(dot[1]) : std::nullopt;
            if (!x || !y) {
                FLogger::LogWarning("CurveBuilder: path node " + name + " dot " + std::to_string(j) + " is not two numbers");
                continue;
            }
            own.emplace_back(NewDot(node, static_cast<std::int32_t>(j), {*x, *y}));
        }
        const auto [a, b] = curvebuilder_detail::Ends(name);
        // A name without "#", or one naming no island here, still gets its node and dots, with
        // empty ends. DeleteInvalidPath would later drop such a record.
        Segments.emplace_back(a.empty() ? nullptr : island(a), b.empty() ? nullptr : island(b), node, own);
    }
}

void CurveBuilder::DeleteInvalidPath() {
    curvebuilder_detail::DropDestroyed(PathNodes);
    curvebuilder_detail::DropDestroyed(PathPoints);
    for (std::size_t i = Segments.size(); i-- > 0;) {
        const CurveSegment& s = Segments[i];
        // One lost dot or island is enough to drop the whole record. Objects that still exist are
        // not destroyed here, and the islands' links are not changed.
        const bool broken = s.PathNode.TryGet() == nullptr || s.EndPoint.TryGet() == nullptr ||
                            s.StartPoint.TryGet() == nullptr ||
                            std::any_of(s.PathPoints.begin(), s.PathPoints.end(),
                                        [](const engine::Ref<engine::SceneObject>& d) { return d.TryGet() == nullptr; });
        if (broken) Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CurveBuilder::RegisterTypes() { SCREEN_TYPE(CurveBuilder); }
