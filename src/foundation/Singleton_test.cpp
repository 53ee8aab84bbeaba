/*
 * Checks how long three kinds of singleton keep their instance, and which hooks SystemBase
 * forwards. The plain one survives Uninitialize, the AAA one is dropped by Destroy, and the engine
 * one takes a component already in the scene or makes an object of its own. SetUp zeroes only the
 * constructor counter; the instances are dropped by the Destroy, DestroyImmediate and ResetAll
 * calls inside the tests.
 */
#include "foundation/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/EngineSingleton.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "foundation/SystemBase.h"
#include "foundation/aaa/Singleton.h"
#include "support/ConsoleCapture.h"

namespace Singleton_test {

// Constructions of Manager. It lives outside the class so that it can be read while no instance
// exists.
int g_made = 0;

class Manager : public Singleton<Manager> {
public:
    int initialized = 0;
    int uninitialized = 0;
    std::vector<float> steps;

private:
    // The base runs new T() itself, so it needs access to the private constructor.
    friend class Singleton<Manager>;
    Manager() { ++g_made; }
    void OnInitialize() override { ++initialized; }
    void OnUninitialize() override { ++uninitialized; }
    void OnUpdate(float d) override { steps.push_back(d); }
    // The factors 1, 10 and 100 tell the hooks apart: Update(1), LateUpdate(2) and FixedUpdate(3)
    // leave 1, 20, 300, and a crossed call would show.
    void OnLateUpdate(float d) override { steps.push_back(10 * d); }
    void OnFixedUpdate(float d) override { steps.push_back(100 * d); }
};

class AssetLike : public AAA::Singleton<AssetLike> {
public:
    int initialized = 0;
    int uninitialized = 0;
    void Initialize() override { ++initialized; }
    void Uninitialize() override { ++uninitialized; }
};

class BoonForm : public EngineSingleton<BoonForm> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { g_made = 0; }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndHooksOnlyRun) {
    // With no instance yet, Uninitialize must return without making one, which the zero count
    // confirms.
    Manager::Uninitialize();
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(g_made, 0);

    Manager::Initialize();
    Manager::Initialize();
    Manager& m = Manager::Instance();
    EXPECT_EQ(g_made, 1);
    EXPECT_EQ(m.initialized, 2);

    Manager::Uninitialize();
    EXPECT_EQ(&Manager::Instance(), &m);
    EXPECT_EQ(m.uninitialized, 1);

    m.Update(1);
    m.LateUpdate(2);
    m.FixedUpdate(3);
    EXPECT_EQ(m.steps, (std::vector<float>{1, 20, 300}));

    // Tests start from no instance: the foundation's reset drops it.
    engine::StaticResets::ResetAll();
    // The reset deleted the object that m refers to, so m must not be used from here on.
    EXPECT_FALSE(Manager::HasInstance());
}

TEST_F(SingletonTest, AssetSingletonDestroyDropsTheInstance) {
    EXPECT_FALSE(AssetLike::HasInstance());
    auto first = AssetLike::Create();
    EXPECT_EQ(AssetLike::Create(), first);
    // Create runs Initialize on every call, also when the instance exists, so two calls on one
    // object give 2.
    EXPECT_EQ(first->initialized, 2);
    EXPECT_EQ(AssetLike::sharedInstance(), first);

    AssetLike::Destroy();
    EXPECT_EQ(first->uninitialized, 1);
    EXPECT_FALSE(AssetLike::HasInstance());
    auto second = AssetLike::Create();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->initialized, 1);
    AssetLike::Destroy();
    AssetLike::Destroy();  // nothing to drop
    // Still 1, because the second Destroy found no instance and ran no hook.
    EXPECT_EQ(second->uninitialized, 1);
}

TEST_F(SingletonTest, EngineSingletonAdoptsAnExistingComponent) {
    auto* existing = engine::SceneObject::Create("Holder")->AddComponent<BoonForm>();
    engine::test::ConsoleCapture capture;
    EXPECT_EQ(BoonForm::Instance(), existing);
    EXPECT_EQ(capture.Size(), 0u);  // the warning is a switched-off plain form

    // Once the component is destroyed the remembered instance no longer counts, so the next
    // Instance() looks again and finds second.
    engine::SceneObject::DestroyImmediate(existing);
    auto* second = engine::SceneObject::Create("Holder2")->AddComponent<BoonForm>();
    FLogger::isWriteLog = true;
    EXPECT_EQ(BoonForm::Instance(), second);
    EXPECT_TRUE(capture.Contains("已经存在BoonForm的单例！", engine::LogKind::Warning));
}

TEST_F(SingletonTest, EngineSingletonMakesItsObjectUnderTheManagerRoot) {
    struct Case {
        const char* name;
        bool withRoot;
    };
    for (const Case c : {Case{"without roots", false}, Case{"with roots", true}}) {
        // The first case needs a scene without roots, and an earlier test may have left isWriteLog
        // on.
        engine::StaticResets::ResetAll();
        if (c.withRoot) Root::Initialize();
        BoonForm* made = BoonForm::Instance();
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->Owner()->Name(), "BoonForm") << c.name;
        EXPECT_TRUE(made->Owner()->IsKeptAcrossLoads()) << c.name;
        engine::Transform* parent = made->GetTransform()->Parent();
        if (c.withRoot) {
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->Owner()->Name(), "[ManagerRoot]");
        } else {
            EXPECT_EQ(parent, nullptr) << c.name;
        }
        EXPECT_EQ(BoonForm::Instance(), made) << c.name;

        // Once destroyed the instance is empty and the next use makes another.
        engine::SceneObject::DestroyImmediate(made->Owner());
        BoonForm* next = BoonForm::Instance();
        EXPECT_NE(next, nullptr);
        // A count of one shows that the destroyed component is gone and that a single replacement
        // was made.
        EXPECT_EQ(engine::SceneObject::FindComponents<BoonForm>().size(), 1u) << c.name;
        // Left alive, this component could be adopted in the next case, and no new object would be
        // made under the root.
        engine::SceneObject::DestroyImmediate(next->Owner());
    }
}

class Counting : public SystemBase {
public:
    std::vector<std::string> calls;

protected:
    void OnUpdate(float) override { calls.push_back("update"); }
    void OnCreate() override { calls.push_back("create"); }
    void OnDestroy() override { calls.push_back("destroy"); }
    void OnLateUpdate(float) override { calls.push_back("late"); }
};

TEST_F(SingletonTest, SystemBaseForwardsItsHooks) {
    Counting s;
    s.Create();
    s.Update(0);
    s.LateUpdate(0);
    s.FixedUpdate(0);
    s.Destroy();
    // FixedUpdate(0) adds no entry, because Counting overrides nothing that records it.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"create", "update", "late", "destroy"}));
}

}  // namespace Singleton_test
