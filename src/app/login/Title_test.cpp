/*
 * Drives the live title screen through a scripted platform host: tests send the text messages the
 * platform side would send and read back the screen's flags, hint, message boxes and start
 * graphic. SDK requests are recorded but not answered, so a test decides when a sign-in or a
 * server list arrives, and in which order. Time moves when a test steps frames, which is how the
 * logo and the retry timers are reached. Loops whose cases need a fresh screen call TearDown and
 * SetUp themselves, which also replaces the title pointer.
 */
#include "app/login/Title.h"

#include <memory>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameCenterScript.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/SdkHooks.h"
#include "app/login/LoginSystem.h"
#include "config/SrcFactory.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "net/Networker.h"
#include "support/app/AppTestFixture.h"
#include "ui/lang/LanguageTool.h"

namespace Title_test {

using apptest::AppTest;

constexpr const char* kActivity = "com.cardclient.player.MainActivity";
constexpr double kTitleFrame = 1.0 / 30.0;

// Two servers on loopback; `status` is the state of both.
std::string ServerList(const std::string& status) {
    // Ids and ports travel as quoted strings. They differ between the two servers so that a test
    // can tell which one was picked.
    return "[{\"ip\":\"127.0.0.1\",\"port\":\"4001\",\"serverId\":\"8193\",\"serverName\":\"S1\",\"status\":\"" + status +
           "\"},{\"ip\":\"127.0.0.1\",\"port\":\"4002\",\"serverId\":\"8194\",\"serverName\":\"S2\",\"status\":\"" +
           status + "\"}]";
}

std::string SignIn(const std::string& account) {
    // The account goes into the JSON unescaped, so it must hold no quotes or backslashes.
    return "{\"UserID\":\"" + account +
           "\",\"token\":\"tok-secret\",\"PlatformParams\":\"local\",\"IMEI\":\"356938035643809\","
           "\"Country\":\"GB\"}";
}

// The allow list with rows added in code.
class NameTable : public T_nameContainer {
public:
    void Add(const std::string& id) {
        auto row = std::make_shared<T_nameBean>();
        row->SetId(id);
        AddRow(row);
    }
};

class TitleTest : public AppTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        // The runtime config and the fixture share this host, so Asked counts the very calls the
        // screen makes.
        host = std::make_shared<engine::ScriptedPlatformHost>();
        // Every SDK request succeeds and is recorded; the tests answer by hand.
        host->On(kActivity, "ClientToSDK", [](const engine::PlatformCall&) { return engine::PlatformValue(); });
        config.platformHost = host;
    }

    void SetUp() override {
        AppTest::SetUp();
        // Statics outlive a test: the reset drops an earlier screen's Instance and turns the
        // allow-list setting off before the new scene is built.
        Title::ResetStatics();
        Title::RegisterTypes();
        engine::Scenes::Register("Title", [] { Title::BuildScene(); });
        names = std::make_shared<NameTable>();
        // Being listed has no effect until a test also turns WhiteListEnabled on.
        names->Add("vip");
        SrcFactory::t_nameContainer = names;
        // The hub ticks as the start-up runs it: from its script on the program root.
        Root::MainEntityRoot()->AddComponent<GameCenterScript>();
        Frames(3);
        // Read after the frames above, which bring the screen up. The raw pointer holds for this
        // screen alone and is stale after TearDown.
        title = Title::Instance.TryGet();
        ASSERT_NE(title, nullptr);
    }

    void TearDown() override {
        Title::ResetStatics();
        AppTest::TearDown();
    }

    // Rounds to the nearest whole frame: 5.0 s at 30 frames a second is 150 steps. Without the
    // added half, a quotient just under 150 would be cut to 149.
    void Seconds(double s) { Rt().StepFrames(static_cast<int>(s / kTitleFrame + 0.5), kTitleFrame); }

    // The SDK requests of one operation so far.
    int Asked(const std::string& operation) const {
        int n = 0;
        for (const auto& call : host->CallsTo(kActivity, "ClientToSDK")) {
            // The operation name is the first argument; calls without arguments, or with a first
            // argument that is not a string, are not counted.
            if (!call.args || call.args->empty()) continue;
            if (auto* op = std::get_if<std::string>(&call.args->front()); op && *op == operation) ++n;
        }
        return n;
    }

    // An answer of the platform side, delivered as it would be: a message to the callback object.
    void Answer(const std::string& text) {
        // The two frames that follow let the message take effect before the test looks at the
        // screen.
        engine::ScriptedPlatformHost::Answer(0, SdkHooks::kCallbackObject, "Callback", text);
        Frames(2);
    }
    void PassLogo() {
        Seconds(3.0);  // the 0.5 s wait and the logo's "in"
        // Exactly one request: the steps end before the 5 s retry is due, so a second one here
        // would mean a doubled sign-in.
        ASSERT_EQ(Asked("ReqLogin"), 1);
    }

    int BoxesSaying(const std::string& text) const {
        int n = 0;
        // The tests pass a language key here, while the hint is compared with the text looked up
        // for its key.
        for (const auto& box : boxes->boxes) n += box.text == text ? 1 : 0;
        return n;
    }
    bool StartGraphicShown() const {
        engine::SkeletonUi* start = title->Loading_EN.TryGet();
        // Being visible is not enough: the graphic must also be a raycast target, or a tap would
        // not reach it.
        return start && start->Enabled() && start->raycastTarget;
    }
    std::string Hint() const { return title->LoginHint->text; }

    std::shared_ptr<engine::ScriptedPlatformHost> host;
    std::shared_ptr<NameTable> names;
    Title* title = nullptr;
};

TEST_F(TitleTest, TheHintNamesAFirstSignInOrAnAccountSwitch) {
    struct Case {
        const char* answerType;
        const char* hintKey;
    };
    const Case cases[] = {{"LoginCallback", "brul_首页登录成功"}, {"SwitchAccountCallback", "brul_切换账号成功"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerType);
        // A message reads type, result code, then payload, joined by underscores.
        Answer(std::string(c.answerType) + "_0_" + SignIn("player-a"));
        EXPECT_TRUE(title->isLoginSuccess);
        EXPECT_EQ(Hint(), LanguageTool::GetTextByKey(c.hintKey));
        EXPECT_EQ(title->myAccount, "player-a");
        EXPECT_EQ(ClientSetting::Account, "player-a");
        EXPECT_EQ(ClientSetting::PlatformType, "local");
        EXPECT_EQ(ClientSetting::IMEI, "356938035643809");
        // Both cases run on one screen, so the hint is cleared; otherwise text left by the first
        // case could hide a missing update in the second.
        title->LoginHint->SetText("");
    }
    // If both keys gave the same text, the hint checks above could not tell a sign-in from a
    // switch.
    EXPECT_NE(LanguageTool::GetTextByKey("brul_首页登录成功"), LanguageTool::GetTextByKey("brul_切换账号成功"));
}

// The answer forms of the platform side as the SDK hooks route them to the live title.
TEST_F(TitleTest, PlatformAnswersReachTheTitleOnlyInTheirExactForms) {
    const std::string list = ServerList("open");
    struct Case {
        const char* name;
        bool callFunction;
        std::string text;
        bool signedIn;
        bool listTaken;
    };
    // A plain callback takes "0" or "Success" as its success code, whereas the call-function form
    // takes the word and refuses the digit. A payload with a wrongly typed or unknown member is
    // refused whole, leaving the flag false.
    const Case cases[] = {
        {"plain success", false, "LoginCallback_0_" + SignIn("player-a"), true, false},
        {"success by name", false, "LoginCallback_Success_" + SignIn("player-a"), true, false},
        {"cancel", false, "LoginCallback_2_" + SignIn("player-a"), false, false},
        {"no separator", false, "LoginCallback", false, false},
        {"unknown type", false, "LoginCallbacks_0_" + SignIn("player-a"), false, false},
        {"bad sign-in member", false, "LoginCallback_0_{\"UserID\":1}", false, false},
        {"list", false, "GetServerListCallback_0_" + list, false, true},
        {"list failure code", false, "GetServerListCallback_1_" + list, false, false},
        {"list with a bad member", false, "GetServerListCallback_0_[{\"ip\":\"127.0.0.1\",\"extra\":\"1\"}]", false,
         false},
        {"call-function list", true, "CallFunctionCallback_GetServerListCallback_Success_" + list, false, true},
        {"call-function list, digit code", true, "CallFunctionCallback_GetServerListCallback_0_" + list, false, false},
        {"call-function login is not the app's", true, "CallFunctionCallback_LoginCallback_Success_" + SignIn("a"),
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted case leaves its flag true, so the next one needs a new screen to show that
        // its own message was refused.
        TearDown();
        SetUp();
        engine::ScriptedPlatformHost::Answer(0, SdkHooks::kCallbackObject,
                                             c.callFunction ? "CallbackByCallFunction" : "Callback", c.text);
        Frames(2);
        EXPECT_EQ(title->isLoginSuccess, c.signedIn);
        EXPECT_EQ(title->isGetServer, c.listTaken);
    }
}

TEST_F(TitleTest, TheLogoStartsTheSignInAndAFailureIsRetriedEveryFiveSeconds) {
    Seconds(1.0);
    EXPECT_EQ(Asked("ReqLogin"), 0) << "the sign-in waits for the logo";
    PassLogo();
    Answer("LoginCallback_1_");
    EXPECT_FALSE(title->isLoginSuccess);
    EXPECT_EQ(Hint(), LanguageTool::GetTextByKey("brul_登录失败"));

    Seconds(5.0);
    EXPECT_EQ(Asked("ReqLogin"), 2);
    Answer("LoginCallback_0_" + SignIn("player-a"));
    EXPECT_EQ(title->CheckUserTimer, nullptr);
    // Ten seconds would hold two more attempts if the sign-in timer were still running.
    Seconds(10.0);
    EXPECT_EQ(Asked("ReqLogin"), 2) << "a signed-in screen stops asking";
    EXPECT_GE(Asked("GetServerList"), 2) << "the list is asked for until it arrives";
}

TEST_F(TitleTest, TheStartGraphicWaitsForTheSignInAndTheListInEitherOrder) {
    for (bool listFirst : {true, false}) {
        SCOPED_TRACE(listFirst ? "list first" : "sign-in first");
        TearDown();
        SetUp();
        PassLogo();
        const std::string list = "GetServerListCallback_0_" + ServerList("open");
        const std::string signIn = "LoginCallback_0_" + SignIn("player-a");
        // One half alone must not show the graphic; the second answer does, whichever it is.
        Answer(listFirst ? list : signIn);
        EXPECT_FALSE(StartGraphicShown());
        Answer(listFirst ? signIn : list);
        EXPECT_TRUE(StartGraphicShown());
        EXPECT_TRUE(title->isGetServer);
        EXPECT_EQ(title->CheckServerTimer, nullptr);
    }
}

TEST_F(TitleTest, ShowingTheStartGraphicTwicePlaysItOnce) {
    title->ShowLoading();
    Frames(6);
    engine::SkeletonUi* start = title->Loading_EN.TryGet();
    ASSERT_NE(start, nullptr);
    engine::TrackEntryPtr playing = start->AnimationState()->GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->AnimationName(), "in");
    title->ShowLoading();
    // The same entry pointer shows that the second call did not start a new animation, and the
    // track time above zero that it did not rewind this one.
    EXPECT_EQ(start->AnimationState()->GetCurrent(0), playing);
    EXPECT_GT(playing->TrackTime(), 0.0f);
}

TEST_F(TitleTest, AServerUnderMaintenanceRefusesAPlainAccountAtTheSignIn) {
    PassLogo();
    // The list comes first, so the server's state is already known when the sign-in is answered
    // and the refusal falls there.
    Answer("GetServerListCallback_0_" + ServerList("debug"));
    Answer("LoginCallback_0_" + SignIn("player-a"));
    EXPECT_EQ(BoxesSaying("brul_服务器维护中"), 1);
    EXPECT_FALSE(StartGraphicShown());
    EXPECT_NE(title->CheckUserTimer, nullptr) << "the refusal stops before the sign-in is taken";
}

TEST_F(TitleTest, AServerUnderMaintenanceRefusesAPlainAccountAtTheTap) {
    PassLogo();
    Answer("LoginCallback_0_" + SignIn("player-a"));
    // With the order turned round, the graphic appears without a box and the maintenance check
    // waits for the tap.
    Answer("GetServerListCallback_0_" + ServerList("hide"));
    ASSERT_TRUE(StartGraphicShown());
    EXPECT_EQ(BoxesSaying("brul_服务器维护中"), 0);

    engine::InputDriver finger(Rt());
    ASSERT_TRUE(finger.Tap("Title/Loading_EN"));
    EXPECT_EQ(BoxesSaying("brul_服务器维护中"), 1);
    EXPECT_FALSE(GameCenter::loginSystem->IsConnecting());
    EXPECT_TRUE(StartGraphicShown()) << "the start graphic stays for a new tap";
}

TEST_F(TitleTest, TheAllowListShapesTheScreenOnlyWhileItsSettingIsOn) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "setting on" : "setting off");
        TearDown();
        SetUp();
        // Set after SetUp, which resets it to off.
        Title::WhiteListEnabled = enabled;
        // Stored before the list arrives, and not 0, so that selecting it differs from the
        // dropdown's first entry.
        StoredPrefs::ServerIndex().Set(1, true);
        PassLogo();
        Answer("GetServerListCallback_0_" + ServerList("debug"));
        Answer("LoginCallback_0_" + SignIn("vip"));
        engine::Dropdown* drop = title->dropdownServers.TryGet();
        ASSERT_NE(drop, nullptr);
        LoginSystem& login = *GameCenter::loginSystem;
        if (!enabled) {
            EXPECT_EQ(BoxesSaying("brul_服务器维护中"), 1);
            EXPECT_FALSE(login.IsWhiteList());
            EXPECT_FALSE(drop->Owner()->ActiveSelf());
            EXPECT_FALSE(title->WhiteListBut->ActiveSelf());
            continue;
        }
        EXPECT_EQ(BoxesSaying("brul_服务器维护中"), 0);
        EXPECT_TRUE(login.IsWhiteList());
        EXPECT_TRUE(title->WhiteListBut->ActiveSelf());
        EXPECT_TRUE(title->goLogin->ActiveSelf());
        ASSERT_TRUE(drop->Owner()->ActiveSelf());
        std::vector<std::string> shown;
        for (const auto& option : drop->options) shown.push_back(option.text);
        EXPECT_EQ(shown, (std::vector<std::string>{"S1-127.0.0.1-4001", "S2-127.0.0.1-4002"}));
        EXPECT_EQ(drop->value, 1) << "the stored index is selected";

        // A pick moves everything the login request names, and is stored.
        drop->SetValue(0);
        EXPECT_EQ(StoredPrefs::ServerIndex().Get(), 0);
        EXPECT_EQ(ClientSetting::ServerKey, 8193);
        // 8193 is 8192 + 1 and the mask keeps the low 13 bits, so the id is 1 while ServerKey
        // keeps the full 8193.
        EXPECT_EQ(ClientSetting::ServerId, 8193 & 0x1FFF);
        EXPECT_EQ(Networker::Instance().Port, 4001);
        EXPECT_NE(title->WhiteListIP->text.find("4001"), std::string::npos);
        // Hands the picked server and the account to the login system, which is where the next two
        // checks read them.
        title->OnWhiteList();
        EXPECT_EQ(login.ServerId(), 8193 & 0x1FFF);
        EXPECT_EQ(login.Account(), "vip");
    }
}

}  // namespace Title_test
