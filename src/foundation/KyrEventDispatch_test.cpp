#include "foundation/KyrEventDispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"

namespace KyrEventDispatch_test {

std::vector<std::string>* g_log = nullptr;

struct TitleForm : engine::Script {
    std::string name = "title";
    void OnLoginOut(const engine::Boxed& data) { g_log->push_back(name + (data.IsNull() ? "" : data.ToString())); }
};

struct Avatars {
    void OnLoginOut(const engine::Boxed&) { g_log->push_back("avatars"); }
};

void OnConnectError(const engine::Boxed&) { g_log->push_back("static"); }

class KyrEventDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        form = engine::SceneObject::Create("Title")->AddComponent<TitleForm>();
    }
    void TearDown() override { g_log = nullptr; }

    std::vector<std::string> log;
    TitleForm* form = nullptr;
    Avatars avatars;
};

TEST_F(KyrEventDispatchTest, TheSameHandlerTwiceRunsTwice) {
    const DelegateEvent handler(form, &TitleForm::OnLoginOut);
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, handler);
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(form, &TitleForm::OnLoginOut));
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut, engine::Boxed("!"));
    EXPECT_EQ(log, (std::vector<std::string>{"title!", "title!"}));

    log.clear();
    KyrEventDispatch::UnregisterEvent(GameEventType::LoginOut, handler);
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    EXPECT_EQ(log, (std::vector<std::string>{"title"}));

    log.clear();
    KyrEventDispatch::UnregisterEvent(GameEventType::LoginOut, handler);
    KyrEventDispatch::UnregisterEvent(GameEventType::LoginOut, handler);  // never there: nothing
    KyrEventDispatch::UnregisterEvent(GameEventType::OnDisconnect, handler);
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    KyrEventDispatch::BroardcastEvent(GameEventType::OnConnect);
    EXPECT_TRUE(log.empty());
}

TEST_F(KyrEventDispatchTest, HandlersOfDestroyedTargetsAreDroppedAndTargetlessOnesStay) {
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(form, &TitleForm::OnLoginOut));
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(&OnConnectError));
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(&avatars, &Avatars::OnLoginOut));
    engine::SceneObject::DestroyImmediate(form);

    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    EXPECT_EQ(log, (std::vector<std::string>{"static", "avatars"}));
    const DelegateEvent entry = KyrEventDispatch::EntryOf(GameEventType::LoginOut);
    EXPECT_EQ(entry, DelegateEvent(&OnConnectError) + DelegateEvent(&avatars, &Avatars::OnLoginOut));
}

TEST_F(KyrEventDispatchTest, ABroadcastWalksTheListAsItBegan) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<TitleForm>();
    other->name = "other";
    DelegateEvent remover([this, other](const engine::Boxed&) {
        log.push_back("remover");
        KyrEventDispatch::UnregisterEvent(GameEventType::OnConnect, DelegateEvent(other, &TitleForm::OnLoginOut));
        KyrEventDispatch::RegisterEvent(GameEventType::OnConnect, DelegateEvent(&avatars, &Avatars::OnLoginOut));
    });
    KyrEventDispatch::RegisterEvent(GameEventType::OnConnect, remover);
    KyrEventDispatch::RegisterEvent(GameEventType::OnConnect, DelegateEvent(other, &TitleForm::OnLoginOut));
    KyrEventDispatch::BroardcastEvent(GameEventType::OnConnect);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "other"}));
    EXPECT_EQ(KyrEventDispatch::EntryOf(GameEventType::OnConnect),
              remover + DelegateEvent(&avatars, &Avatars::OnLoginOut));
}

TEST_F(KyrEventDispatchTest, AThrowingHandlerStopsThePassButKeepsItsRemovals) {
    KyrEventDispatch::RegisterEvent(GameEventType::ConnectError, DelegateEvent(form, &TitleForm::OnLoginOut));
    KyrEventDispatch::RegisterEvent(GameEventType::ConnectError,
                                    DelegateEvent([](const engine::Boxed&) { throw std::runtime_error("x"); }));
    KyrEventDispatch::RegisterEvent(GameEventType::ConnectError, DelegateEvent(&OnConnectError));
    engine::SceneObject::DestroyImmediate(form);
    EXPECT_THROW(KyrEventDispatch::BroardcastEvent(GameEventType::ConnectError), std::runtime_error);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(KyrEventDispatch::EntryOf(GameEventType::ConnectError).EntryCount(), 2u);
}

}  // namespace KyrEventDispatch_test
