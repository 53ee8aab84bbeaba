/*
 * Checks the player handlers through recording fakes, real preferences and the real event manager.
 * The login test compares the whole call list, so a step that is added, lost or moved fails it.
 * The other tests register listeners and check that the honour refresh fires once and that a
 * profile message outlives its handler.
 */
#include "protocol/player/PlayerHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ProtocolTestSupport.h"

namespace PlayerHandlers_test {

using prototest::Calls;
using prototest::Fakes;
using prototest::RunHandler;

// Builds a login record with a different value in nearly every field, so a mix-up between two of
// them shows in the call list. The id 0x500000001 is 21474836481, which needs more than 32 bits;
// cut to 32 bits it would arrive as 1.
std::shared_ptr<ResPlayerBaseInfoMessage> PlayerRecord() {
    auto m = std::make_shared<ResPlayerBaseInfoMessage>();
    m->PlayerId(0x500000001);
    auto face = std::make_shared<ShowInfo>();
    face->Name("hero");
    face->Head(12);
    face->Country(3);
    m->ShowInfo(face);
    m->Email("a@b.c");
    m->Diamond(40);
    m->Gold(2000);
    m->Dust(75);
    m->Power(900);
    m->ChangeName(1);
    m->PlayerCreatTime(1700000000);
    m->UnlockRate({2, 5});
    auto honor = std::make_shared<GuildHonorInfo>();
    honor->Type(1);
    m->Honor({honor});
    return m;
}

TEST(PlayerHandlersTest, ThePlayerRecordStepsInOrder) {
    // The calls common to every case, in order. For the two lists the number is their length: {2,
    // 5} is recorded as "UnLockList 2".
    const Calls fill = {
        "Name hero", "EnsureSaveData", "PlayerId 21474836481", "Head 12", "Country 3", "Gold 2000", "Diamonds 40",
        "Dust 75", "Vitality 100", "PVE_TotalNum 10", "MaxPower 900", "ChangeNameCount 1", "PlayerCreatTime 1700000000",
        "UnLockList 2", "PlayerHonorList 1", "ClearDeckList",
        // the war index is stored before the statistics event, the new-player step before the state change
        "LoginEventOnClick accWarIndex=1", "iNewPlayerStep 1", "ChangeGameState 2 accNewPlayerStep=1",
        "RequestYuLeWinTimes"};
    struct Case {
        const char* name;
        bool lobby, treasuryShown, reconnectLoging;
        Calls tail;
    };
    // The tail holds the calls that depend on the case. The first case sets the treasury form as
    // shown but has no lobby, so it passes only if the handler asks for the lobby's existence too.
    // In the last, 114202 is the id of ReqGiftsMessage.
    const Case cases[] = {
        // The first login of a run: no lobby yet, so no treasury request; no gift request.
        {"first login", false, true, false, {}},
        {"resumed, treasury hidden", true, false, false, {}},
        {"resumed, treasury shown", true, true, false, {"RequestWinTimes"}},
        {"resumed by the reconnection",
         true,
         true,
         true,
         {"RequestWinTimes", "IsReconnectLoging false", "Send 114202"}},
    };
    for (const Case& c : cases) {
        Fakes f;
        // Without this, the values stored by one case would still be there for the next and hide a
        // missing write.
        engine::Prefs::DeleteAll();
        // The fake adds the watched preference to its recorded call, as in "LoginEventOnClick
        // accWarIndex=1", which proves the value was stored before the call.
        f.sdk->watchKey = "accWarIndex";
        f.state->watchKey = "accNewPlayerStep";
        f.lobby->exists = c.lobby;
        f.lobby->treasuryShown = c.treasuryShown;
        f.reconnect->reconnectLoging = c.reconnectLoging;
        auto m = PlayerRecord();
        RunHandler<ResPlayerBaseInfoHandler>(m);
        Calls want = fill;
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(f.calls, want) << c.name;
        EXPECT_EQ(engine::Prefs::GetInt("accWarIndex", -1), 1);
        EXPECT_EQ(engine::Prefs::GetInt("accNewPlayerStep", -1), 1);
        // The lists moved into the player's data; the message keeps none of them.
        EXPECT_EQ(f.player->unlockList, (std::vector<std::int32_t>{2, 5}));
        ASSERT_EQ(f.player->honorList.size(), 1u);
        EXPECT_EQ(f.player->honorList[0]->Type(), 1);
        EXPECT_TRUE(m->UnlockRate().empty());
        EXPECT_TRUE(m->Honor().empty());
        // Holds for every case: the flag was either never set or cleared by the handler.
        EXPECT_FALSE(f.reconnect->reconnectLoging);
    }
}

TEST(PlayerHandlersTest, NewbieAndHonourRecordsGoToThePlayer) {
    Fakes f;
    int refreshed = 0;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIHonorRefresh,
                                                 Callback<>([&refreshed] { ++refreshed; }));
    auto newbie = std::make_shared<ResPlayerNewbieInfoMessage>();
    newbie->Rates({3, 17, 5});
    RunHandler<ResPlayerNewbieInfoHandler>(newbie);
    auto honor = std::make_shared<ResPlayerHonorMessage>();
    honor->Honor(std::make_shared<PlayerBriefInfo>());
    RunHandler<ResPlayerHonorHandler>(honor);
    EXPECT_EQ(f.calls, (Calls{"InitGuide", "playerHonor"}));
    EXPECT_EQ(f.player->guide, newbie);
    // The player must hold the same record object that the message carries.
    EXPECT_EQ(f.player->honor, honor->Honor());
    EXPECT_EQ(refreshed, 1);
}

// A listener may keep the profile message after the handler and the link have let it go.
TEST(PlayerHandlersTest, AnotherPlayersProfileIsSharedWithTheListeners) {
    std::shared_ptr<ResLookOtherMessage> kept;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UILookOtherRefresh,
        Callback<std::shared_ptr<ResLookOtherMessage>>([&kept](std::shared_ptr<ResLookOtherMessage> m) { kept = m; }));
    // Watches the message without keeping it alive, so only the listener's copy of the pointer can
    // do that after the block.
    std::weak_ptr<ResLookOtherMessage> sent;
    {
        auto m = std::make_shared<ResLookOtherMessage>();
        m->Result(0);
        m->Brief(std::make_shared<PlayerBriefInfo>());
        m->Brief()->JifenMax(7);
        sent = m;
        RunHandler<ResLookOtherHandler>(std::move(m));
    }
    ASSERT_NE(kept, nullptr);
    // If the listener had been given a copy of the message, lock() would return null or another
    // object here.
    EXPECT_EQ(kept, sent.lock());
    EXPECT_EQ(kept->Brief()->JifenMax(), 7);
}

}  // namespace PlayerHandlers_test
