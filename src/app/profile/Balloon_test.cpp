/*
 * Drives a balloon through the real vitality handler and checks what it sends, shows and reports
 * to the campaign hooks. Vitality runs ResVitalityChangeHandler, BalloonEventPve turns an accepted
 * reason into the UI event, and the balloon under test reacts to it. Frames then advances the
 * routine and the tweens, so the frame counts in the tests depend on the waits in
 * PlayBonusVitality and on the tween durations set in MakeBalloon.
 */
#include "app/profile/Balloon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/app/profile/ProfileTestSupport.h"
#include "config/SrcFactory.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/PveHook.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/vitality/VitalityHandlers.h"
#include "support/NetHookDoubles.h"
#include "support/RecordingPlayerRules.h"
#include "support/hooks/RecordingPveHooks.h"

namespace Balloon_test {

using profiletest::Child;

// The campaign system's vitality handler as it will be: the balloon event only for a real gain.
class BalloonEventPve : public PveHookDouble {
public:
    void OnChallengeBattleResult(std::shared_ptr<const ResChallengeBattleResultMessage>) override {}
    void RefreshFailTimes(std::shared_ptr<const ResDungeonFailTimesMessage>) override {}
    void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage> m) override {
        // Reasons below 1 and reason 49 raise no event, so the balloon stays untouched by them.
        if (m->Reason() >= 1 && m->Reason() != 49) {
            EventManager::Instance().Broadcast(UIEventDefine::UIBalloonVitality, m->ChangeNumber());
        }
    }
};

// The refresh count tells the stages apart: one call when the event arrives and a second when
// Destroy runs.
class CountingPve : public RecordingPveHooks {
public:
    void RefreshGold() override { ++refreshes; }
    int refreshes = 0;
};

class BalloonTest : public apptest::AppTest {
protected:
    // The hooks go in before the balloon is made and before any message is run, and the count
    // starts at 2 so that a decrement is visible.
    void SetUp() override {
        AppTest::SetUp();
        Networker::Instance().SetSendQueue(sendQueue);
        Hook<PveHook>::Set(std::make_shared<BalloonEventPve>());
        AppHook<PveHooks>::Set(pve);
        AppHook<PlayerRulesHooks>::Set(rules);
        pve->BalloonNum(2);
        balloon = MakeBalloon();
    }
    // Networker outlives the fixture, so it has to let go of the queue that writes into this
    // test's `sent`.
    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        AppTest::TearDown();
    }

    // A balloon on the map with its numbers' tweens hidden, as the map places it.
    static Balloon* MakeBalloon() {
        auto* object = engine::SceneObject::CreateUi("Balloon");
        auto* made = object->AddComponent<Balloon>();
        made->tweenPos1 = Child(object, "number1")->AddComponent<engine::PositionTweener>();
        made->tweenPos2 = Child(object, "number2")->AddComponent<engine::PositionTweener>();
        // Half a second per tween fixes when a balloon ends: about a second after the event
        // without the bonus, about two seconds with it.
        for (auto* tween : {made->tweenPos1.TryGet(), made->tweenPos2.TryGet()}) {
            tween->duration = 0.5f;
            tween->Owner()->SetActive(false);
        }
        made->powerText1 = Child(object, "text1")->AddComponent<engine::Text>();
        made->powerText2 = Child(object, "text2")->AddComponent<engine::Text>();
        made->pic = Child(object, "pic")->AddComponent<engine::Image>();
        made->ballPic = Child(object, "ball");
        made->anim = Child(object, "burst")->AddComponent<engine::Animator>();
        return made;
    }


    // The change number is 6 in each message, but the balloon does not read it. The "+6" in the
    // tests comes from BalloonAmount.
    void Vitality(std::int32_t reason) {
        auto m = std::make_shared<ResVitalityChangeMessage>();
        m->Reason(reason);
        m->ChangeNumber(6);
        prototest::RunHandler<ResVitalityChangeHandler>(m);
    }

    void BonusRow(std::vector<std::vector<std::int32_t>> effects) {
        auto table = playertest::Table(SrcFactory::t_toolsbufContainer);
        auto row = std::make_shared<T_toolsbufBean>();
        row->SetId(1);
        row->SetBuffEffectList(std::move(effects));
        table->Put(row);
    }

    // Holding the buff is separate from having its table row: the buff lets the second number
    // play, the row gives its figure.
    void HoldBonus(std::int32_t stacks) {
        auto buff = std::make_shared<BuffInfo>();
        buff->BuffId(1);
        buff->Num(stacks);
        rules->buffMap.Add(1, buff);
    }

    // `sent` must stay declared above `sendQueue`, because members are initialised in declaration
    // order and the queue is built from it.
    prototest::Calls sent;
    std::shared_ptr<prototest::RecordingSendQueue> sendQueue = std::make_shared<prototest::RecordingSendQueue>(sent);
    std::shared_ptr<CountingPve> pve = std::make_shared<CountingPve>();
    std::shared_ptr<RecordingPlayerRules> rules = std::make_shared<RecordingPlayerRules>();
    Balloon* balloon = nullptr;
    // A Ref can be asked whether the balloon still exists, while the raw `balloon` pointer must
    // not be used once the balloon is destroyed.
    engine::Ref<Balloon> alive;
};

// The second tap stops at `isLink`, so the log holds one send and not two.
TEST_F(BalloonTest, TwoTapsClaimOnce) {
    balloon->OnClick();
    balloon->OnClick();
    EXPECT_EQ(sent, (prototest::Calls{"Send 115201"}));
    EXPECT_TRUE(balloon->isLink);
}

TEST_F(BalloonTest, OnlyARealGainBurstsTheBalloon) {
    struct Case {
        std::int32_t reason;
        bool bursts;
    };
    // The bursting case comes last because it starts the balloon's removal. Twenty frames get past
    // the half-second wait but end before the tween does, so `balloon` can still be read.
    for (const Case c : {Case{0, false}, Case{49, false}, Case{1, true}}) {
        const int before = pve->refreshes;
        Vitality(c.reason);
        EXPECT_EQ(pve->refreshes, before + (c.bursts ? 1 : 0)) << c.reason;
        Frames(20);
        EXPECT_EQ(balloon->powerText1->text, c.bursts ? "+6" : "") << c.reason;
    }
    EXPECT_EQ(pve->BalloonNum(), 1);
}

// The bonus row is present but no buff is held, so secondPower is 0 and the row's 4 is never
// shown. The number is still empty after 14 frames and set after 16, on either side of the
// half-second wait.
TEST_F(BalloonTest, WithoutTheBonusOnlyTheFirstNumberShowsAndItsTweenEndsTheBalloon) {
    alive = balloon;
    BonusRow({{1, 4}});
    Vitality(3);
    Frames(14);
    EXPECT_EQ(balloon->powerText1->text, "");
    Frames(2);
    EXPECT_EQ(balloon->powerText1->text, "+6");
    EXPECT_FALSE(balloon->ballPic->ActiveSelf());
    EXPECT_TRUE(balloon->tweenPos1->Owner()->ActiveSelf());
    Frames(40);
    EXPECT_EQ(alive.TryGet(), nullptr);
    EXPECT_EQ(pve->refreshes, 2);
}

// After 16 frames only the first number is out. After 47 the second is set and its tween is still
// running, and after 77 the balloon is gone.
TEST_F(BalloonTest, TheBonusShowsTheFirstEffectOfItsRowOrTheLastValue) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::int32_t>> effects;
        std::int32_t stacks;
        std::string second;
    };
    const std::vector<Case> cases = {
        {"kind 1, one stack", {{1, 4}, {1, 9}}, 1, "+4"},
        {"kind 1, three stacks, not multiplied", {{1, 4}}, 3, "+4"},
        {"another kind keeps a fresh balloon's 0", {{2, 4}}, 1, "+0"},
    };
    alive = balloon;
    for (const auto& c : cases) {
        // The rules object is shared by the cases, so the last case's buff is removed before
        // HoldBonus adds its own under the same key.
        rules->buffMap.Clear();
        HoldBonus(c.stacks);
        BonusRow(c.effects);
        Vitality(3);
        Frames(16);
        EXPECT_EQ(balloon->powerText2->text, "") << c.what;
        Frames(31);
        EXPECT_EQ(balloon->powerText2->text, c.second) << c.what;
        EXPECT_TRUE(balloon->tweenPos2->Owner()->ActiveSelf()) << c.what;
        Frames(30);
        // The second number's tween ended the balloon; the next case gets a fresh one.
        EXPECT_EQ(alive.TryGet(), nullptr) << c.what;
        // `value` belongs to one balloon, so the new one starts at 0 and not at the 4 of the case
        // before. The third case relies on this to expect "+0".
        balloon = MakeBalloon();
        alive = balloon;
    }
}

// Sixty frames would be enough for a started routine to set its text and end the balloon. The
// empty text and the single refresh show that none was started.
TEST_F(BalloonTest, AnInactiveBalloonOnlyRefreshesTheBarAndTheCount) {
    balloon->Owner()->SetActive(false);
    Vitality(3);
    Frames(60);
    EXPECT_EQ(pve->refreshes, 1);
    EXPECT_EQ(pve->BalloonNum(), 1);
    EXPECT_EQ(balloon->powerText1->text, "");
}

}  // namespace Balloon_test
