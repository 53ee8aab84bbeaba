#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

class T_campaignmapBean;

// The campaign-map editor's path widget, on the map page beside its MapList: builds straight and curved
// dotted paths between two islands, keeps the islands' link lists in step, deletes and clears paths,
// rebuilds a stored page's paths, and drops paths whose objects are gone. Each path is a node object named
// "start#end" under WaypointRoot with its dots as children. Main thread only.
class CurveBuilder : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CurveBuilder";
    // The dot template, by its catalogue name under "Templates/".
    static constexpr const char* kDotTemplate = "node";
    // Half the page width: dots of a page-edge path stay within x = ±667.
    static constexpr float kPageEdge = 667.0f;
    // A straight path longer than this many dots is refused.
    static constexpr float kMaxStraightDots = 10000.0f;

    // One path: its node, its two islands and its own dots, start to end.
    struct CurveSegment {
        CurveSegment(engine::SceneObject* start, engine::SceneObject* end, engine::SceneObject* node,
                     const std::vector<engine::Ref<engine::SceneObject>>& dots);
        engine::Ref<engine::SceneObject> PathNode;
        engine::Ref<engine::SceneObject> StartPoint;
        engine::Ref<engine::SceneObject> EndPoint;
        std::vector<engine::Ref<engine::SceneObject>> PathPoints;
    };

    std::vector<engine::Vector2> nodeList;
    bool drawGizmos = true;
    std::int32_t smooth = 5;
    std::int32_t Granularity = 5;
    float Spacing = 80.0f;
    engine::Ref<engine::SceneObject> WaypointRoot;
    engine::Ref<engine::SceneObject> WaypointSegmentNode;
    engine::Ref<engine::SceneObject> StartPoint;
    engine::Ref<engine::SceneObject> EndPoint;
    engine::Ref<engine::SceneObject> DropToDeleteNode;
    std::vector<engine::Ref<engine::SceneObject>> PathNodes;
    std::vector<engine::Ref<engine::SceneObject>> PathPoints;
    std::vector<CurveSegment> Segments;
    std::vector<engine::Ref<engine::SceneObject>> PathKeyPoints;
    std::shared_ptr<engine::Template> dotTemplate;

    void AddNode(engine::Vector2 position) { nodeList.push_back(position); }
    void InsertNode(std::int32_t index, engine::Vector2 position);
    void RemoveNode(std::int32_t index);
    void ClearNodes() { nodeList.clear(); }

    bool BuildStraightLine();
    bool BuildCurve();
    void SpecialLineRule(engine::SceneObject* start, engine::SceneObject* end, std::int32_t lineType);
    void DeleteMapPathNode();
    void AllClearNodes();
    void CreatePathNode(const std::shared_ptr<T_campaignmapBean>& row);
    void DeleteInvalidPath();

    static engine::Vector2 GetBetweenPoint(engine::Vector2 start, engine::Vector2 end, float distance);
    static std::vector<engine::Vector2> CalculateCurve(const std::vector<engine::Vector2>& points, std::int32_t smooth,
                                                       bool curveClose);

    static void RegisterTypes();

private:
    // The dots of a straight path; false (nothing built) when Spacing cannot space them.
    bool StraightDots(engine::Vector2 start, engine::Vector2 end, bool pageEdge, std::vector<engine::Vector2>& dots) const;
    engine::SceneObject* NewPathNode(const std::string& name);
    engine::SceneObject* NewDot(engine::SceneObject* node, std::int32_t number, engine::Vector2 at);
    void Build(engine::SceneObject* start, engine::SceneObject* end, bool curved, bool pageEdge);
    void ClearPaths();
    static void Link(engine::SceneObject* start, engine::SceneObject* end);
};
