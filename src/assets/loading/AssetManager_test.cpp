/*
 * Drives the asset manager, its cache and the list of pending operations against a scripted engine
 * catalog. Tests register assets, choose latencies or failures, then step frames by hand and
 * compare callbacks, object identity and the catalog's request log. The fixture puts a resources
 * root in the scene, since without something ticking the manager no pending load would report. The
 * walk of AsyncOperationMgr is also tested alone, with operations completed by hand and Update
 * called directly.
 */
#include "assets/loading/AssetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/loading/AssetLoadFailures.h"
#include "assets/AssetsSetup.h"
#include "assets/loading/AsyncOperationMgr.h"
#include "assets/loading/ResourcesRoot.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Template.h"
#include "app/hooks/AppHook.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingUpdaterHooks.h"

namespace AssetManager_test {

// Two sprites, one clip of 0.5 s and one missing path, with the manager ticked by a resources root.
class AssetManagerCatalog {
public:
    AssetManagerCatalog() {
        InstallAssets();
        // The update root is built by the updater, a later library: its test double stands in.
        AppHook<UpdaterHooks>::Set(std::make_shared<RecordingUpdaterHooks>());
        auto& catalog = engine::AssetCatalog::Current();
        catalog.Register(std::make_shared<engine::Sprite>("Sprites/a"));
        catalog.Register(std::make_shared<engine::Sprite>("Sprites/b"));
        auto clip = std::make_shared<engine::SoundClip>("Sound/UI/Click");
        clip->length = 0.5f;
        catalog.Register(clip);
        auto updateRoot = std::make_shared<engine::Template>("Default/UpdateRoot");
        updateRoot->root.name = "UpdateRoot";
        catalog.Register(updateRoot);
        catalog.SetMissing("Sprites/nope");
        holder = engine::SceneObject::Create("[ManagerRoot]");
        // The scene test loads in Single mode; the object that ticks the manager has to outlive
        // that load or its callback would not come.
        holder->KeepAcrossLoads();
        holder->AddComponent<ResourcesRoot>();
        // Drops whatever setup itself requested, so Requests counts only what a test asks for.
        catalog.ClearRequests();
    }

    // Counts exact matches in the catalog's log; a cache hit leaves the number unchanged, which is
    // how the tests tell a hit from a load.
    static int Requests(const std::string& path) {
        const auto paths = engine::AssetCatalog::Current().RequestedPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    // Each step is 1/30 s of frame time, so Frames(3) advances 0.1 s. The count is in frames, not
    // fixed steps.
    static void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }
    static AssetManager& Manager() { return *AssetManager::sharedInstance(); }

    engine::SceneObject* holder = nullptr;
};

TEST(AssetManagerTest, TheCacheRules) {
    AssetManagerCatalog f;
    engine::test::ConsoleCapture console;
    AssetManager& m = f.Manager();

    // One engine request per path across three loads.
    auto a = m.Load<engine::Sprite>("Sprites/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.Load<engine::Sprite>("Sprites/a"), a);
    EXPECT_EQ(m.Load<engine::Sprite>("Sprites/a"), a);
    EXPECT_EQ(f.Requests("Sprites/a"), 1);

    // Cached as a sprite, asked for as a template: none, and no second request.
    EXPECT_EQ(m.Load<engine::Template>("Sprites/a"), nullptr);
    EXPECT_EQ(f.Requests("Sprites/a"), 1);

    // The key is the text as given.
    EXPECT_EQ(m.Load<engine::Sprite>("sprites/a"), nullptr);

    // A missing path logs once per attempt and leaves no entry.
    EXPECT_EQ(m.Load<engine::Sprite>("Sprites/nope"), nullptr);
    EXPECT_FALSE(m.Cache()->Contains("Sprites/nope"));
    EXPECT_EQ(m.Load<engine::Sprite>("Sprites/nope"), nullptr);
    // With no entry kept, the second attempt goes to the engine again: two loads, two requests.
    EXPECT_EQ(f.Requests("Sprites/nope"), 2);
    int failures = 0;
    // find returns npos when the text is absent, so the comparison adds 1 for each matching entry
    // and 0 for the others.
    for (const auto& e : console.Entries()) failures += e.text.find("加载资源失败 path = Sprites/nope") != std::string::npos;
    EXPECT_EQ(failures, 2);
    // The run's tally counts the path once, as a sprite.
    EXPECT_EQ(AssetLoadFailures::Counts()[engine::AssetKind::Sprite], 2u);  // "sprites/a" and "Sprites/nope"
    // The template request for Sprites/a failed on kind, yet adds no template to the tally: the
    // asset was found, only not of that kind.
    EXPECT_EQ(AssetLoadFailures::Summary(), "2 sprites");
}

TEST(AssetManagerTest, ACachedAssetCallsBackInsideLoadAsync) {
    AssetManagerCatalog f;
    auto b = f.Manager().Load<engine::Sprite>("Sprites/b");
    int calls = 0;
    f.Manager().LoadAsync<engine::Sprite>("Sprites/b", [&](bool ok, std::shared_ptr<engine::Sprite> s) {
        ++calls;
        EXPECT_TRUE(ok);
        EXPECT_EQ(s, b);
    });
    // No frame is stepped in this test, so the count of 1 shows the callback ran before LoadAsync
    // returned.
    EXPECT_EQ(calls, 1);
}

TEST(AssetManagerTest, OverlappingAsyncLoadsMakeTwoRequestsAndShareTheFirstObject) {
    AssetManagerCatalog f;
    std::vector<std::shared_ptr<engine::Sprite>> got;
    auto keep = [&](bool ok, std::shared_ptr<engine::Sprite> s) {
        EXPECT_TRUE(ok);
        got.push_back(s);
    };
    f.Manager().LoadAsync<engine::Sprite>("Sprites/a", keep);
    // Set after the first request, so that the second load alone is slow and the two finish in a
    // known order.
    engine::AssetCatalog::Current().SetLatency("Sprites/a", 4);
    f.Manager().LoadAsync<engine::Sprite>("Sprites/a", keep);
    // The first load is still running and has stored nothing, so the second has no entry to hit.
    EXPECT_EQ(f.Requests("Sprites/a"), 2);
    f.Frames(2);
    ASSERT_EQ(got.size(), 1u);
    const auto first = got[0];
    ASSERT_NE(first, nullptr);
    // The second load completes with another object; the callback still gets the stored first one.
    auto other = std::make_shared<engine::Sprite>("Sprites/a");
    engine::AssetCatalog::Current().Register(other);
    f.Frames(5);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], first);
    EXPECT_EQ(f.Manager().Load<engine::Sprite>("Sprites/a"), first);
    EXPECT_EQ(f.Requests("Sprites/a"), 2);
}

TEST(AssetManagerTest, CompletionsAreReportedAtFixedStepsOnly) {
    AssetManagerCatalog f;
    int calls = 0;
    bool inFixed = false;
    engine::Time::SetScale(0);
    f.Manager().LoadAsync<engine::Sprite>("Sprites/a", [&](bool ok, std::shared_ptr<engine::Sprite>) {
        ++calls;
        inFixed = engine::Time::InFixedStep() && ok;
    });
    f.Frames(10);
    EXPECT_EQ(calls, 0);  // no fixed step at time scale 0
    engine::Time::SetScale(1);
    f.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(inFixed);
}

TEST(AssetManagerTest, AsyncFailuresCallBackFalseAndLeaveNoEntry) {
    AssetManagerCatalog f;
    engine::AssetCatalog::Current().SetFailAsync("Sprites/b");
    int failures = 0;
    f.Manager().LoadAsync<engine::Sprite>("Sprites/b", [&](bool ok, std::shared_ptr<engine::Sprite> s) {
        // Adds 1 only when the flag is false and the pointer is empty together; a half-filled
        // answer leaves the count at 0.
        failures += !ok && !s;
    });
    f.Frames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(f.Manager().Cache()->Contains("Sprites/b"));
}

TEST(AssetManagerTest, ADestroyedCachedAssetIsReplacedByTheFreshLoad) {
    AssetManagerCatalog f;
    auto old = f.Manager().Load<engine::Sprite>("Sprites/a");
    ASSERT_NE(old, nullptr);
    old->MarkUnloaded();  // its bundle went away with it
    auto fresh = std::make_shared<engine::Sprite>("Sprites/a");
    // Registering under the same path replaces the catalog's asset, so a new request yields fresh
    // while the cache still holds the unloaded old one.
    engine::AssetCatalog::Current().Register(fresh);

    EXPECT_EQ(f.Manager().Load<engine::Sprite>("Sprites/a"), fresh);
    EXPECT_EQ(f.Manager().Load<engine::Sprite>("Sprites/a"), fresh);  // and kept

    // The asynchronous form hands the fresh object over as well.
    fresh->MarkUnloaded();
    auto fresher = std::make_shared<engine::Sprite>("Sprites/a");
    engine::AssetCatalog::Current().Register(fresher);
    std::shared_ptr<engine::Sprite> got;
    f.Manager().LoadAsync<engine::Sprite>("Sprites/a", [&](bool ok, std::shared_ptr<engine::Sprite> s) {
        if (ok) got = s;
    });
    f.Frames(3);
    EXPECT_EQ(got, fresher);
}

TEST(AssetManagerTest, AManagerWithoutLoaderLogsOnceAndGivesNone) {
    engine::test::ConsoleCapture console;
    engine::AssetCatalog::Current().Register(std::make_shared<engine::Sprite>("Sprites/a"));
    // Reached through the shared instance before Create: no loader.
    AssetManager& m = *AssetManager::sharedInstance();
    EXPECT_EQ(m.Load<engine::Sprite>("Sprites/a"), nullptr);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    int calls = 0;
    // No frames are stepped: the failed load answers inside the call, and adds one error line just
    // as the blocking form did.
    m.LoadAsync<engine::Sprite>("Sprites/a", [&](bool ok, std::shared_ptr<engine::Sprite> s) { calls += !ok && !s; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 2);
    // Registered but unrequested: both loads stopped before reaching the engine.
    EXPECT_TRUE(engine::AssetCatalog::Current().Requests().empty());
}

// An operation nothing in the engine drives; tests set its progress and end it themselves.
class ManualOp : public engine::AsyncOp {};

TEST(AsyncOperationMgrTest, AddAndTheWalkOrder) {
    AsyncOperationMgr& mgr = *AsyncOperationMgr::sharedInstance();
    std::vector<std::string> seen;

    // No operation: the handler runs at once, with none; no handler: nothing is registered.
    bool gotNone = false;
    mgr.Add(nullptr, [&](const std::shared_ptr<engine::AsyncOp>& op, const std::any& data) {
        gotNone = op == nullptr && std::any_cast<int>(data) == 7;
    }, 7);
    EXPECT_TRUE(gotNone);
    mgr.Add(std::make_shared<ManualOp>(), nullptr);
    EXPECT_EQ(mgr.Count(), 0u);

    auto done = [] {
        auto op = std::make_shared<ManualOp>();
        op->Complete();
        return op;
    };
    auto pending = std::make_shared<ManualOp>();
    auto mark = [&](std::string name) {
        return [&seen, name](const std::shared_ptr<engine::AsyncOp>&, const std::any&) { seen.push_back(name); };
    };
    // A handler that is not on the last item appends one: it is visited in the same walk.
    mgr.Add(done(), [&](const std::shared_ptr<engine::AsyncOp>&, const std::any&) {
        seen.push_back("first");
        mgr.Add(done(), mark("appended by first"));
    });
    mgr.Add(pending, mark("pending"));
    mgr.Add(done(), [&](const std::shared_ptr<engine::AsyncOp>&, const std::any&) {
        seen.push_back("third");
    });
    // The list is first, pending, third. Running first appends a fourth item; third then finds it
    // as its successor, so it is visited before the walk ends. Only pending is left, hence a count
    // of 1.
    mgr.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "appended by first"}));
    EXPECT_EQ(mgr.Count(), 1u);

    // The last item's handler appends: the new item waits for the next walk.
    seen.clear();
    mgr.Add(done(), [&](const std::shared_ptr<engine::AsyncOp>&, const std::any&) {
        seen.push_back("last");
        mgr.Add(done(), mark("appended by last"));
    });
    // The list holds pending and last, and last takes end() as its successor before its handler
    // appends, so the walk stops there.
    mgr.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"last"}));
    mgr.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"last", "appended by last"}));

    // Pending items stay until done; a handler that empties the list ends the walk safely.
    pending->Complete();
    mgr.Add(done(), [&](const std::shared_ptr<engine::AsyncOp>&, const std::any&) { mgr.Uninitialize(); });
    // The pending item reports first, then the second handler clears the list. Update sees the
    // changed clear count and returns before using its saved iterator.
    mgr.Update();
    EXPECT_EQ(seen.back(), "pending");
    EXPECT_EQ(mgr.Count(), 0u);
}

TEST(AssetManagerTest, SceneLoadsSucceedOnlyAtProgressOne) {
    auto halfway = std::make_shared<ManualOp>();
    halfway->SetProgress(0.9f);
    halfway->Fail("stopped");
    auto whole = std::make_shared<ManualOp>();
    whole->Complete();
    auto running = std::make_shared<ManualOp>();
    running->SetProgress(1.0f);
    // Stopped at 0.9, this one fails on progress whatever IsDone says; running has the full 1.0
    // and fails on IsDone.
    EXPECT_FALSE(AssetManager::IsSceneLoadSuccess(halfway));
    EXPECT_TRUE(AssetManager::IsSceneLoadSuccess(whole));
    EXPECT_FALSE(AssetManager::IsSceneLoadSuccess(running));
    EXPECT_FALSE(AssetManager::IsSceneLoadSuccess(nullptr));

    AssetManagerCatalog f;
    // The builder leaves a named object behind, so Find can prove that the scene was really built,
    // not only reported.
    engine::Scenes::Register("Known", [] { engine::SceneObject::Create("known scene"); });
    std::map<std::string, bool> results;
    f.Manager().LoadSceneAsync("Known", engine::LoadSceneMode::Single, [&](bool ok) { results["Known"] = ok; });
    f.Manager().LoadSceneAsync("Unknown", engine::LoadSceneMode::Additive, [&](bool ok) { results["Unknown"] = ok; });
    // Neither callback has run yet, not even for the unknown scene, so its failure also arrives
    // through an operation rather than at once.
    EXPECT_TRUE(results.empty());
    f.Frames(5);
    EXPECT_EQ(results, (std::map<std::string, bool>{{"Known", true}, {"Unknown", false}}));
    EXPECT_NE(engine::SceneObject::Find("known scene"), nullptr);
    EXPECT_TRUE(f.Manager().LoadScene("Known", engine::LoadSceneMode::Single));
}

}  // namespace AssetManager_test
