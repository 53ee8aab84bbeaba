/*
 * Drives asynchronous bundle opens one tick at a time and checks the manager's node list, the
 * callbacks and the cache between ticks. Each test writes a manifest and bundle files into a
 * BundleWorld, starts the manager only after that, queues requests and then ticks. A bundle that
 * the manifest names but no WriteBundle call creates is how a failed open is staged. The last test
 * goes through AssetBundleLoader, which turns short names into manifest keys and hands back assets
 * instead of bundles.
 */
#include "assets/loading/AssetBundleMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/loading/AssetBundleLoader.h"
#include "engine/assets/AssetTypes.h"
#include "support/ConsoleCapture.h"
#include "support/assets/loading/BundleTestWorld.h"

namespace AssetBundleMgrAsync_test {

using bundletest::ManifestBytes;
using Walk = std::vector<std::pair<std::string, LoaderType>>;

// The node list, front to back, as (bundle, state).
Walk NodesOf(const AssetBundleMgr& mgr) {
    // Names and states are copied out, so a snapshot stays comparable after its nodes have left
    // the list and had their names cleared.
    Walk out;
    for (const auto& node : mgr.Nodes()) out.emplace_back(node->BundleName, node->Status);
    return out;
}

// called tells a callback that has not run from one that reported failure; both leave ok false and
// item null.
struct Reply {
    bool called = false;
    bool ok = false;
    std::shared_ptr<AssetBundleItem> item;
};

// The callback holds a reference to reply, so the Reply has to outlive the pending request.
BundleLoaderNode::CallBack Record(Reply& reply) {
    return [&reply](bool ok, std::shared_ptr<AssetBundleItem> item) {
        reply.called = true;
        reply.ok = ok;
        reply.item = std::move(item);
    };
}

// Follows main and its dependency dep through every state. dep needs three ticks to open, and main
// spends the first two of them waiting in SubNoneLoad.
TEST(AssetBundleMgrAsyncTest, DependenciesLoadAheadOfTheirRequesterOneStatePerWalk) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes().Assets({{"Assets/a.asset", "main"}}).Bundles({{"main", {"dep"}}}));
    world.WriteBundle("main");
    world.WriteBundle("dep");
    auto mgr = world.Start();
    Reply reply;
    mgr->LoadAsync("Assets/a.asset", Record(reply), ResourceLoadFlag::Reference);
    using L = LoaderType;
    // Queuing alone changes no state: both nodes are still at Node, and dep already stands in
    // front although only main was asked for.
    EXPECT_EQ(NodesOf(*mgr), (Walk{{"dep", L::Node}, {"main", L::Node}}));
    // One row per tick, compared after it. dep goes LoadStart, Loading, gone in ticks 0 to 2; main
    // goes LoadStart, Loading, gone in ticks 2 to 4.
    const std::vector<Walk> ticks = {
        {{"dep", L::LoadStart}, {"main", L::SubNoneLoad}},
        {{"dep", L::Loading}, {"main", L::SubNoneLoad}},
        // The open is reported; dep leaves, and main behind it starts in the same walk.
        {{"main", L::LoadStart}},
        {{"main", L::Loading}},
        {},
    };
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Checked ahead of each tick, so the callback may run in the fifth tick and no earlier.
        EXPECT_FALSE(reply.called) << "before tick " << i;
        world.Tick();
        EXPECT_EQ(NodesOf(*mgr), ticks[i]) << "tick " << i;
    }
    ASSERT_TRUE(reply.called);
    EXPECT_TRUE(reply.ok);
    ASSERT_NE(reply.item, nullptr);
    EXPECT_EQ(reply.item->Name, "main");
    EXPECT_TRUE(reply.item->IsAlive());
    // The dependency ends up in the cache as a live bundle too, although no request named it.
    EXPECT_TRUE(mgr->Cache().GetBundle("dep")->IsAlive());
}

// leaf is listed as a dependency of mid but has no file, so its open fails and the failure climbs
// through mid to top.
TEST(AssetBundleMgrAsyncTest, AFailedDependencyFailsOneLevelPerWalkUpToTheRequest) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes()
                            .Assets({{"Assets/top.asset", "top"}, {"Assets/mid.asset", "mid"}})
                            .Bundles({{"top", {"mid"}}, {"mid", {"leaf"}}}));
    world.WriteBundle("top");
    world.WriteBundle("mid");
    auto mgr = world.Start();
    Reply top;
    Reply mid;
    mgr->LoadAsync("Assets/top.asset", Record(top), ResourceLoadFlag::Reference);
    // mid already has a node as a dependency of top, so this request joins it: the list holds
    // three nodes, not four.
    mgr->LoadAsync("Assets/mid.asset", Record(mid), ResourceLoadFlag::Reference);
    using L = LoaderType;
    ASSERT_EQ(NodesOf(*mgr), (Walk{{"leaf", L::Node}, {"mid", L::Node}, {"top", L::Node}}));
    engine::test::ConsoleCapture console;
    world.Tick();
    world.Tick();
    // Two ticks bring leaf to Loading while both requesters wait. The third tick is the first that
    // can report the failure.
    EXPECT_EQ(NodesOf(*mgr), (Walk{{"leaf", L::Loading}, {"mid", L::SubNoneLoad}, {"top", L::SubNoneLoad}}));
    struct Step {
        Walk nodes;
        std::vector<std::string> failed;  // bundles logged so far
    };
    // When leaf fails, mid only changes to LoadFail, which uses up its one move for that walk. It
    // is logged and removed in the next walk, and top follows in the one after.
    const std::vector<Step> steps = {
        {{{"mid", L::LoadFail}, {"top", L::SubNoneLoad}}, {"leaf"}},
        {{{"top", L::LoadFail}}, {"leaf", "mid"}},
        {{}, {"leaf", "mid", "top"}},
    };
    for (const Step& step : steps) {
        world.Tick();
        EXPECT_EQ(NodesOf(*mgr), step.nodes);
        for (const char* name : {"leaf", "mid", "top"}) {
            // Names that have not failed yet must be absent from the log, so a failure that climbs
            // two levels in one tick is caught as well.
            const bool expected = std::find(step.failed.begin(), step.failed.end(), name) != step.failed.end();
            EXPECT_EQ(console.Contains(std::string("加载Bundle失败! BundleName = ") + name), expected) << name;
        }
    }
    for (const Reply* r : {&top, &mid}) {
        EXPECT_TRUE(r->called);
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->item, nullptr);
    }
}

TEST(AssetBundleMgrAsyncTest, ARepeatedRequestJoinsItsNodeAndAnOpenBundleAnswersAtOnce) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes().Assets({{"Assets/a.asset", "a"}}).Bundles({}));
    world.WriteBundle("a");
    auto mgr = world.Start();
    // The sign carries the result and the number the request: 1 and 2 mean both succeeded, -2
    // would be a failed second request.
    std::vector<int> order;
    mgr->LoadAsync(
        "Assets/a.asset", [&](bool ok, auto) { order.push_back(ok ? 1 : -1); }, ResourceLoadFlag::Reference);
    // This tick moves the node past its first state, so the second request has to join an open
    // that is already under way.
    world.Tick();
    mgr->LoadAsync(
        "Assets/a.asset", [&](bool ok, auto) { order.push_back(ok ? 2 : -2); }, ResourceLoadFlag::Permanent);
    ASSERT_EQ(mgr->Nodes().size(), 1u);
    // This shared pointer keeps the node alive after it leaves the list, so its cleared fields can
    // be checked below.
    const auto node = mgr->Nodes().front();
    EXPECT_EQ(node->CallBacks.size(), 2u);
    EXPECT_TRUE(HasLoadFlag(node->Flag, ResourceLoadFlag::Permanent));
    EXPECT_TRUE(HasLoadFlag(node->Flag, ResourceLoadFlag::Reference));
    // The limit of four ticks makes a stuck node fail the expectations below instead of looping
    // forever.
    for (int i = 0; i < 4 && !mgr->Nodes().empty(); ++i) world.Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The node's combined flag went into the cache entry, and its lists are dropped with it.
    EXPECT_TRUE(HasLoadFlag(mgr->Cache().GetBundle("a")->Flag, ResourceLoadFlag::Permanent));
    EXPECT_TRUE(node->CallBacks.empty());
    EXPECT_TRUE(node->BundleName.empty());

    Reply now;
    // With the bundle open, the callback runs inside LoadAsync itself: no tick follows and no node
    // is queued.
    mgr->LoadAsync("Assets/a.asset", Record(now), ResourceLoadFlag::Reference);
    EXPECT_TRUE(now.called);
    EXPECT_TRUE(now.ok);
    EXPECT_EQ(now.item, mgr->Cache().GetBundle("a"));
    EXPECT_TRUE(mgr->Nodes().empty());

    Reply unknown;
    engine::test::ConsoleCapture console;
    // A key the manifest does not know is also answered inside the call, with ok false and a log
    // line naming the file.
    mgr->LoadAsync("Assets/none.asset", Record(unknown), ResourceLoadFlag::Reference);
    EXPECT_TRUE(unknown.called);
    EXPECT_FALSE(unknown.ok);
    EXPECT_TRUE(console.Contains("获取BundleName失败! FileName = Assets/none.asset"));
}

// Three requests cover the three outcomes: an asset, a bundle that opens without the wanted asset,
// and a scene.
TEST(AssetBundleMgrAsyncTest, TheLoaderCallsBackWithTheAssetTheSceneOrTheFailure) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes()
                            .Assets({{"Assets/Resources/Texts/a.asset", "texts"},
                                     {"Assets/Resources/Texts/gone.asset", "texts"},
                                     {"Assets/Scenes/Battle.scene", "scenes"}})
                            .Bundles({}));
    world.WriteBundle("texts", {{"Assets/Resources/Texts/a.asset", "hello"}});
    world.WriteBundle("scenes");
    world.Start();
    AssetBundleLoader loader;
    struct Got {
        bool called = false;
        bool ok = false;
        std::shared_ptr<engine::Asset> asset;
    };
    Got text, gone, scene;
    auto into = [](Got& g) {
        return [&g](bool ok, std::shared_ptr<engine::Asset> asset) { g = {true, ok, std::move(asset)}; };
    };
    engine::test::ConsoleCapture console;
    loader.LoadAsync("Texts/a", engine::AssetKind::TextBlob, ResourceLoadFlag::Reference, into(text),
                     ThreadPriority::Normal);
    // The manifest places gone.asset in texts, but the bundle was written with a.asset only. The
    // open succeeds and the lookup inside the bundle fails.
    loader.LoadAsync("Texts/gone", engine::AssetKind::TextBlob, ResourceLoadFlag::Reference, into(gone),
                     ThreadPriority::Normal);
    loader.LoadAsync("Battle", engine::AssetKind::Template, ResourceLoadFlag::SceneFlag, into(scene),
                     ThreadPriority::Normal);
    // Stops as soon as all three have answered; the cap of eight ticks ends the loop if one never
    // does.
    for (int i = 0; i < 8 && !(text.called && gone.called && scene.called); ++i) world.Tick();
    ASSERT_TRUE(text.called && gone.called && scene.called);
    EXPECT_TRUE(text.ok);
    auto blob = std::dynamic_pointer_cast<engine::TextBlob>(text.asset);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->bytes, "hello");
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.asset, nullptr);
    EXPECT_TRUE(console.Contains("Bundle加载Asset失败! FileName = Assets/Resources/Texts/gone.asset"));
    EXPECT_TRUE(scene.ok);
    // A scene reports success without an asset, so ok and not the pointer tells it apart from the
    // failed load above.
    EXPECT_EQ(scene.asset, nullptr);
}

}  // namespace AssetBundleMgrAsync_test
