// The opening of a points match with a card change, on the shipped battle screen against the battle
// referee of the local game server on loopback, on the stepped clock: the splash, the versus intro, the
// mulligan and the board entry, then the first round's banner.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/player/Player.h"
#include "battle/GamePhase.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/screens/BattleLoading.h"
#include "battle_view/screens/BattleRoundEffect.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "app/core/GameCenter.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/MessageCatalogue.h"
#include "support/net/NetTestSupport.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/BattleReferee.h"
#include "support/LocalGameServer.h"
#include "support/SampleGameData.h"
#include "support/ScopedRuntime.h"
#include "support/WaitBounds.h"
#include "support/hooks/RecordingLayerHooks.h"
#include "support/BattleServicesDouble.h"

namespace BattleOpeningLoopback_thread_test {

using battle::test::BattleReferee;
using battle::test::LoadRefereeFixture;

// Answers with the player id and PvE count of the referee's script, and counts the calls to
// EnterBattlefield. The step loop below builds the battle view once that count rises above zero.
class Services : public BattleServicesDouble {
public:
    Services(std::int64_t id, std::int32_t pve) : id_(id), pve_(pve) {}
    std::int64_t PlayerId() const override { return id_; }
    std::int32_t PVE_TotalNum() const override { return pve_; }
    void EnterBattlefield() override { ++enters; }
    bool IsInBattle() const override { return inBattle; }
    void IsInBattle(bool value) override { inBattle = value; }
    int enters = 0;
    bool inBattle = false;

private:
    std::int64_t id_;
    std::int32_t pve_;
};

// Passes handlers straight on to the battle system and counts them, so that settle can compare the
// count with the number of messages the referee sent.
struct Queue : BattleQueueHook {
    explicit Queue(BattleSystem& s) : system(s) {}
    void Append(std::unique_ptr<Handler> handler) override {
        ++count;
        system.Append(std::move(handler));
    }
    BattleSystem& system;
    std::size_t count = 0;
};

// The frame on which each UI event of the opening first arrived.
class EventFrames {
public:
    // Keeps a reference to the test's frame counter, which must outlive this object.
    explicit EventFrames(const int& frame) : frame_(frame) {
        for (auto& [id, at] : seen) {
            const UIEventDefine event = id;
            // The slot points into the member array, so it stays valid while handlers_ grows. It
            // would point into the wrong object after a copy, which is why copying is deleted.
            int* slot = &at;
            handlers_.emplace_back(event, Callback<>([this, slot] {
                // A slot still at -1 has seen nothing yet; later arrivals of the same event leave
                // the first frame in place.
                if (*slot < 0) *slot = frame_;
            }));
            EventManager::Instance().RegisterEventHandle(event, handlers_.back().second);
        }
    }
    ~EventFrames() {
        for (auto& [event, handler] : handlers_) EventManager::Instance().UnRegisterEventHandle(event, handler);
    }
    EventFrames(const EventFrames&) = delete;
    EventFrames& operator=(const EventFrames&) = delete;
    int At(UIEventDefine event) const {
        for (const auto& [id, at] : seen) {
            if (id == event) return at;
        }
        // The result is -1 both for an event that has not arrived and for one that is not in the
        // table.
        return -1;
    }

private:
    std::pair<UIEventDefine, int> seen[4] = {{UIEventDefine::UIBattleInitInfo, -1},
                                             {UIEventDefine::UISplashWaitEnd, -1},
                                             {UIEventDefine::UIBattleEntry, -1},
                                             {UIEventDefine::UIBattleChaneCardEnd, -1}};
    std::vector<std::pair<UIEventDefine, Callback<>>> handlers_;
    const int& frame_;
};

TEST(BattleOpeningLoopbackTest, APointsMatchOpensWithTheSplashTheIntroTheMulliganAndTheBoard) {
    battle::test::LoadSampleGameData();
    battle_view::RegisterTypes();
    // The layers around the battle screen stand in by their recording doubles.
    InstallRecordingLayerHooks();
    protocol::RegisterAll();
    SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed> args) { return Format(key, args); });
    BattleReferee referee(LoadRefereeFixture("mulligan.json"));
    Services services(referee.Script().ClientPlayerId, referee.Script().PveBattlesFought);
    // The hub is given the local services, so it is reset at the end of the test, before they go
    // out of scope.
    GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
        services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
    BattleSystem& system = *BattleSessionSystem::Current();
    system.RegisterHooks();
    // The test keeps its own pointer to the queue because settle reads the count after the hook
    // has taken its share.
    auto queue = std::make_shared<Queue>(system);
    Hook<BattleQueueHook>::Set(queue);
    nettest::Calls calls;
    Hook<MessageBoxHook>::Set(std::make_shared<nettest::RecordingBox>(calls));
    Hook<LoadingTipHook>::Set(std::make_shared<nettest::RecordingTips>(calls));
    Hook<GameStateHook>::Set(std::make_shared<nettest::RecordingState>(calls));
    Networker& net = Networker::Instance();
    net.SetCatalogue(MessageCatalogue::Instance());
    net.Initialize();
    LocalGameServer server;
    referee.Attach(server);
    net.IP = "127.0.0.1";
    net.Port = server.Port();
    ASSERT_TRUE(nettest::ConnectAndWait(net).first);
    net.StartThread();
    auto connection = server.WaitForConnection(1);
    ASSERT_TRUE(connection);
    Player::SaveData = std::make_shared<PlayerSaveData>();
    referee.Start(*connection);

    int frame = 0;
    EventFrames events(frame);
    engine::Ref<engine::SceneObject> view;
    // Every message the referee sent so far is taken in before the clock moves.
    auto settle = [&] {
        nettest::WaitFor(
            [&] {
                std::size_t queued = 0;
                for (const auto& sent : referee.Sent()) {
                    // Messages with these two ids are left out of the number that the queue has to
                    // reach.
                    if (sent.id != 105101 && sent.id != 105109) ++queued;
                }
                // Received messages are taken in on this thread, once for each poll of the wait,
                // with a zero time step.
                net.FixedUpdate(0.0f);
                return queue->count >= queued;
            },
            testsupport::WaitBound(std::chrono::seconds(1)));
    };
    auto step = [&] {
        settle();
        // The view is built after settling and before the step, so the step that follows is
        // already its first frame.
        if (!view && services.enters > 0) view = engine::Instantiate(*battle_view::BattleViewTemplate().Build());
        engine::test::CurrentTestRuntime().Step(1.0 / 30.0);
        // The counter moves after the step, so an event raised inside the first step is recorded
        // as frame 0, while a value read after that step belongs to frame 1.
        ++frame;
    };
    auto find = [&](const char* path) { return view->GetTransform()->Find(path)->Owner(); };
    auto scale = [&](const char* path) { return find(path)->GetTransform()->LocalScale().x; };
    // The limit of 300 frames, ten seconds of stepped time, ends the loop if the battle is not
    // entered.
    for (int i = 0; i < 300 && !view; ++i) step();
    ASSERT_TRUE(view) << "the battle was entered";
    const auto* splash = find("LoadingUI/Image")->GetComponent<engine::FadeGroup>();
    int full = -1;
    for (int i = 0; i < 600 && events.At(UIEventDefine::UIBattleEntry) < 0; ++i) {
        step();
        // Keeps the first frame at which the picture is fully opaque; later frames do not
        // overwrite it.
        if (full < 0 && splash->alpha >= 1) full = frame;
    }
    // The panels came after the battle's player info, the splash held over a second at full alpha after them
    // and after its fade-in, and took another second to fade out.
    ASSERT_GE(events.At(UIEventDefine::UIBattleInitInfo), 0);
    ASSERT_GE(events.At(UIEventDefine::UISplashWaitEnd), events.At(UIEventDefine::UIBattleInitInfo));
    ASSERT_GT(full, 0);
    // At 0.9 a second the fade-in takes 1/0.9 = 1.11 s, or 33.3 frames of 1/30 s, so full alpha
    // cannot come before frame 33.
    EXPECT_GE(full, 33) << "0.9 a second";
    const int entry = events.At(UIEventDefine::UIBattleEntry);
    ASSERT_GT(entry, 0);
    // The hold is counted from the later of full alpha and the panels event. It takes 30 frames,
    // and the fade from 1 to 0.1 at 0.03 a frame takes 30 more; the bound asks for 29 of these,
    // which leaves one frame for rounding.
    EXPECT_GE(entry - std::max(full, events.At(UIEventDefine::UISplashWaitEnd)), 30 + 29);
    EXPECT_FLOAT_EQ(scale("LoadingUI"), 0);

    // The collision, the logo and the card change panel; the mulligan is still being chosen.
    for (int i = 0; i < 120 && scale("m_ChangeCardPanel") < 1; ++i) step();
    ASSERT_EQ(system.State->CurrentPhase, GamePhase::CardChangePhase);
    EXPECT_FLOAT_EQ(scale("m_ChangeCardPanel"), 1);
    // The left card has come in from -900 and rests at the place where the collision leaves it.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::UiRect*>(find("VSEffect/Root/L_image")->GetTransform())->AnchoredPosition().x,
                    -181.7f);
    auto* screen = view->GetComponent<BattleUI_Sys>();
    // Confirms the mulligan through the screen; the board entry waits for the UIBattleChaneCardEnd
    // that follows.
    screen->onChangeCard();
    for (int i = 0; i < 150 && scale("VSEffect") > 0; ++i) step();
    EXPECT_GE(events.At(UIEventDefine::UIBattleChaneCardEnd), 0);
    EXPECT_FLOAT_EQ(scale("VSEffect"), 0) << "the board is in and the overlay hidden";
    // The chat button starts to grow as the overlay hides, so it gets another second to reach its
    // width of 74.
    for (int i = 0; i < 30; ++i) step();
    const auto* chat = dynamic_cast<engine::UiRect*>(find("chatBtn")->GetTransform());
    EXPECT_FLOAT_EQ(chat->SizeDelta().x, 74);

    // The first round's banner.
    for (int i = 0; i < 600 && system.State->RoundNumber < 1; ++i) step();
    ASSERT_EQ(system.State->RoundNumber, 1);
    // One more step is run after the round number changes, before the banner's text is read.
    step();
    // The language source set above formats the key itself, so the key's own prefix stays in the
    // text and the round number 1 is filled in.
    EXPECT_EQ(find("RoundEffect/RoundRoot/Text")->GetComponent<engine::Text>()->GetText(), "brul_第1回合开始");

    // The view goes first, while the battle system and the network it was built on still exist.
    // The rest clears process-wide state that a later test would otherwise inherit.
    engine::SceneObject::DestroyImmediate(view.TryGet());
    system.UnregisterHooks();
    net.Uninitialize();
    GameCenter::battleSystem.reset();
    Player::SaveData.reset();
    Player::IsInBattle = false;
    SetLanguageTextSource(nullptr);
}

}  // namespace BattleOpeningLoopback_thread_test
