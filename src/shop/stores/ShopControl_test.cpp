/*
 * Drives the shop hub through its shared instance and checks what a player or another system would
 * notice: which section and panels are shown, the popups, the requests sent, the stored visit time
 * and the calls made to the PvE and tutorial hooks. The main fixture builds on the shop screen
 * fixture, replaces the server time with a number that tests can move, and then fetches the hub.
 * Most tests set player data, an area or a hook first, ask the hub for a section, and read its
 * public fields afterwards. Card background scaling is checked both as a bare calculation and on a
 * hub created for a wide screen.
 */
#include "shop/stores/ShopControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/Launcher.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "cards/screens/CardDetailShow.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/templates/TemplateChecks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/RecordingPlayerRules.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "engine/ui/Selectable.h"
#include "foundation/ServerClock.h"
#include "ui/hooks/AssetLoader.h"
#include "foundation/proto/DateTime.pb.h"
#include "protocol/records/RewardRecords.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "support/hooks/RecordingPveHooks.h"

namespace ShopControl_test {

using shopscreentest::Shown;

// The PvE screen as the shop's way back drives it: the screen and its canvas shown again, the way home.
class RecordingPve : public RecordingPveHooks {
public:
    // The three recorded names go into one list in call order, so a test can compare the order as
    // well as the set of calls.
    void ShowScenePve() override { calls.push_back("ScenePVE.Show"); }
    void ShowCanvasPve() override { calls.push_back("ScenePVE.CanvasPVE.Show"); }
    void BackHome() override { calls.push_back("ScenePVE.BackHome"); }
    bool WarMapActive() override { return warMapActive; }
    // False means the campaign map is down; the leaving test covers that case first and then sets
    // this to true.
    bool warMapActive = false;
    std::vector<std::string> calls;
};

class ShopControlTest : public shopscreentest::ShopScreenTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        ShopScreenTest::Configure(config);
        // Etc zone names carry a reversed sign, so GMT-8 lies eight hours ahead of UTC. The
        // timed-refresh test depends on this when it expects hour 18 for 10:00 UTC.
        config.timeZone = "Etc/GMT-8";  // UTC+8
    }

    void SetUp() override {
        ShopScreenTest::SetUp();
        // The lambda reads the member at the moment of each call, so assigning to now moves the
        // server time at once. It captures the fixture pointer, which is why TearDown has to
        // remove it.
        SetServerTimeSource([this] { return now; });
        hub = ShopControl::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use hub
        // without checking it again.
        ASSERT_NE(hub, nullptr);
    }

    void TearDown() override {
        SetServerTimeSource(nullptr);
        ShopScreenTest::TearDown();
    }

    // The tips and tint tests call this before asking for gift tips or section 5; the locked gift
    // shop test leaves the entry out.
    void UnlockGifts() { TestPlayerRules().buffMap[1] = std::make_shared<BuffInfo>(); }

    // There is no range check: AreaLength holds seven entries, so k must lie between 0 and 6.
    bool AreaShown(std::int32_t k) const { return Shown(hub->AreaLength[static_cast<std::size_t>(k)]); }

    // A whole number of days, so the starting time is exactly midnight UTC: 20000 * 86400 =
    // 1,728,000,000, which still fits a signed 32-bit integer. The tips test uses it directly as
    // its day boundary.
    std::int32_t now = 20000 * 86400;
    ShopControl* hub = nullptr;
};

TEST_F(ShopControlTest, ALockedMysteryStoreKeepsThePreviousSectionAndStillAsksForTheRechargeList) {
    // The row asks for 5 and the count under key 1 stands at 2, so 3 are missing, the number the
    // popup text gives. Raising the count to 5 later in the test meets the condition exactly.
    playertest::FunctionRow(ShopControl::kMysteryFunction, 1, 5);
    Packs().PackTimes()[1] = 2;
    // Clears what was sent during setup, so the count of 303201 below covers this one request to
    // the shop.
    sent.clear();
    hub->Show(static_cast<std::int32_t>(ShopsType::MysteriousShop));
    // The requested type is recorded even though the switch is refused, so m_shopType and
    // ShownSection can disagree while a store is locked.
    EXPECT_EQ(hub->m_shopType, ShopsType::MysteriousShop);
    EXPECT_EQ(hub->ShownSection(), 0);
    EXPECT_TRUE(AreaShown(0));
    EXPECT_FALSE(AreaShown(3));
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_解锁条件");
    EXPECT_EQ(popups->boxes[0].text, "mystery after 3");
    EXPECT_EQ(SentCount(303201), 1u);
    EXPECT_TRUE(Shown(hub->ShopCanvas));

    // Unlocked, the same request switches.
    Packs().PackTimes()[1] = 5;
    hub->Show(static_cast<std::int32_t>(ShopsType::MysteriousShop));
    EXPECT_EQ(hub->ShownSection(), 3);
    EXPECT_TRUE(AreaShown(3));
    EXPECT_FALSE(AreaShown(0));
    // The total is still the one box from the refused attempt; a successful switch adds none.
    EXPECT_EQ(popups->boxes.size(), 1u);
}

TEST_F(ShopControlTest, TheGiftTipsShowUntilTheGiftShopIsVisitedOnTheCurrentUtcDay) {
    UnlockGifts();
    const std::int32_t midnight = now;
    // The tips go away when signTime is strictly later than the midnight that starts the day of
    // at. A visit at midnight + 1 hides them, one at midnight itself does not, and one at midnight
    // - 60 stops counting as soon as at reaches midnight.
    struct Case {
        std::int32_t signTime;
        std::int32_t at;
        bool tips;
    };
    const std::vector<Case> cases = {
        {midnight - 60, midnight - 30, false},  // visited at 23:59, looked at before midnight
        {midnight - 60, midnight, true},        // the same visit, at 00:00: a new day
        {midnight, midnight + 100, true},       // a visit at exactly midnight counts as not made
        {midnight + 1, midnight + 100, false},
        {0, midnight + 100, true},
    };
    for (const Case& c : cases) {
        StoredPrefs::SignTime(Player::PlayerData->PlayerId).Set(c.signTime);
        now = c.at;
        // Asking for section 0 loads the stored time into SignOpenTime without counting as a
        // visit, so the value set for the case survives the look.
        hub->Show(0);
        EXPECT_EQ(hub->SignOpenTime, c.signTime);
        EXPECT_EQ(Shown(hub->GiftTip1), c.tips) << c.signTime << " " << c.at;
        EXPECT_EQ(Shown(hub->GiftTip2), c.tips) << c.signTime << " " << c.at;
    }

    // The visit itself: the time is stored and the tips go.
    now = midnight + 86400 - 60;
    hub->Show(static_cast<std::int32_t>(ShopsType::GiftsShop));
    EXPECT_EQ(StoredPrefs::SignTime(Player::PlayerData->PlayerId).Get(), now);
    EXPECT_FALSE(Shown(hub->GiftTip1));
    // The visit was stored at 23:59, so sixty seconds more reach the next midnight and the tips
    // are due again although only a minute has passed.
    now += 60;
    hub->Show(0);
    EXPECT_TRUE(Shown(hub->GiftTip1));
}

TEST_F(ShopControlTest, ALockedGiftShopAnswersWithItsBox) {
    Player::PlayerData->PlayerCreatTime = now;  // a new account: the gift packs open the next day
    hub->Show(static_cast<std::int32_t>(ShopsType::GiftsShop));
    EXPECT_EQ(hub->ShownSection(), 0);
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "brul_卡组礼包首日解锁条件");
    EXPECT_FALSE(Shown(hub->GiftTip1));
}

TEST_F(ShopControlTest, ThePaymentChannelOfTheDiamondSection) {
    // stored selects which channel button is pressed, and used is the channel the shop ends up
    // with. They differ in the last row: there the area offers no selector, so pressing the
    // other-channel button still ends on google and the ordinary page.
    struct Case {
        const char* area;
        OverseaArea stored;
        OverseaArea used;
        bool selector;
        bool regionalPage;
    };
    const std::vector<Case> cases = {
        {"泰国", OverseaArea::bluePay, OverseaArea::bluePay, true, true},
        {"印度尼西亚", OverseaArea::google, OverseaArea::google, true, false},
        {"中国", OverseaArea::bluePay, OverseaArea::google, false, false},
    };
    for (const Case& c : cases) {
        AppHook<SdkHooks>::Current().SetArea(c.area);
        if (c.stored == OverseaArea::bluePay) {
            hub->SelectOtherBtn();
        } else {
            hub->GoogleBtn();
        }
        EXPECT_EQ(hub->ShownSection(), 4);
        EXPECT_EQ(Shop().mOverseaArea, c.used) << c.area;
        EXPECT_EQ(Shown(hub->PaySelect), c.selector) << c.area;
        EXPECT_EQ(Shown(hub->ThirdPayShop), c.regionalPage) << c.area;
        // The regional page takes the place of the ordinary diamond area, so exactly one of the
        // two is visible while section 4 is shown.
        EXPECT_EQ(AreaShown(4), !c.regionalPage) << c.area;
        // Another section hides the regional page.
        hub->ShowShopSection(2);
        EXPECT_FALSE(Shown(hub->ThirdPayShop));
    }
}

TEST_F(ShopControlTest, ShowingTheShopDropsEveryCloseHandler) {
    int closed = 0;
    // Registered before the shop opens, so Show has something to drop. Code that needs to hear
    // CloseCurrentForm while the shop is up has to register after Show.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>([&] { ++closed; }));
    hub->Show(0);
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_EQ(closed, 0);
}

TEST_F(ShopControlTest, LeavingShowsWhatTheShopHidAndTellsTheTutorial) {
    auto tutorial = std::make_shared<shopscreentest::GuidingTutorial>();
    AppHook<TutorialHooks>::Set(tutorial);
    auto pve = std::make_shared<RecordingPve>();
    AppHook<PveHooks>::Set(pve);
    hub->Show(4);
    hub->EnterType = 0;
    hub->isInPve = true;
    // Starts as false so that the true found after leaving can only come from the way out.
    Player::isShowShopTip = false;
    // The card layer's store purchase panel, left open.
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(CardDetailShow::kTemplate));
    ASSERT_NE(made, nullptr);
    Frames(1);  // the panel takes its slot as it starts
    CardDetailShow* panel = CardDetailShow::Instance.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->BuyCardDetailTrans.TryGet(), nullptr);
    panel->BuyCardDetailTrans->Owner()->SetActive(true);
    // Proves the panel was really visible beforehand; without this, finding it inactive after
    // BackOnClick would prove nothing.
    ASSERT_TRUE(panel->BuyCardDetailTrans->Owner()->ActiveInHierarchy());
    CallLog::Clear();
    hub->BackOnClick();
    // With the campaign map down, the scene is shown before its canvas, and the back-key action is
    // left empty.
    EXPECT_EQ(pve->calls, (std::vector<std::string>{"ScenePVE.Show", "ScenePVE.CanvasPVE.Show"}));
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 8 0"}));
    EXPECT_FALSE(panel->BuyCardDetailTrans->Owner()->ActiveSelf()) << "the purchase panel is closed";
    EXPECT_EQ(hub->EnterType, -1);
    EXPECT_FALSE(Shown(hub->ShopCanvas));
    EXPECT_TRUE(Player::isShowShopTip);
    EXPECT_FALSE(static_cast<bool>(Launcher::mAction));

    // Entered normally, with the campaign map up: the back key goes to the PvE screen's home.
    pve->warMapActive = true;
    pve->calls.clear();
    hub->Show(0);
    hub->BackOnClick();
    EXPECT_EQ(std::count(pve->calls.begin(), pve->calls.end(), "ScenePVE.Show"), 0);
    ASSERT_TRUE(static_cast<bool>(Launcher::mAction));
    // Leaving may have recorded calls of its own, so the list is emptied before the stored action
    // runs and BackHome must then be the sole entry.
    pve->calls.clear();
    Launcher::mAction();
    EXPECT_EQ(pve->calls, std::vector<std::string>{"ScenePVE.BackHome"});
}

TEST_F(ShopControlTest, TheTimedRefreshCountsDownInLocalTime) {
    // 09:00 UTC now; the next refresh at 10:00 UTC, which is 18:00 in UTC+8.
    clock->SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours(9));
    wire::DateTime next;
    const auto tenUtc = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours(10);
    next.set_value(std::chrono::duration_cast<std::chrono::seconds>(tenUtc.time_since_epoch()).count());
    // The value counts whole seconds since the epoch, and the scale of 3 goes with that unit; the
    // two have to change together.
    next.set_scale(3);
    std::istringstream body(next.SerializeAsString());
    hub->RefreshShopTime(body);
    EXPECT_EQ(hub->localTime.Hour(), 18);
    Frames(1);  // the frame moves the clock on a little: the whole seconds left are one fewer
    // An hour minus a fraction of a frame is a little under 3600 seconds, and dropping the
    // fraction gives 59 minutes 59 seconds.
    EXPECT_EQ(ShopControl::RefreshInfo, "00:59:59");

    // A body that does not decode is logged; the previous time stands.
    std::istringstream bad(std::string("\x0a\xff", 2));
    hub->RefreshShopTime(bad);
    EXPECT_TRUE(Logged("unreadable timed-refresh time"));
    EXPECT_EQ(hub->localTime.Hour(), 18);
    clock->Advance(1800);
    Frames(1);
    // Half an hour on, roughly thirty minutes remain. Comparing just the hour part keeps the check
    // independent of the exact frame length.
    EXPECT_EQ(ShopControl::RefreshInfo.substr(0, 3), "00:");
}

TEST_F(ShopControlTest, TheCurrencyBarFollowsThePlayer) {
    Player::PlayerData->Gold = 120;
    Player::PlayerData->Dust = 7;
    Player::PlayerData->Diamonds = 33;
    // The amounts above are plain assignments, so the broadcast is what tells the bar to read
    // them. Three different numbers would reveal labels that had been swapped.
    EventManager::Instance().Broadcast(UIEventDefine::UICurrency_Refresh);
    EXPECT_EQ(shopscreentest::TextOf(hub->GoldText), "120");
    EXPECT_EQ(shopscreentest::TextOf(hub->DustText), "7");
    EXPECT_EQ(shopscreentest::TextOf(hub->DiamondText), "33");
}

TEST_F(ShopControlTest, TheShippedTemplateHoldsEveryPartTheHubAndItsStoreUse) {
    auto shipped = AssetLoader::Load<engine::Template>(ShopControl::kTemplate);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(engine::TemplateChecks::MissingChildPaths(*shipped), std::vector<std::string>{});
    EXPECT_EQ(hub->ButtonDown.size(), 7u);
    EXPECT_EQ(hub->PlayerDown.size(), 7u);
    EXPECT_EQ(hub->AreaLength.size(), 7u);
    for (const auto& area : hub->AreaLength) EXPECT_TRUE(area);
    // A braced list needs a single element type, hence the cast of every reference to bool.
    for (bool bound : {static_cast<bool>(hub->ShopCanvas), static_cast<bool>(hub->CurrencyBar),
                       static_cast<bool>(hub->ThirdPayShop), static_cast<bool>(hub->PaySelect),
                       static_cast<bool>(hub->RefreshBoxOkBtn), static_cast<bool>(hub->RefreshBoxToggle),
                       static_cast<bool>(hub->BigBackLeft), static_cast<bool>(hub->GiftBtnImage2),
                       static_cast<bool>(hub->packShop), static_cast<bool>(hub->uiment)}) {
        EXPECT_TRUE(bound);
    }
}

TEST_F(ShopControlTest, TheRefreshBoxRunsExactlyTheGivenActions) {
    int oks = 0;
    std::vector<bool> toggles;
    hub->ShowRefreshBox("refresh?", Callback<>([&] { ++oks; }), Callback<bool>([&](bool on) { toggles.push_back(on); }));
    // The second call must replace the first call's actions, not add to them. If both sets ran,
    // oks would be 11 and toggles would hold true and false; with replacement they are 10 and a
    // single false, since this handler stores the inverse of the toggle.
    hub->ShowRefreshBox("refresh again?", Callback<>([&] { oks += 10; }), Callback<bool>([&](bool on) { toggles.push_back(!on); }));
    EXPECT_TRUE(Shown(hub->RefreshBox));
    EXPECT_EQ(shopscreentest::TextOf(hub->RefreshBoxText), "refresh again?");
    hub->RefreshBoxOkBtn->onClick.Invoke();
    hub->RefreshBoxToggle->onValueChanged.Invoke(true);
    EXPECT_EQ(oks, 10);
    EXPECT_EQ(toggles, std::vector<bool>{false});
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_FALSE(Shown(hub->RefreshBox));
}

// Creation: the three panels draw with the UI camera, and the panel and the refresh box each have their
// back-key entry (the panel's kept as uiment).
TEST_F(ShopControlTest, ThePanelsDrawWithTheUiCameraAndHaveTheirBackKeyEntries) {
    engine::Camera* camera = UIManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    // Pointers to the hub's own references, so the loop inspects them in place without copying.
    for (const auto* panel : {&hub->ShopCanvas, &hub->PackShowCanvas, &hub->OpenPackCanvas}) {
        ASSERT_TRUE(*panel);
        const engine::Canvas* canvas = (*panel)->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << (*panel)->Name();
        EXPECT_EQ(canvas->worldCamera.TryGet(), camera) << (*panel)->Name();
    }
    EXPECT_EQ(hub->uiment.TryGet(), hub->ShopCanvas->GetComponent<UIManagement>());
    EXPECT_NE(hub->RefreshBox->GetComponent<UIManagement>(), nullptr);
}

// The scale is 100 times the screen's aspect ratio divided by 16:9, and never below 100. For
// 2400x1080 that is 2.222 / 1.778 = 1.25, giving 125; 1024x768 is narrower than 16:9 and stays at
// 100. A zero width or height also yields 100, so no division by zero shows up in the result.
TEST(ShopControlCardBg, TheScaleFollowsTheScreenBeyondSixteenByNine) {
    struct Case {
        std::int32_t width, height;
        float scale;
    };
    for (const Case& c : {Case{1280, 720, 100.0f}, Case{1920, 1080, 100.0f}, Case{1024, 768, 100.0f},
                          Case{2400, 1080, 125.0f}, Case{2560, 1080, 133.33333f},
                          Case{1280, 0, 100.0f}, Case{0, 720, 100.0f}}) {
        EXPECT_NEAR(ShopControl::CardBgScale(c.width, c.height), c.scale, 1e-3f) << c.width << "x" << c.height;
    }
}

// The card background is scaled when the hub is made, on a screen wider than 16:9.
class WideScreenShopControlTest : public ShopControlTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        // The base configuration runs first, so the time zone is kept and the screen size set here
        // has the last word.
        ShopControlTest::Configure(config);
        config.device.screenWidth = 2560;
        config.device.screenHeight = 1080;
    }
};

TEST_F(WideScreenShopControlTest, TheCardBackgroundCoversTheWideScreen) {
    ASSERT_TRUE(hub->CardBg);
    const engine::Vector3 scale = hub->CardBg->GetTransform()->LocalScale();
    EXPECT_NEAR(scale.x, 133.33333f, 1e-3f);
    EXPECT_NEAR(scale.y, 133.33333f, 1e-3f);
}

// The large background's picture arrives once and the background takes each section's tint; an index
// outside the sections leaves the tint.
TEST_F(ShopControlTest, TheBackgroundTakesTheSectionsTintOnceItsPictureArrives) {
    // The comparisons below are exact float comparisons, so the expected channels are built as n /
    // 255 in single precision. Alpha is left out on both sides.
    const auto rgb = [](int r, int g, int b) {
        return std::vector<float>{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f};
    };
    const auto tint = [&] {
        const engine::Color c = hub->ShopBack->GetColor();
        return std::vector<float>{c.r, c.g, c.b};
    };
    // The picture loads over several frames; the loop stops as soon as it is there and gives up
    // after five, leaving the assertion to report the failure.
    for (int i = 0; i < 5 && !hub->BigBackLeft->sprite; ++i) Frames(1);
    ASSERT_TRUE(hub->BigBackLeft->sprite);
    EXPECT_TRUE(hub->BigBackLeft->Enabled());
    EXPECT_EQ(tint(), rgb(248, 129, 53));
    UnlockGifts();
    hub->ShowShopSection(5);
    EXPECT_EQ(tint(), rgb(255, 101, 255));
    // The sections run from 0 to 6, so 7 is the first index past the end and the tint of section 5
    // must remain.
    hub->ShowShopSection(7);
    EXPECT_EQ(tint(), rgb(255, 101, 255));
}

// The hub's own 0.3 s routine, started by its registered name, ends after 0.3 s.
TEST_F(ShopControlTest, TheHubsRowRoutineEndsAfterThreeTenthsOfASecond) {
    const engine::RoutineHandle wait = hub->StartRoutine("RefreshPackRect");
    ASSERT_TRUE(wait.IsValid());
    // The frame counts bracket 0.3 s and depend on the fixture's frame step. At 1/30 s, for
    // example, eight frames make about 0.27 s and ten about 0.33 s; a different step would need
    // different counts.
    Frames(8);
    EXPECT_TRUE(wait.IsRunning());
    Frames(2);
    EXPECT_TRUE(wait.IsDone());
}

}  // namespace ShopControl_test

