#include "foundation/kit/Root.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Root.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace KitRoot_test {

void Frame() { engine::test::CurrentTestRuntime().Step(1.0 / 30.0); }

template <class T>
int CountOn(engine::SceneObject* o) {
    return static_cast<int>(o->GetComponents<T>().size());
}

TEST(KitRootTest, AdoptsTheGameRootOnce) {
    ::Root::Initialize();
    engine::SceneObject* game = ::Root::ProgramRoot();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Common::Root::hasInitialized());
    EXPECT_EQ(Common::Root::node(), game);
    Common::Root::Initialize();
    EXPECT_EQ(CountOn<Common::RootGuard>(game), 1);
    EXPECT_EQ(CountOn<Common::RootRoutine>(game), 1);
    EXPECT_EQ(Common::Root::coro()->HideFlags() & 2, 2);
    EXPECT_EQ(Common::Root::root(), game->GetTransform());
    EXPECT_EQ(engine::SceneObject::FindAllWithTag("EditorOnly").size(), 1u);  // no second root was made
}

TEST(KitRootTest, CreatesItsOwnRootAndSetsUpAgainAfterDestruction) {
    engine::SceneObject* made = Common::Root::node();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "[ProgramRoot]");
    EXPECT_EQ(made->Tag(), "EditorOnly");
    // By id: the new root may well be made at the freed one's address.
    const std::uint64_t madeId = made->InstanceId();
    engine::SceneObject::Destroy(made);
    Frame();
    EXPECT_FALSE(Common::Root::hasInitialized());
    engine::SceneObject* again = Common::Root::node();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->InstanceId(), madeId);
}

std::vector<std::string>* g_calls = nullptr;
void Record(int a, std::string b) { g_calls->push_back(std::to_string(a) + b); }

TEST(KitRootTest, PostedCallsRunLaterAndKilledOnesNever) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Common::Root::PostCall(Callback<int, std::string>(&Record), 1, std::string("a"), 0.0f);
    EXPECT_TRUE(calls.empty());  // never inside PostCall
    engine::RoutineHandle killed = Common::Root::PostCall(Callback<int, std::string>(&Record), 2, std::string("b"), 0.5f);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"1a"}));
    EXPECT_TRUE(Common::Root::coro()->KillRoutine(killed));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"1a"}));
    g_calls = nullptr;
}

TEST(KitRootTest, CallLogsWhatTheActionThrows) {
    engine::test::ConsoleCapture capture;
    int ran = 0;
    EXPECT_NO_THROW(Common::Root::Call(Callback<>([] { throw std::runtime_error("action failed"); })));
    EXPECT_TRUE(capture.Contains("action failed", engine::LogKind::Exception));
    Common::Root::Call(Callback<>());  // absent: nothing
    Common::Root::Call(Callback<int>([&ran](int v) { ran = v; }), 5);
    EXPECT_EQ(ran, 5);
}

TEST(KitRootTest, UnregisteredRoutineNameStartsNothing) {
    const engine::RoutineHandle h = Common::Root::coro()->StartRoutine("Anything");
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(Common::Root::coro()->RunningRoutineCount(), 0u);
}

class Radar : public Common::ComponentSingleton<Radar> {
public:
    int initialized = 0;
    void OnInitialize() override { ++initialized; }
};

TEST(KitComponentSingletonTest, FoundOneIsRenamedAndMovedUnderTheRoot) {
    Radar* placed = engine::SceneObject::Create("SomethingElse")->AddComponent<Radar>();
    EXPECT_EQ(placed->initialized, 1);
    // As after a restart of the static state: the component is in the scene, the shared one unknown.
    ResetFoundationStatics();
    EXPECT_FALSE(Radar::valid());
    Radar* shared = Radar::sharedInstance();
    EXPECT_EQ(shared, placed);
    EXPECT_EQ(shared->Owner()->Name(), "[" + engine::TypeOf<Radar>().simpleName + "]");
    EXPECT_EQ(shared->GetTransform()->Parent(), Common::Root::root());

    // A second one destroys its own object; the first stays shared.
    engine::Ref<engine::SceneObject> second(engine::SceneObject::Create("Second"));
    second->AddComponent<Radar>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Radar::sharedInstance(), placed);
}

TEST(KitComponentSingletonTest, AbsentAfterQuitAndMadeWhenMissing) {
    Radar* made = Radar::sharedInstance();
    ASSERT_NE(made, nullptr);
    Radar::Destroy();
    EXPECT_FALSE(Radar::valid());
    Frame();
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    Radar* r = holder->AddComponent<Radar>();
    r->OnAppQuit();
    Radar::Destroy();
    Frame();
    ASSERT_TRUE(engine::App::IsPlaying());
    EXPECT_EQ(Radar::sharedInstance(), nullptr);
}

}  // namespace KitRoot_test
