/*
 * Opens the lobby from its templates and checks what it does from creation to destruction, along
 * with the view other libraries see and the community link. Most tests open a lobby through the
 * fixture, clear the call log or the sent messages, drive it by frames, clock steps or direct
 * calls, and then compare log order, message counts and handler counts. Opening covers creation
 * only; the start runs in the first frame after it. Player data, the event bus, the tutorial hooks
 * and the lobby's statics are shared state, so tests set the values they depend on before acting.
 */
#include "app/lobby/GameMain.h"
#include "ui/framework/CustomResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "app/lobby/LobbyUrl.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/UIPlayerNameForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/App.h"
#include "engine/runtime/EnumValue.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LobbyHook.h"
#include "net/Network.h"
#include "ui/widgets/UIChangeScale.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace GameMain_test {

using lobbytest::LobbyTest;
using lobbytest::RecordingOlderLink;

// Every key of the lobby's handler table.
const UIEventDefine kHandlerKeys[] = {
    UIEventDefine::UIEmail_Tips,       UIEventDefine::CloseAds,          UIEventDefine::UIBlessTip,
    UIEventDefine::UINationalFlagOpen, UIEventDefine::UISignIn_Tip,      UIEventDefine::UIBattleVideo,
    UIEventDefine::FunctionOPenTip,    UIEventDefine::UICardPackage_Tip, UIEventDefine::ActiveTip,
    UIEventDefine::UIRefreshBook,      UIEventDefine::CloseCurrentForm,
};

// One count per key, in table order, so two snapshots can be compared as whole vectors.
std::vector<std::size_t> HandlerCounts() {
    std::vector<std::size_t> counts;
    for (UIEventDefine key : kHandlerKeys)
        counts.push_back(EventManager::Instance().HandlerCount(engine::EnumValue(key)));
    return counts;
}

std::size_t Handlers(UIEventDefine key) { return EventManager::Instance().HandlerCount(engine::EnumValue(key)); }

// ---- creation and start ----

struct CreationCase {
    const char* name;
    const char* path;
    // True for the template with the advert button. It decides whether the ad status check, the
    // CloseAds handler and PlayAdBtn are expected.
    bool advert;
};

class LobbyCreationTest : public LobbyTest, public ::testing::WithParamInterface<CreationCase> {};

// No frame is run here, so everything checked is done by creation alone, before the lobby's start.
TEST_P(LobbyCreationTest, RunsTheCreationStepsInOrder) {
    const CreationCase& c = GetParam();
    // Cleared before opening, so the order and the positions below belong to this lobby's
    // creation.
    CallLog::Clear();
    GameMain* lobby = Open(c.path);
    ASSERT_NE(lobby, nullptr);

    EXPECT_EQ(GameMain::Instance.TryGet(), lobby);
    std::vector<std::string> steps = {"GameMain.Instance", "GameMain.worldCamera", "ReconnectSystem.ResetStatus",
                                      "StatisticsQuorVan.LogMark 440", "GameMain.Register UIEmail_Tips"};
    // The advert steps sit between the mail handler and the account check, so the expected list is
    // built in that order.
    if (c.advert) {
        steps.push_back("SdkSystem.CheckAdsStatus");
        steps.push_back("GameMain.Register CloseAds");
    }
    for (const char* s : {"StatisticsQuorVan.GetAccountBindStaus", "Networker.SendMessage 102203",
                          "GameSettingSystem.Init", "GameMain.UnlockMap", "GameMain.Register UIBlessTip"}) {
        steps.push_back(s);
    }
    EXPECT_TRUE(InOrder(steps));
    // IndexOf gives the log's size for an entry that is not there, so "less than size" means "was
    // logged". This also proves the step absent for the plain template, which the ordered list
    // cannot do.
    EXPECT_EQ(IndexOf("SdkSystem.CheckAdsStatus") < CallLog::Entries().size(), c.advert);
    EXPECT_EQ(Handlers(UIEventDefine::CloseAds), c.advert ? 1u : 0u);
    EXPECT_EQ(Sent(102203), 1u);
    EXPECT_TRUE(Network::isLogin);

    // The three canvases look through the UI camera.
    engine::Camera* uiCamera = UIManager::Instance().UICamera();
    ASSERT_NE(uiCamera, nullptr);
    for (const auto* canvas : {&lobby->GameMainCanvas, &lobby->canvasBonus, &lobby->BroadCanvas}) {
        ASSERT_NE(canvas->TryGet(), nullptr);
        EXPECT_EQ(canvas->TryGet()->worldCamera.TryGet(), uiCamera);
    }

    // Keys 0 to 11 in order; 5, 6 and 7 open and their buttons shown at once without the scale effect.
    ASSERT_EQ(lobby->UnlockMap.Count(), GameMain::kButtonCount);
    ASSERT_EQ(lobby->BtnList.size(), 12u);
    std::int32_t expectedKey = 0;
    for (const auto& [key, open] : lobby->UnlockMap) {
        // The counter proves that the keys run from 0 without gaps and in ascending order.
        EXPECT_EQ(key, expectedKey++);
        const bool shown = key == 5 || key == 6 || key == 7;
        EXPECT_EQ(open, shown) << key;
        UIChangeScale* button = lobby->BtnList[static_cast<std::size_t>(key)].TryGet();
        ASSERT_NE(button, nullptr) << key;
        EXPECT_EQ(button->Owner()->ActiveSelf(), shown) << key;
        // A shown button has its scale component off; a hidden one keeps it on for the grow after
        // its later unlock.
        EXPECT_EQ(button->Enabled(), !shown) << key;
    }

    // The platform buttons were found by path; the advert button only in the advert template.
    EXPECT_NE(lobby->QQGroupBtn.TryGet(), nullptr);
    EXPECT_NE(lobby->BindAccountBtn.TryGet(), nullptr);
    EXPECT_NE(lobby->HalvexBtn.TryGet(), nullptr);
    EXPECT_EQ(lobby->PlayAdBtn.TryGet() != nullptr, c.advert);
    // The protocol reaches this lobby.
    auto hook = Hook<LobbyHook>::Get();
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(hook->Exists());
    // The call goes through the registered hook and has to land in the lobby's static step.
    hook->iNewPlayerStep(1);
    EXPECT_EQ(GameMain::iNewPlayerStep, 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, LobbyCreationTest,
                         ::testing::Values(CreationCase{"Plain", "Templates/UI/UIGameMain", false},
                                           CreationCase{"WithAdvert", "Templates/UI/UIGameMainPlayAd", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One frame per loading step: the first frame holds the start and step 1, the third asks for the
// social form, the fourth opens the guild search and the fifth hands over to the tutorial. Each
// form is checked as absent before its frame and present after it.
TEST_F(LobbyTest, StartsInOrderAndLoadsItsFormsOneFrameApart) {
    // With the progress received, 3 packs and guide step 17, initGuide's conditions are met, so
    // step 5 creates the guide form.
    GameCenter::gameMainSystem->IsGetPlayerGuide = true;
    Player::PlayerData->PackageNumber = 3;
    Player::PlayerData->GuideId = 17;
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    // Creation's entries and messages are dropped, so the counts below cover the start only.
    CallLog::Clear();
    sent.clear();

    Frames(1);  // the start, and the routine's first step inside it
    ASSERT_TRUE(lobby->IsStarted());
    EXPECT_TRUE(
        InOrder({"GameMain.Register started handlers", "AudioPlayer.PlayMusic Title", "Player.RecalcPlayerBuffs",
                 "Networker.SendMessage 114202", "CardSystem.RefreshCardCount", "Player.RefreshPlayerCards"}));
    EXPECT_EQ(Sent(114202), 1u);
    // The seven-day form's template holds the rewards layer's form, so it loads only with that layer (its
    // tests load it); here the lobby holds what the lookup of its path gives.
    EXPECT_EQ(lobby->templateSignForm, CustomResources::GetTemplateByName(GameMain::kSignTemplate));
    EXPECT_NE(lobby->bookTimer, nullptr);
    // The campaign map host is the PvE layer's; the app's hook records the open and gives none.
    const auto& log = CallLog::Entries();
    // Counting whole entries also catches a map scene opened twice, which a search for the first
    // match would miss.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UIManager.Open UIWorldMapScene Templates/MapCanvas"), 1);
    EXPECT_EQ(lobby->m_UIWorldMapScene.TryGet(), nullptr);
    for (UIEventDefine key :
         {UIEventDefine::UINationalFlagOpen, UIEventDefine::UISignIn_Tip, UIEventDefine::UIBattleVideo,
          UIEventDefine::FunctionOPenTip, UIEventDefine::UICardPackage_Tip, UIEventDefine::ActiveTip,
          UIEventDefine::UIRefreshBook}) {
        EXPECT_EQ(Handlers(key), 1u) << static_cast<int>(key);
    }
    EXPECT_FALSE(lobby->m_mainUIAnima->ActiveSelf()) << "hidden while the lobby loads";

    // Step 1 asked for the card manager (the card layer's: the app's hook records the open and gives none);
    // the social form waits for step 3 and the guild search for step 4.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UIManager.Open CardControl"), 1);
    EXPECT_EQ(lobby->m_UICardManager.TryGet(), nullptr);
    // (The social form is the social layer's: here step 3 only asks for its template.)
    EXPECT_FALSE(Logged("UI/Social/UISocialForm"));
    Frames(1);
    // The second frame must not ask for the social form yet; it belongs to the third.
    EXPECT_FALSE(Logged("UI/Social/UISocialForm"));
    Frames(1);
    EXPECT_TRUE(Logged("UI/Social/UISocialForm"));
    EXPECT_EQ(IndexOf("UIManager.Open UISearchGuildForm"), CallLog::Entries().size());
    Frames(1);
    EXPECT_LT(IndexOf("UIManager.Open UISearchGuildForm"), CallLog::Entries().size());
    EXPECT_EQ(IndexOf("LabourUnionSystem.InitLabourUnion"), CallLog::Entries().size());

    // Step 5 hands over to the tutorial.
    Frames(1);
    // The guide form has to be created before the guild data is initialised.
    EXPECT_TRUE(InOrder({"UIGuideManagerForm.Create", "LabourUnionSystem.InitLabourUnion"}));
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
    // The flag is used up by the handover, so the same progress does not start the guide again.
    EXPECT_FALSE(GameCenter::gameMainSystem->IsGetPlayerGuide);
    EXPECT_TRUE(Logged("收到新手引导消息"));
}

// The table marks both limits: 4 packs are accepted and 5 are not, guide step 61 is accepted and
// 62 is not. The progress flag is required as well.
TEST_F(LobbyTest, InitGuideNeedsTheProgressAndAFewPacks) {
    struct Case {
        const char* name;
        bool guide;
        std::int32_t packs;
        std::int32_t guideId;
        bool creates;
    };
    const Case cases[] = {{"no progress", false, 0, 1, false},
                          {"too many packs", true, 5, 1, false},
                          {"past the last scripted step", true, 4, 62, false},
                          {"new player", true, 4, 61, true}};
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        // Each case begins without a guide form, so one created for an earlier case cannot affect
        // the next.
        RecordingTutorialHooks::Current().formExists = false;
        CallLog::Clear();
        GameCenter::gameMainSystem->IsGetPlayerGuide = c.guide;
        Player::PlayerData->PackageNumber = c.packs;
        Player::PlayerData->GuideId = c.guideId;
        lobby->initGuide();
        EXPECT_EQ(IndexOf("UIGuideManagerForm.Create") < CallLog::Entries().size(), c.creates) << c.name;
        // The flag survives only when too many packs stop the guide. A player past the last
        // scripted step creates no form, yet the flag is cleared.
        EXPECT_EQ(GameCenter::gameMainSystem->IsGetPlayerGuide, c.guide && c.packs > 4) << c.name;
    }
    // A guiding manager gets the three pointer positions.
    CallLog::Clear();
    // The packs and guide step of the last case, 4 and 61, still apply here; the existing, guiding
    // form makes the difference.
    RecordingTutorialHooks::Current().formExists = true;
    RecordingTutorialHooks::Current().guide = true;
    GameCenter::gameMainSystem->IsGetPlayerGuide = true;
    lobby->initGuide();
    EXPECT_TRUE(InOrder({"UIGuideManagerForm.AddPosPoint 20", "UIGuideManagerForm.AddPosPoint 16",
                         "UIGuideManagerForm.AddPosPoint 21"}));
}

TEST_F(LobbyTest, DestroyedLobbyLeavesTheBusAsItWasAndASecondRegistersAnew) {
    // Taken before the lobby opens, as the state its destruction has to restore.
    const std::vector<std::size_t> before = HandlerCounts();
    const std::shared_ptr<LobbyHook> signInHook = Hook<LobbyHook>::Get();
    // The advert template is used so that the CloseAds handler is part of the check too.
    GameMain* first = Open(kWithAdvert);
    ASSERT_NE(first, nullptr);
    Frames(1);
    // The rename and settings forms are opened so that the cleanup is tested with them in use.
    first->ShowRenameUI(true);
    first->ShowSetUI(true);
    // Without this difference the equality after destruction would prove nothing.
    EXPECT_NE(HandlerCounts(), before);
    const engine::Ref<GameMain> firstRef(first);

    engine::SceneObject::Destroy(first->Owner());
    // The object's end is checked only after a frame has run, and the Ref must report it dead
    // before the cleanup results count.
    Frames(1);
    ASSERT_FALSE(firstRef.Alive());
    EXPECT_EQ(HandlerCounts(), before);
    EXPECT_EQ(GameMain::Instance.TryGet(), nullptr);
    EXPECT_EQ(IndexOf("UIPlayerHeadIconForm.ClearHeadObject") < CallLog::Entries().size(), true);
    EXPECT_EQ(Hook<LobbyHook>::Get(), signInHook) << "the hook the lobby replaced is back";

    // The logout drops every handler; the next lobby registers its own again.
    EventManager::Instance().UnRegisterAll();
    GameMain* second = Open(kWithAdvert);
    ASSERT_NE(second, nullptr);
    Frames(1);
    for (UIEventDefine key : kHandlerKeys) {
        // This lobby has opened neither the rename nor the settings form, so CloseCurrentForm is
        // left out of the check.
        if (key == UIEventDefine::CloseCurrentForm) continue;
        // Exactly one: zero would mean the new lobby did not register, two that it registered
        // twice.
        EXPECT_EQ(Handlers(key), 1u) << static_cast<int>(key);
    }
    EXPECT_EQ(GameMain::Instance.TryGet(), second);
}

// ---- each frame and the app events ----

TEST_F(LobbyTest, KeepAliveGoesOutOnlyAfterMoreThanThirtySecondsAndOnlyOnALink) {
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    auto link = std::make_shared<RecordingOlderLink>();

    lobby->HeartbeatTime = DateTime::Now();
    clock->Advance(30.0);
    neighbours->gsLink = link;
    lobby->SendHeartbeat();
    EXPECT_TRUE(link->sent.empty()) << "exactly 30 s is not more than 30 s";

    clock->Advance(0.001);
    lobby->SendHeartbeat();
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0], std::make_pair(GameMain::C2S_HeartbeatReply, 1));
    lobby->SendHeartbeat();
    EXPECT_EQ(link->sent.size(), 1u) << "the time restarts from the keep-alive";

    // Without the link nothing goes out and the time stays, so the first frame with a link sends.
    neighbours->gsLink = nullptr;
    // More than 30 s pass without a link. The time must not be reset meanwhile, or the next frame
    // would find too little elapsed and send nothing.
    clock->Advance(45.0);
    lobby->SendHeartbeat();
    EXPECT_EQ(link->sent.size(), 1u);
    neighbours->gsLink = link;
    // SendHeartbeat is not called directly here, so this also proves that the lobby's own frame
    // reaches it.
    Frames(1);
    EXPECT_EQ(link->sent.size(), 2u);
}

// Each row plays app events from the same state, not paused and focused, and compares the start
// messages (100202), the stop messages (100203) and the change mark left behind.
TEST_F(LobbyTest, PauseFocusAndQuitReportTheOnlineState) {
    enum Event { Pause, Resume, Blur, Focus, Quit };
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::size_t starts;
        std::size_t stops;
        // The expected statuChange at the end. It stays true after a pause while focused, since
        // that change has not been reported yet.
        bool changeLeft;
    };
    const Case cases[] = {
        {"a pause while focused sends nothing", {Pause}, 0, 0, true},
        {"unfocused and paused sends the stop once", {Blur, Pause, Pause, Blur}, 0, 1, false},
        {"focused, unpaused and the network passing sends the start", {Blur, Pause, Focus, Resume}, 1, 1, false},
        {"a pause with the value held marks no change", {Resume, Blur}, 0, 0, false},
        {"quit sends the stop", {Quit}, 0, 1, false},
    };
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        // One lobby serves all the cases, so its three flags and the message list are put back
        // before each.
        lobby->isPause = false;
        lobby->isFocus = true;
        lobby->statuChange = false;
        sent.clear();
        for (Event e : c.events) {
            switch (e) {
                case Pause:
                    lobby->OnAppPause(true);
                    break;
                case Resume:
                    lobby->OnAppPause(false);
                    break;
                case Blur:
                    lobby->OnAppFocus(false);
                    break;
                case Focus:
                    lobby->OnAppFocus(true);
                    break;
                case Quit:
                    lobby->OnAppQuit();
                    break;
            }
        }
        EXPECT_EQ(Sent(100202), c.starts) << c.name;
        EXPECT_EQ(Sent(100203), c.stops) << c.name;
        EXPECT_EQ(lobby->statuChange, c.changeLeft) << c.name;
    }
}

TEST_F(LobbyTest, ShowMainUIAnimaRefreshesTheWealthOnlyWithANameForm) {
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->playerNameForm.TryGet(), nullptr);
    CallLog::Clear();
    lobby->ShowMainUIAnima(true);
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
    // Position 0 after the clear means the refresh is the first thing the call logs.
    EXPECT_EQ(IndexOf("UIPlayerNameForm.RefreshWealthInfo"), 0u);

    // Hidden again first, so the later check for visibility can only be met by the second call.
    lobby->ShowMainUIAnima(false);
    lobby->playerNameForm = nullptr;
    CallLog::Clear();
    lobby->ShowMainUIAnima(true);
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
    // Without a name form nothing at all is logged, while the main UI is shown just the same.
    EXPECT_TRUE(CallLog::Entries().empty());
}

// ---- the view the feature libraries see ----

TEST_F(LobbyTest, TheViewIsTheLiveLobbyWithItsTemplateFieldsAndNoneOnceItIsGone) {
    EXPECT_EQ(LobbyView::Current(), nullptr);
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    LobbyView* view = LobbyView::Current();
    ASSERT_EQ(view, static_cast<LobbyView*>(lobby));
    EXPECT_EQ(view->LobbyObject(), lobby->Owner());

    // The template binds the fields the view holds, as it binds the lobby's own.
    const engine::TypeInfo* type = engine::TypeRegistry::Current().Find<GameMain>();
    ASSERT_NE(type, nullptr);
    // Each pair holds a field's template name and whether the opened lobby has it bound, so a
    // wrong name and an empty binding fail separately.
    const std::vector<std::pair<const char*, bool>> bound = {
        {"GameMainCanvasObj", view->GameMainCanvasObj.TryGet() != nullptr},
        {"GameMainCanvas", view->GameMainCanvas.TryGet() != nullptr},
        {"canvasBonus", view->canvasBonus.TryGet() != nullptr},
        {"m_mainGroup", view->m_mainGroup.TryGet() != nullptr},
        {"DeckTipScale", view->DeckTipScale.TryGet() != nullptr},
        {"BlessBtn", view->BlessBtn.TryGet() != nullptr},
        {"PveBtnTran", view->PveBtnTran.TryGet() != nullptr},
    };
    for (const auto& [name, isBound] : bound) {
        // The lookup goes through the type of GameMain, so fields held by the view must be found
        // there as well.
        EXPECT_NE(engine::TemplateTypes::FindField(type, name), nullptr) << name;
        EXPECT_TRUE(isBound) << name;
    }
    EXPECT_NE(engine::TemplateTypes::FindField(type, "isLoadFinish"), nullptr);

    // A call through the view is the lobby's own.
    view->ShowMainUIAnima(false);
    EXPECT_FALSE(lobby->m_mainUIAnima->ActiveSelf());
    view->ShowMainUIAnima(true);
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());

    engine::SceneObject::Destroy(lobby->Owner());
    Frames(1);
    // Once the object is destroyed and a frame has run, Current gives null again instead of the
    // old address.
    EXPECT_EQ(LobbyView::Current(), nullptr);
}

// The mark is written through one class and read through the other, which works only if both names
// mean the same static. No lobby needs to be open.
TEST_F(LobbyTest, TheLobbyResetsTheTutorialMarkItSharesWithTheView) {
    LobbyView::InTutorial = true;
    EXPECT_TRUE(GameMain::InTutorial);
    GameMain::ResetStatics();
    EXPECT_FALSE(LobbyView::InTutorial);
}

// ---- the community button ----

TEST(LobbyUrl, OpensOnlyAbsoluteWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {{"https://halvex.chat/invite/abc", true},
                          {"HTTP://example.org/a?b=c#d", true},
                          {"ftp://example.org/", false},
                          {"file:///etc/passwd", false},
                          {"/invite/abc", false},
                          {"https://", false},
                          {"https:///path", false},
                          {"https://example.org/a b", false},
                          {"https://example.org/\"; rm -rf", false},
                          {"https://example.org/\n--flag", false},
                          {"javascript:alert(1)", false},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsOpenableWebUrl(c.url), c.ok) << c.url;
}

TEST_F(LobbyTest, CommunityButtonOpensItsLinkOnlyWhenItIsAWebAddress) {
    // The tip's stored mark is kept per account, so the account is set before the lobby opens and
    // the same one is read below.
    Player::PlayerData->PlayerAccount = "acc-1";
    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->HalvexBtn.TryGet(), nullptr);
    // Shown by hand, so that the later check proves the press hid it.
    lobby->halvexTipObj->SetActive(true);

    // A refused address opens nothing and logs a warning, but the press still stores the tip as
    // seen and hides it.
    neighbours->halvexUrl = "file:///etc/passwd";
    lobby->HalvexBtn->Press();
    EXPECT_TRUE(engine::App::OpenedUrls().empty());
    EXPECT_TRUE(Logged("not an http or https address"));
    EXPECT_EQ(StoredPrefs::ShowHalvexTip("acc-1").Get(), 1);
    EXPECT_FALSE(lobby->halvexTipObj->ActiveSelf());

    neighbours->halvexUrl = "https://halvex.chat/invite/cardclient";
    lobby->HalvexBtn->Press();
    // The list holds exactly one entry, so the refused press before it added none.
    EXPECT_EQ(engine::App::OpenedUrls(), (std::vector<std::string>{"https://halvex.chat/invite/cardclient"}));
}

}  // namespace GameMain_test
