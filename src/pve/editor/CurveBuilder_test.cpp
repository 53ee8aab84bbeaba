// The campaign-map editor's path widget on a real page: the dots of straight, page-edge and curved paths,
// the islands' link lists, deleting, clearing and rebuilding paths from a stored row, dropping paths whose
// objects are gone, and the operator's fields that would otherwise make a build run for ever.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "pve/editor/CampaignMapExport.h"
#include "support/pve/editor/EditorTestFixture.h"

namespace CurveBuilder_test {

using editortest::EditorTest;

// Reads results back through the last segment, since a build appends its own there.
class CurveBuilderTest : public EditorTest {
protected:
    // The dots of the last segment: their numbers (from their names) and positions.
    struct Dot {
        std::string name;
        engine::Vector2 at;
    };
    // Needs at least one segment, so tests call it after a build that is known to have succeeded.
    std::vector<Dot> LastDots() const {
        std::vector<Dot> out;
        for (const auto& d : curves->Segments.back().PathPoints) out.push_back({d->Name(), At(d)});
        return out;
    }
    // Fills the two fields that BuildStraightLine and BuildCurve read. SpecialLineRule is given
    // its islands directly and does not need this.
    void Ends(MapItem* a, MapItem* b) {
        curves->StartPoint = engine::Ref<engine::SceneObject>(a->Owner());
        curves->EndPoint = engine::Ref<engine::SceneObject>(b->Owner());
    }
};

// Runs the same checks for both straight kinds, so the table shows where they differ: the
// page-edge kind leaves out the last whole step and any dot past the edge.
TEST_F(CurveBuilderTest, StraightAndPageEdgePathsPlaceTheirDotsBySpacing) {
    struct Case {
        const char* name;
        float from, to;  // x of the two islands (y 30)
        int lineType;    // -1: BuildStraightLine, else SpecialLineRule with it
        std::vector<float> dots;  // x of each dot, numbered 0, 1, ...
    };
    // Spacing is 80 throughout. 240 / 80 is exactly 3, so the last dot falls on the end island; 50
    // / 80 truncates to 0 and leaves the single dot on the start. From 500 to 1434 there are 11
    // whole steps, but 580 and 660 are the only dots within 667, as the third would be at 740.
    const Case cases[] = {
        {"200 apart", 0, 200, -1, {80, 160}},
        {"240 apart: the last dot on the end", 0, 240, -1, {80, 160, 240}},
        {"50 apart: one dot on the start", 0, 50, -1, {0}},
        {"page edge, 200 apart", 0, 200, 0, {80}},
        {"page edge, 50 apart", 0, 50, 0, {}},
        {"page edge, towards an island beyond it", 500, 1434, 0, {580, 660}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and reuse the same island names, and the counts below expect
        // exactly one path.
        ClearPage();
        MapItem* a = IslandAt("1_1", c.from, 30);
        MapItem* b = IslandAt("1_2", c.to, 30);
        if (c.lineType < 0) {
            Ends(a, b);
            ASSERT_TRUE(curves->BuildStraightLine());
        } else {
            curves->SpecialLineRule(a->Owner(), b->Owner(), c.lineType);
        }
        // Holds for the case without dots too: such a path still has a node and a segment.
        ASSERT_EQ(curves->Segments.size(), 1u);
        ASSERT_EQ(curves->PathNodes.size(), 1u);
        EXPECT_EQ(curves->PathNodes[0]->Name(), "1_1#1_2");
        EXPECT_EQ(curves->PathNodes[0]->GetTransform()->Parent(), curves->WaypointRoot->GetTransform());
        const auto dots = LastDots();
        ASSERT_EQ(dots.size(), c.dots.size());
        for (std::size_t k = 0; k < dots.size(); ++k) {
            // Numbers run without gaps even where dots were cut at the page edge, because they are
            // given after the cut.
            EXPECT_EQ(dots[k].name, "Node_" + std::to_string(k));
            EXPECT_NEAR(dots[k].at.x, c.dots[k], 1e-3f);
            EXPECT_FLOAT_EQ(dots[k].at.y, 30);
            EXPECT_LE(std::fabs(dots[k].at.x), CurveBuilder::kPageEdge);
        }
        EXPECT_EQ(curves->PathPoints.size(), c.dots.size());
        // Both islands are linked whatever the number of dots, including none.
        EXPECT_EQ(Links(a), std::vector<std::string>{"1_2"});
        EXPECT_EQ(Links(b), std::vector<std::string>{"1_1"});
    }
}

// Uses the default smooth and Granularity of 5. Two control points give 6 samples at step 1; a key
// point makes a second span and 11 samples, so the step becomes 2 and the names go up in twos.
TEST_F(CurveBuilderTest, CurvesGetSixDotsNumberedBySample) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> keys;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"no key points", {}, {"Node_0", "Node_1", "Node_2", "Node_3", "Node_4", "Node_5"}},
        {"one key point", {{50, 80}}, {"Node_0", "Node_2", "Node_4", "Node_6", "Node_8", "Node_10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPage();
        MapItem* a = IslandAt("1_1", 0, 0);
        MapItem* b = IslandAt("1_2", 100, 0);
        for (const engine::Vector2 k : c.keys) {
            engine::SceneObject* key = engine::SceneObject::Create("key");
            // Key points are read by local position, so they are put under the page before being
            // placed.
            key->GetTransform()->SetParent(page->GetTransform(), false);
            key->GetTransform()->SetLocalPosition({k.x, k.y, 0});
            curves->PathKeyPoints.emplace_back(key);
        }
        Ends(a, b);
        ASSERT_TRUE(curves->BuildCurve());
        const auto dots = LastDots();
        ASSERT_EQ(dots.size(), c.names.size());
        for (std::size_t k = 0; k < dots.size(); ++k) EXPECT_EQ(dots[k].name, c.names[k]);
        // In both cases the step divides the last sample's index (5 by 1, 10 by 2), so the last
        // dot lands on the end island.
        EXPECT_NEAR(dots.front().at.x, 0, 1e-3f);
        EXPECT_NEAR(dots.back().at.x, 100, 1e-3f);
        EXPECT_NEAR(dots.back().at.y, 0, 1e-3f);
        // Only the order is checked, not the gaps: with both end points doubled the sampling is
        // denser near the ends. The first dot after the start is at 15.2, not 20.
        if (c.keys.empty()) {
            for (std::size_t k = 1; k < dots.size(); ++k) {
                EXPECT_GT(dots[k].at.x, dots[k - 1].at.x) << "along the segment, start to end";
                EXPECT_NEAR(dots[k].at.y, 0, 1e-4f);
            }
        }
        // The control points stay in the widget after the build: the start, the key points in
        // order, then the end.
        EXPECT_EQ(curves->nodeList.size(), c.keys.size() + 2);
    }
    // The sampling itself: (n - 1) × smooth + 1 points, from the first point to the last.
    const auto samples = CurveBuilder::CalculateCurve({{0, 0}, {10, 10}, {20, 0}}, 4, false);
    ASSERT_EQ(samples.size(), 9u);
    // Sample 4 closes the first span, so it must be the middle control point itself; this shows
    // that the curve passes through its points.
    EXPECT_NEAR(samples[4].x, 10, 1e-4f);
    EXPECT_NEAR(samples[4].y, 10, 1e-4f);
    // A single open point has no span to sample.
    EXPECT_TRUE(CurveBuilder::CalculateCurve({{1, 1}}, 5, false).empty());
    // Closing three points adds a span back to the first: 3 × 5 + 1 = 16.
    EXPECT_EQ(CurveBuilder::CalculateCurve({{0, 0}, {10, 0}, {10, 10}}, 5, true).size(), 16u);
}

// Takes a straight, a curved and a page-edge path together through saving and loading, so a dot
// credited to the wrong path or lost on the way would show.
TEST_F(CurveBuilderTest, SegmentsKeepTheirOwnDotsAndComeBackFromTheStoredRow) {
    MapItem* a = IslandAt("1_1", -300, 0);
    MapItem* b = IslandAt("1_2", 0, 100);
    MapItem* c = IslandAt("1_3", 240, 100);
    Ends(a, b);
    ASSERT_TRUE(curves->BuildStraightLine());
    Ends(b, c);
    ASSERT_TRUE(curves->BuildCurve());
    // Runs from the third island back to the first, so each island is an end of two paths and the
    // stored names must tell the direction apart.
    curves->SpecialLineRule(c->Owner(), a->Owner(), 0);
    ASSERT_EQ(curves->Segments.size(), 3u);
    std::size_t total = 0;
    std::vector<CampaignMapPage::Segment> saved;
    for (const auto& s : curves->Segments) {
        // A dot has to hang under its own path's node, because destroying the node is meant to
        // take its dots along.
        for (const auto& d : s.PathPoints) EXPECT_EQ(d->GetTransform()->Parent(), s.PathNode->GetTransform());
        total += s.PathPoints.size();
        // Copied out as plain names and numbers, since the rebuild destroys the objects they came
        // from.
        CampaignMapPage::Segment one{s.PathNode->Name(), {}};
        for (const auto& d : s.PathPoints) one.dots.emplace_back(At(d).x, At(d).y);
        saved.push_back(one);
    }
    // The flat list holds each path's dots once: here 3 straight, 6 curved and 5 page-edge ones.
    EXPECT_EQ(total, curves->PathPoints.size());

    // The stored cells as the export writes them, rebuilt.
    auto row = std::make_shared<T_campaignmapBean>();
    std::vector<std::string> names;
    for (const auto& s : saved) names.push_back(s.node);
    row->SetPathNode(CampaignMapExport::TextList(names));
    row->SetPathPoint(CampaignMapExport::DotList(saved));
    curves->CreatePathNode(row);
    Frames(1);
    ASSERT_EQ(curves->Segments.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& s = curves->Segments[i];
        // Segments come back in stored order, which is what lets the saved copy be compared by
        // index.
        EXPECT_EQ(s.PathNode->Name(), saved[i].node);
        ASSERT_EQ(s.PathPoints.size(), saved[i].dots.size());
        for (std::size_t k = 0; k < s.PathPoints.size(); ++k) {
            // Compared to within a few float steps, so the stored text has to carry enough digits
            // to give the position back.
            EXPECT_FLOAT_EQ(At(s.PathPoints[k]).x, saved[i].dots[k].first);
            EXPECT_FLOAT_EQ(At(s.PathPoints[k]).y, saved[i].dots[k].second);
        }
    }
    // The row holds no object references; the ends are found again by splitting "1_1#1_2" and
    // matching island names on the page.
    EXPECT_EQ(curves->Segments[0].StartPoint.TryGet(), a->Owner());
    EXPECT_EQ(curves->Segments[0].EndPoint.TryGet(), b->Owner());
    EXPECT_EQ(curves->WaypointRoot->GetTransform()->ChildCount(), 3) << "the old nodes went at once";
}

// Covers the limits of the index arguments first, then removes one of two paths that share an
// island.
TEST_F(CurveBuilderTest, ControlPointEditsAndDeletingOnePath) {
    curves->AddNode({1, 1});
    curves->AddNode({2, 2});
    // The list goes 1, 2, then 0, 1, 2 as -3 is taken as the front, then 0, 1, 2, 3 as an index
    // equal to the size appends.
    curves->InsertNode(-3, {0, 0});
    curves->InsertNode(static_cast<std::int32_t>(curves->nodeList.size()), {3, 3});
    // One past the last entry, so nothing is removed and four points remain.
    curves->RemoveNode(static_cast<std::int32_t>(curves->nodeList.size()));
    ASSERT_EQ(curves->nodeList.size(), 4u);
    EXPECT_EQ(curves->nodeList.front().x, 0);
    EXPECT_EQ(curves->nodeList.back().x, 3);
    curves->RemoveNode(1);
    EXPECT_EQ(curves->nodeList[1].x, 2);

    MapItem* a = IslandAt("1_1", 0, 0);
    MapItem* b = IslandAt("1_2", 200, 0);
    MapItem* c = IslandAt("1_3", 400, 0);
    Ends(a, b);
    ASSERT_TRUE(curves->BuildStraightLine());
    Ends(b, c);
    ASSERT_TRUE(curves->BuildStraightLine());
    // The middle island carries a link from each path, in the order they were built.
    EXPECT_EQ(Links(b), (std::vector<std::string>{"1_1", "1_3"}));

    curves->DeleteMapPathNode();  // nothing dropped
    // The message is the only effect of a delete with nothing dropped; both paths stay.
    EXPECT_TRUE(Logged("调皮的路径离家出走=====通知有关部门处理"));
    EXPECT_EQ(curves->Segments.size(), 2u);
    curves->DropToDeleteNode = curves->Segments[0].PathNode;
    curves->DeleteMapPathNode();
    ASSERT_EQ(curves->Segments.size(), 1u);
    EXPECT_TRUE(Links(a).empty());
    // Only the link of the deleted path goes from the shared island; its link to the third one has
    // to survive.
    EXPECT_EQ(Links(b), std::vector<std::string>{"1_3"});
    EXPECT_EQ(Links(c), std::vector<std::string>{"1_2"});
    EXPECT_EQ(curves->PathNodes.size(), 1u);
    // The flat lists must match the one remaining segment, with no entries left from the deleted
    // path.
    EXPECT_EQ(curves->PathPoints.size(), curves->Segments[0].PathPoints.size());
    // A second delete without a new drop therefore reports again instead of acting on an old
    // object.
    EXPECT_FALSE(curves->DropToDeleteNode);
    EXPECT_EQ(curves->WaypointRoot->GetTransform()->ChildCount(), 1);

    curves->AllClearNodes();
    EXPECT_TRUE(curves->Segments.empty());
    // Clearing everything also empties the link lists, which loading a stored row does not do.
    EXPECT_TRUE(Links(b).empty());
    EXPECT_EQ(curves->WaypointRoot->GetTransform()->ChildCount(), 0);
}

// First loses an island under a built path, then loads a row whose two cells do not match in
// length.
TEST_F(CurveBuilderTest, PathsOfADestroyedIslandOrAShortStoredRowAreDropped) {
    MapItem* a = IslandAt("1_1", 0, 0);
    MapItem* b = IslandAt("1_2", 200, 0);
    MapItem* c = IslandAt("1_3", 400, 0);
    Ends(a, b);
    ASSERT_TRUE(curves->BuildStraightLine());
    Ends(b, c);
    ASSERT_TRUE(curves->BuildStraightLine());
    // Destroyed at once, so the second segment's end reference is already empty when the check
    // runs.
    engine::SceneObject::DestroyImmediate(c->Owner());
    curves->DeleteInvalidPath();
    ASSERT_EQ(curves->Segments.size(), 1u);
    // The path between the two islands still present is kept.
    EXPECT_EQ(curves->Segments[0].EndPoint.TryGet(), b->Owner());

    // Two names but one dot list, and a name without "#": nodes without dots and with empty ends.
    auto row = std::make_shared<T_campaignmapBean>();
    // Three names against one dot list, in the stored form with ";" between items. The second name
    // has no "#", so it has no ends to look up.
    row->SetPathNode("[\"1_1#1_2\";\"lonely\";\"1_2#1_1\"]");
    row->SetPathPoint("[[[\"10\";\"0\"]]]");
    curves->CreatePathNode(row);
    ASSERT_EQ(curves->Segments.size(), 3u);
    // The only dot list belongs to the first name, and its coordinates are text rather than
    // numbers.
    EXPECT_EQ(curves->Segments[0].PathPoints.size(), 1u);
    EXPECT_TRUE(curves->Segments[1].PathPoints.empty());
    EXPECT_FALSE(curves->Segments[1].StartPoint);
    EXPECT_TRUE(curves->Segments[2].PathPoints.empty());
    // The third path has no dots but both its islands, and having no dots does not make a path
    // invalid.
    curves->DeleteInvalidPath();
    EXPECT_EQ(curves->Segments.size(), 2u) << "only the path without ends goes";
}

// A straight path reports a bad Spacing and builds nothing, while a curve raises a bad smooth or
// Granularity to 1 and carries on.
TEST_F(CurveBuilderTest, OperatorFieldsThatCannotSpaceAPathAreRefusedOrTakenAsOne) {
    MapItem* a = IslandAt("1_1", 0, 0);
    MapItem* b = IslandAt("1_2", 100, 0);
    Ends(a, b);
    // The first four fail the check of Spacing itself. The last is a valid number, but 100 units
    // at 0.001 goes over the limit of 10 000 dots.
    const float refused[] = {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             0.001f};  // the last: 100 000 dots
    for (float spacing : refused) {
        SCOPED_TRACE(spacing);
        curves->Spacing = spacing;
        // Counted afresh in each round, because the page-edge call at the end of a round reports
        // an error of its own.
        const int errors = console->Count(engine::LogKind::Error);
        EXPECT_FALSE(curves->BuildStraightLine());
        EXPECT_EQ(console->Count(engine::LogKind::Error), errors + 1);
        EXPECT_TRUE(curves->Segments.empty());
        // No empty node may be left behind by a refused build.
        EXPECT_TRUE(curves->PathNodes.empty());
        curves->SpecialLineRule(a->Owner(), b->Owner(), 0);
        EXPECT_TRUE(curves->Segments.empty());
    }
    // Puts the default back. A curve does not use Spacing, so only the two fields set below matter
    // for the next build.
    curves->Spacing = 80;
    curves->smooth = 0;
    curves->Granularity = 0;
    ASSERT_TRUE(curves->BuildCurve());
    const auto dots = LastDots();
    // One sample a span gives two samples, and the step of two leaves the dot on the start.
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots.front().at.x, 0, 1e-3f);
    // No ends at all.
    curves->StartPoint = {};
    // One missing end is enough to refuse the build; EndPoint is still set here.
    EXPECT_FALSE(curves->BuildStraightLine());
    EXPECT_TRUE(Logged("=====   连线的起点/终点设置出错   ====="));
}

}  // namespace CurveBuilder_test
