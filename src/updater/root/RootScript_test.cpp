#include "updater/root/RootScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "support/ScopedRuntime.h"
#include "support/UpdaterHarness.h"
#include "updater/flow/BaseFlow.h"
#include "updater/flow/UpdateManager.h"
#include "support/updater/pools/PoolTestKit.h"
#include "updater/root/UpdateCenter.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/tween/MyTween.h"

namespace RootScript_test {

using namespace engine;
using namespace Quorvan::Update;


void Frames(int count) { engine::test::CurrentTestRuntime().StepFrames(count, 1.0 / 30.0); }

TEST(UpdaterRoot, NothingRunsEachFrameUntilTheUpdateCenterStartsThenTheTweensMove) {
    SceneObject* root = SceneObject::Create("[UpdateRoot]");
    root->AddComponent<RootScript>();
    SceneObject* panel = SceneObject::Create("Panel");
    MyTweenPosition::Create(panel, {0, 0, 0}, {0, 100, 0}, 1.0f, nullptr);
    Frames(3);
    EXPECT_EQ(RootScript::UpdateEventLisenterCount(), 0u);
    EXPECT_EQ(panel->GetTransform()->LocalPosition().y, 0.0f);

    SceneObject* scene = SceneObject::Create("Main");
    scene->AddComponent<UpdateCenter>();
    Frames(1);
    EXPECT_EQ(RootScript::UpdateEventLisenterCount(), 2u);
    const float moved = panel->GetTransform()->LocalPosition().y;
    EXPECT_GT(moved, 0.0f);
    // A second UpdateCenter is not what the app adds, but the handlers are added per start, never removed.
    Frames(3);
    EXPECT_GT(panel->GetTransform()->LocalPosition().y, moved);
}

TEST(UpdaterRoot, AddChildWithoutAParentPutsTheChildAtTheSceneRootWithIdentityValues) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({3, 4, 5});
    child->GetTransform()->SetLocalScale({2, 2, 2});
    child->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    UpdateCenter::AddChild(nullptr, child);
    EXPECT_EQ(child->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(child->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(child->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(child->GetTransform()->LocalRotation(), Quaternion::identity);
    UpdateCenter::AddChild(parent, child);
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
}

// The remote version file never arrives (the server sends its headers and then nothing): aborting the
// steps alone would leave the worker waiting in that transfer. The app's quit ends it and joins the worker,
// and once the server is gone the process has its threads of before.
TEST(UpdaterRoot, QuittingDuringAStalledTransferAbortsJoinsAndLeavesNoThread) {
    const int baseline = Quorvan::Update::test::ProcessThreadCount();
    ASSERT_GT(baseline, 0);
    {
        updater::test::UpdaterHarness h;
        ASSERT_TRUE(h.Serve(updater::test::UpdaterSet::Sample()));
        h.ServeRemote(h.RemoteXml({}, false, "1.0"));
        LocalUpdateServer::Faults stall;
        stall.stallAfterHeaders = true;
        h.server.SetFaults("/RemoteVersion.xml", stall);

        SceneObject::Create("[UpdateRoot]")->AddComponent<RootScript>();
        UpdateManager& manager = UpdateManager::Instance();
        const std::string package = "jar:file://" + h.PackageFile().string() + "!/assets";
        manager.Initialize((h.Store() / "LocalVersion.xml").string(), "", package, h.Store().string());
        manager.SetTransData(package, "1.0");
        bool finished = false;
        manager.SetFinishCallback([&](bool, std::int32_t) { finished = true; });
        manager.StartUpdate();
        ASSERT_TRUE(h.PumpUntil([&] {
            manager.Update();
            const auto paths = h.RequestPaths();
            return std::find(paths.begin(), paths.end(), "/RemoteVersion.xml") != paths.end();
        }));
        ASSERT_TRUE(manager.Running());

        App::Quit();
        Frames(1);
        EXPECT_FALSE(manager.Running());
        EXPECT_EQ(manager.GetCurrentFlow(), nullptr);
        h.server.Stop();
    }
    EXPECT_EQ(Quorvan::Update::test::ProcessThreadCount(), baseline);
}

}  // namespace RootScript_test
