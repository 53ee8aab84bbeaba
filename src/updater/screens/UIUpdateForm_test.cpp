/*
 * Runs the updater's progress screen, built from its shipped template, and checks what its labels,
 * bar and message box show and which loads, marks and quits follow. The base fixture puts
 * recording doubles behind the hooks first and instantiates the template afterwards, because the
 * screen starts its work on its first frame. One derived fixture begins without a network, so no
 * update runs and the tests can call the screen's methods directly with chosen numbers. The other
 * runs the real update manager against a local server, stepping frames and sampling the labels
 * after each. Prompts are answered by tapping the box's buttons by path, so the buttons' own
 * wiring is tested too.
 */
#include "updater/screens/UIUpdateForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/UpdaterHooks.h"
#include "engine/assets/AssetTypes.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/App.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "net/hooks/SdkHook.h"
#include "support/NetHookDoubles.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "ui/UiSetup.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/hooks/AssetLoader.h"
#include "updater/UpdaterSetup.h"
#include "updater/flow/UpdateManager.h"
#include "updater/root/UpdaterAppHooks.h"
#include "updater/screens/UIUpdateNoticeForm.h"
#include "updater/screens/UpdateInfo.h"
#include "updater/screens/UIMsgBoxForm.h"
#include "support/WaitBounds.h"
#include "support/hooks/RecordingAssetsHooks.h"

namespace UIUpdateForm_test {

using namespace engine;
using namespace Quorvan::Update;
using Reach = NetworkReachability;

// Full paths from the root object. They match only because Build renames the instantiated template
// to "[UpdateRoot]".
constexpr const char* kOk = "[UpdateRoot]/UIMsgBoxForm/OkBtn";
constexpr const char* kNo = "[UpdateRoot]/UIMsgBoxForm/NoBtn";

// Joins the mark's number and text with a space, so that one string comparison covers both: mark
// 91 with text "第1次" is kept as "91 第1次".
class RecordingMarks : public SdkHookDouble {
public:
    void LogMark(std::int32_t mark, const std::string& text) override { marks.push_back(std::to_string(mark) + " " + text); }
    std::vector<std::string> marks;
};

// Keeps the scene's name and loads nothing, so the update screen is still there to be checked
// after "Launch" has been asked for.
class RecordingScenes : public RecordingAssetsHooks {
public:
    void LoadScene(const std::string& name, LoadSceneMode) override { loaded.push_back(name); }
    std::vector<std::string> loaded;
};

// Keeps every asynchronous load until the test answers it.
class HeldLoads : public AssetLoader {
public:
    // A synchronous load gets nothing; the tests answer only the asynchronous ones.
    std::shared_ptr<Asset> LoadAsset(const std::string&, AssetKind, ResourceLoadFlag) override { return nullptr; }
    void LoadAssetAsync(const std::string& path, AssetKind kind, Completion callback, ResourceLoadFlag flag) override {
        requests.push_back({path, kind, std::move(callback), flag});
    }
    // Answers the oldest waiting load.
    void Answer(bool success) {
        // The request is moved out and erased before its callback runs. The callback may start
        // another load, which appends to the same vector and could move its elements, so no
        // reference into it may be held across the call.
        Request r = std::move(requests.front());
        requests.erase(requests.begin());
        std::shared_ptr<Asset> asset;
        if (success) {
            // The asset made has to fit the kind that was asked for; a request of a kind other
            // than Sprite gets a Template. On a failure the pointer stays null and the callback
            // receives false with it.
            if (r.kind == AssetKind::Sprite)
                asset = std::make_shared<Sprite>(r.path);
            else
                asset = std::make_shared<Template>(r.path);
        }
        r.callback(success, asset);
    }
    struct Request {
        std::string path;
        AssetKind kind;
        Completion callback;
        ResourceLoadFlag flag;
    };
    // Oldest first: Answer takes from the front, so the tests can decide which path succeeds or
    // fails by the order of their calls.
    std::vector<Request> requests;
};

// The package of the app, in place of the one inside an app's bundle; the rest is the updater's own.
class PackageAt : public Quorvan::Update::UpdaterAppHooks {
public:
    // Takes the path that the updater will see as its streaming assets folder, in the form the
    // platform would give it.
    explicit PackageAt(std::string path) : path_(std::move(path)) {}
    std::string GetStreamingAssetsPath() override { return path_; }

private:
    std::string path_;
};

// The shipped root template of the updater's screens instantiated as "[UpdateRoot]" with an event system, its screen and box
// found; the updater's texts in English.
class UpdaterScreen : public testing::Test {
protected:
    void SetUp() override {
        // Set before the template is built, since the tests compare the shown texts with their
        // English wording.
        Prefs::SetInt("systemLanguage", 2);
        // Both registrations must come before Build, which instantiates a template containing the
        // UI framework's and the updater's own script types.
        RegisterUiFrameworkTypes();
        RegisterUpdaterTypes();
        engine::uitest::MakeCanvas("Canvas");  // sets the screen size
        engine::uitest::MakeEventSystem();
        // The doubles are shared with the fixture's members: the screen calls them through the
        // hooks while the test reads their records.
        AppHook<AssetsHooks>::Set(scenes);
        AssetLoader::Set(loads);
        Hook<SdkHook>::Set(marks);
    }
    void Build() {
        // Reads the template from the repository's resources, so a renamed object or a missing
        // component in the shipped layout fails here or in the path lookups below. The function
        // returns void because the ASSERT macros need that.
        auto tpl = TemplateReader::ReadFile(std::filesystem::path(::uitest::RepoResources()) / "Default" /
                                                "UpdateRoot.template.json",
                                            "Default/UpdateRoot");
        ASSERT_TRUE(tpl);
        root = Instantiate(tpl);
        ASSERT_NE(root, nullptr);
        root->SetName("[UpdateRoot]");
        form = UIUpdateForm::Instance();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(UIMsgBoxForm::Instance(), nullptr);
    }
    std::string TextAt(const std::string& path) const {
        // The path is relative to the screen's own object. An unknown path gives "<missing>", so
        // the comparison fails with a readable text instead of a null access; an object that is
        // found must carry a Text.
        Transform* t = form->GetTransform()->Find(path);
        return t ? t->Owner()->GetComponent<Text>()->GetText() : "<missing>";
    }
    std::string BoxText(const std::string& path) const {
        Transform* t = UIMsgBoxForm::Instance()->GetTransform()->Find(path);
        return t ? t->Owner()->GetComponent<Text>()->GetText() : "<missing>";
    }
    // A quit destroys every object at the end of its frame, the box too.
    bool BoxShown() const { return UIMsgBoxForm::Instance() && UIMsgBoxForm::Instance()->IsShown(); }
    bool NoButtonShown() const {
        return UIMsgBoxForm::Instance()->GetTransform()->Find("NoBtn")->Owner()->ActiveSelf();
    }
    // The screen hides this cover by its scale and not by deactivating it, so a scale of 1 means
    // shown.
    float CoverScale() const { return form->GetTransform()->Find("Progress/Forground")->LocalScale().x; }
    float Bar() const { return form->GetTransform()->Find("Progress")->Owner()->GetComponent<Slider>()->value; }
    // The frame time is simulated: n frames of dt seconds advance the screen's timers by n x dt,
    // whatever the real time taken.
    void Frames(int n, double dt = 1.0 / 30.0) { engine::test::CurrentTestRuntime().StepFrames(n, dt); }

    std::shared_ptr<RecordingScenes> scenes = std::make_shared<RecordingScenes>();
    std::shared_ptr<HeldLoads> loads = std::make_shared<HeldLoads>();
    std::shared_ptr<RecordingMarks> marks = std::make_shared<RecordingMarks>();
    // Needs the current test runtime at the moment the fixture is constructed, before SetUp.
    InputDriver driver{engine::test::CurrentTestRuntime()};
    // Plain observers of objects that the runtime owns. A quit destroys those objects at the end
    // of its frame, so neither pointer may be used after that.
    SceneObject* root = nullptr;
    UIUpdateForm* form = nullptr;
};

// Offline from the start: only Quit is offered, and the update does not start.
class OfflineScreen : public UpdaterScreen {
protected:
    // The network is taken away before Build, and the single frame then runs the screen's start-up
    // check, which finds no network and opens the box. Each test of this fixture therefore begins
    // with that box open unless it closes it.
    void SetUp() override {
        UpdaterScreen::SetUp();
        Device::SetReachability(Reach::NotReachable);
        Build();
        Frames(1);
    }
    // Reachability is set on Device and not on the fixture, so it is put back here for whatever
    // runs next.
    void TearDown() override { Device::SetReachability(Reach::ReachableViaLocalAreaNetwork); }
};

// The box has one button here: OK carries the "Exit" caption and quits, and there is no way to go
// on without a network.
TEST_F(OfflineScreen, WithoutANetworkOnlyQuitIsOfferedAndNothingStarts) {
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText("Label"), "Network unavailable, please check your network");
    EXPECT_EQ(BoxText("OkBtn/Label"), "Exit");
    EXPECT_FALSE(NoButtonShown());
    EXPECT_FALSE(UpdateManager::Instance().Running());
    ASSERT_TRUE(driver.Tap(kOk));
    EXPECT_TRUE(engine::test::CurrentTestRuntime().QuitRequested());
}

TEST_F(OfflineScreen, LabelsShowAmountsPercentageAndSpeed) {
    struct Case {
        std::int64_t done, total;
        bool download;
        const char* amounts;
    };
    // Download amounts are bytes shown in whole kb: 1024000 / 1024 = 1000, and 1023 bytes round
    // down to 0kb. Other steps show their plain counts, as in 3/7. A total of 0 leaves the label
    // empty in both modes.
    const Case amounts[] = {{1024000, 2048000, true, "1000kb/2000kb"},
                            {1023, 2048000, true, "0kb/2000kb"},
                            {3, 7, false, "3/7"},
                            {5, 0, true, ""},
                            {5, 0, false, ""}};
    for (const Case& c : amounts) {
        form->setProgressMinToMax(c.done, c.total, c.download);
        EXPECT_EQ(TextAt("Progress/ProgressMinToMaxLabel"), c.amounts) << c.done << "/" << c.total;
    }
    struct Bar {
        float value;
        std::int32_t speed;
        bool download;
        const char* text;
        bool coverShown;
    };
    // The bar is inverted, so 0.25 left reads 75.0%. Values outside 0 to 1 are clamped: 1.5 reads
    // 0.0% and -1 reads 100.0%. The speed is added only for a download. The cover is still shown
    // at 0.25 and hidden at 0.03, near the full end.
    const Bar bars[] = {{0.25f, 12, true, "75.0% (12 kb/s)", true},
                        {0.25f, 12, false, "75.0%", true},
                        {1.5f, 0, false, "0.0%", true},
                        {0.03f, 0, false, "97.0%", false},
                        {-1.0f, 3, true, "100.0% (3 kb/s)", false}};
    for (const Bar& b : bars) {
        // Puts the cover back to full scale before each row, so that a row that hides it does not
        // decide the result of the next.
        form->GetTransform()->Find("Progress/Forground")->SetLocalScale({1, 1, 1});
        form->setProgress(b.value, b.speed, b.download);
        EXPECT_EQ(TextAt("Progress/PercentageLabel"), b.text) << b.value;
        EXPECT_EQ(CoverScale() == 1.0f, b.coverShown) << b.value;
    }
}

TEST_F(OfflineScreen, TheSpeedIsSampledOnceASecondAndADropShowsZero) {
    // A start well above 0 shows that the first reading only sets the base of the sampling:
    // measured from 0, 50000 bytes would show as 48 kb/s.
    const std::int64_t start = 50000;
    form->ShowProgress(FlowEnum::Flow9RepairResource, 1 << 20, start, true);
    EXPECT_EQ(form->Speed(), 0);
    struct Step {
        std::int64_t done;
        std::int32_t speed;
    };
    // Each speed is the difference from the previous sample in whole kb. The third row gains 20480
    // - 11265 = 9215 bytes, which gives 8. A drop shows 0 and not a negative speed, yet it becomes
    // the new base: the last row gains 1536 bytes over the lowered 10 kb and shows 1, where the
    // earlier, higher base would have given 0.
    const Step steps[] = {{start + 12 * 1024, 12}, {start + 12 * 1024 - 1023, 0}, {start + 20 * 1024, 8},
                          {start + 19 * 1024, 0},  {start + 10 * 1024, 0},        {start + 11 * 1024 + 512, 1}};
    for (const Step& s : steps) {
        Frames(4, 0.25);  // one second: the sample's timer wraps on the last of the four frames
        form->ShowProgress(FlowEnum::Flow9RepairResource, 1 << 20, s.done, true);
        EXPECT_EQ(form->Speed(), s.speed) << s.done;
    }
    // Between samples the speed is kept.
    Frames(1, 0.25);
    // Only a quarter of a second has passed. A sample taken here would see a drop and show 0, so
    // the kept 1 proves that none was taken.
    form->ShowProgress(FlowEnum::Flow9RepairResource, 1 << 20, start, true);
    EXPECT_EQ(form->Speed(), 1);
}

TEST(UpdateFormBar, TheBarRunsDownThroughTheStepsShares) {
    struct Case {
        FlowEnum flow;
        std::int64_t total, done;
        float value;
    };
    // The rows imply shares of 0.35 for Flow1, 0.1 for Flow3, 0.2 for Flow8 and 0.35 for Flow9,
    // with nothing for Flow2 and Flow5. Flow8 at 1/4 gives 1 - 0.45 - 0.2 x 0.25 = 0.5. A total of
    // 0 counts as nothing done and is not divided by, and 20 done of 10 is held at the step's full
    // share, 0.55.
    const Case cases[] = {
        {FlowEnum::Flow1TransResource, 0, 0, 1.0f},       {FlowEnum::Flow1TransResource, 10, 5, 0.825f},
        {FlowEnum::Flow2LocalXml, 1, 1, 0.65f},           {FlowEnum::Flow3RemoteXml, 100, 50, 0.6f},
        {FlowEnum::Flow5DownloadBaseRes, 9, 9, 0.55f},    {FlowEnum::Flow8CheckResource, 4, 1, 0.5f},
        {FlowEnum::Flow9RepairResource, 2048, 1024, 0.175f}, {FlowEnum::Flow9RepairResource, 10, 10, 0.0f},
        {FlowEnum::FlowFinish, 0, 0, 0.0f},               {FlowEnum::Flow3RemoteXml, 10, 20, 0.55f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UIUpdateForm::BarValue(c.flow, c.total, c.done), c.value, 1e-5)
            << static_cast<int>(c.flow) << " " << c.done << "/" << c.total;
}

// A full Flow3 leaves the bar at 0.55, which reads 45.0%. With 10 of 100 the same step alone would
// give 0.64, or 36.0%, so the label keeps the better value. Half of Flow8 then gives 0.45, and the
// percentage moves on to 55.0%.
TEST_F(OfflineScreen, ThePercentageNeverFallsWithinARun) {
    form->ShowProgress(FlowEnum::Flow3RemoteXml, 100, 100, true);
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "45.0% (0 kb/s)");
    // The next step's counters start again at 0 of a new total: the bar stays where it was.
    form->ShowProgress(FlowEnum::Flow3RemoteXml, 100, 10, false);
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "45.0%");
    form->ShowProgress(FlowEnum::Flow8CheckResource, 10, 5, false);
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "55.0%");
}

// Every row of the prompt table, answered through the box's buttons; one fresh runtime per row, so that a
// quit is seen as that row's own.
enum class Opener { SizeNotice, BackKey, NewClient, FailureMapFile, FailureLocalXml };

// One row: the prompt is opened while a local network is reachable, the network is then changed to
// `network`, one button is pressed, and the box that follows and the quit are compared.
struct PromptCase {
    const char* name;
    Opener open;
    Reach network;  // at the answer
    bool ok;        // OK, else the second button
    std::string message;
    std::string okCaption, noCaption;  // "" no second button
    std::string next;                  // the message of the box that follows, "" for none
    bool quits;
};

// The size notice is opened with 2621440 bytes, and 2621440 / (1024 x 1024) = 2.5.
const std::string kSize = "Game needs to download 2.5MB resource";
const std::string kNoWifi = "It's not WIFI network currently, may produce network traffic, are you sure to continue?";
const std::string kNoNet = "Network unavailable, please check your network";

class Prompts : public OfflineScreen, public testing::WithParamInterface<PromptCase> {};

TEST_P(Prompts, AnsweredThroughTheBox) {
    const PromptCase& c = GetParam();
    // Clears the no-network box left by the fixture's start, so that the box seen next is the one
    // the row opens.
    UIMsgBoxForm::Close();
    // The network must be back before the prompt opens: a failure reported while offline shows the
    // no-network message in place of its own.
    Device::SetReachability(Reach::ReachableViaLocalAreaNetwork);
    switch (c.open) {
        case Opener::SizeNotice:
            form->OnDownloadNotice(2621440);
            break;
        case Opener::BackKey:
            driver.Back();
            break;
        case Opener::NewClient:
            form->OnClientDownloadFinish(true);
            break;
        case Opener::FailureMapFile:
            form->FinishCallback(false, -5);
            break;
        case Opener::FailureLocalXml:
            form->FinishCallback(false, -2);
            break;
    }
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText("Label"), c.message);
    EXPECT_EQ(BoxText("OkBtn/Label"), c.okCaption);
    EXPECT_EQ(NoButtonShown(), !c.noCaption.empty());
    if (!c.noCaption.empty()) {
        EXPECT_EQ(BoxText("NoBtn/Label"), c.noCaption);
    }
    // Changed between the question and the answer, because the screen looks at the network when OK
    // is pressed and not when it asks.
    Device::SetReachability(c.network);
    ASSERT_TRUE(driver.Tap(c.ok ? kOk : kNo));
    // After a quit the box no longer exists, which BoxShown reports as not shown, so this check
    // holds for the quitting rows too.
    EXPECT_EQ(BoxShown(), !c.next.empty());
    if (!c.next.empty()) {
        EXPECT_EQ(BoxText("Label"), c.next);
    }
    EXPECT_EQ(engine::test::CurrentTestRuntime().QuitRequested(), c.quits);
}

// Consent to the size ends in three ways: on a local network no further box, on mobile data a
// second question, and without a network the no-network message. Code -5 has a reason text of its
// own, while -2 has none and leaves the brackets empty. The row names become part of the test
// names, so they may hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, Prompts,
    testing::Values(
        PromptCase{"SizeConsentOnALocalNetwork", Opener::SizeNotice, Reach::ReachableViaLocalAreaNetwork, true, kSize,
                   "Sure", "Exit", "", false},
        PromptCase{"SizeConsentOnMobileData", Opener::SizeNotice, Reach::ReachableViaCarrierDataNetwork, true, kSize,
                   "Sure", "Exit", kNoWifi, false},
        PromptCase{"SizeConsentWithoutANetwork", Opener::SizeNotice, Reach::NotReachable, true, kSize, "Sure", "Exit",
                   kNoNet, false},
        PromptCase{"SizeRefused", Opener::SizeNotice, Reach::ReachableViaLocalAreaNetwork, false, kSize, "Sure", "Exit",
                   "", true},
        PromptCase{"BackKeySure", Opener::BackKey, Reach::ReachableViaLocalAreaNetwork, true, "Exit game?", "Sure",
                   "Cancel", "", true},
        PromptCase{"BackKeyCancel", Opener::BackKey, Reach::ReachableViaLocalAreaNetwork, false, "Exit game?", "Sure",
                   "Cancel", "", false},
        PromptCase{"NewClient", Opener::NewClient, Reach::ReachableViaLocalAreaNetwork, true,
                   "Please go to download the latest version", "Go", "", "", false},
        PromptCase{"FailureRetryWithoutANetwork", Opener::FailureMapFile, Reach::NotReachable, true,
                   "Resource initialization failed (Download map document failed)", "Retry", "Exit game?", kNoNet,
                   false},
        PromptCase{"FailureQuit", Opener::FailureLocalXml, Reach::ReachableViaLocalAreaNetwork, false,
                   "Resource initialization failed ()", "Retry", "Exit game?", "", true}),
    [](const testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

// The same code -3 names RemoteVersion.xml when a network is there; offline, the no-network
// message takes its place but the Retry and quit buttons remain. The mark carries the attempt that
// failed, 1, while the manager's count already stands at 2 for the next one.
TEST_F(OfflineScreen, AFailureWhileOfflineShowsTheNoNetworkMessage) {
    Device::SetReachability(Reach::NotReachable);
    form->FinishCallback(false, -3);
    EXPECT_EQ(BoxText("Label"), kNoNet);
    EXPECT_EQ(BoxText("OkBtn/Label"), "Retry");
    EXPECT_EQ(BoxText("NoBtn/Label"), "Exit game?");
    EXPECT_EQ(marks->marks, (std::vector<std::string>{"92 第1次 错误码:-3"}));
    EXPECT_EQ(UpdateManager::Instance().RetryCount, 2);
}

// Pressing "Go" closes the box even when there is nothing to open.
TEST_F(OfflineScreen, TheClientAddressIsOpenedOnlyWhenItIsAWebAddress) {
    form->OnClientDownloadFinish(true);
    ASSERT_TRUE(driver.Tap(kOk));
    // No update ran: the manager has no address, which is not opened.
    EXPECT_TRUE(App::OpenedUrls().empty());
    EXPECT_FALSE(BoxShown());
}

// Checks the whole way from a successful finish to the scene: the mark, the step label, nine loads
// in the order of PreloadPaths, and "Launch" only after the last answer.
TEST_F(OfflineScreen, ASuccessPreloadsNineAssetsAndTheNinthLoadsLaunch) {
    UIMsgBoxForm::Close();  // the start's no-network question
    form->FinishCallback(true, 1);
    EXPECT_EQ(marks->marks, (std::vector<std::string>{"91 第1次"}));
    EXPECT_EQ(TextAt("Progress/StepLabel"), "Start resource preloading");
    // The preloading restarts the bar at nothing done, so the percentage falls back to 0.0% here
    // although the update itself is complete.
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "0.0%");
    ASSERT_EQ(loads->requests.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(loads->requests[i].path, UIUpdateForm::PreloadPaths()[i]);
        // The first six paths are templates and the last three sprites, so the kind asked for
        // depends on the position in the list.
        EXPECT_EQ(loads->requests[i].kind, i < 6 ? AssetKind::Template : AssetKind::Sprite);
        EXPECT_EQ(loads->requests[i].flag, ResourceLoadFlag::Reference);
    }
    for (int i = 0; i < 8; ++i) loads->Answer(true);
    EXPECT_TRUE(scenes->loaded.empty());
    // Eight of nine is 88.9 percent; the label drops the fraction of a percent and shows 88.0%.
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "88.0%");
    loads->Answer(true);
    EXPECT_EQ(scenes->loaded, (std::vector<std::string>{"Launch"}));
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "100.0%");
    EXPECT_FALSE(BoxShown());
}

// One failure does not stop the other loads: the question comes only once all nine have been
// answered, and it names the failed path.
TEST_F(OfflineScreen, AFailedPreloadIsReportedAndRetried) {
    form->FinishCallback(true, 1);
    ASSERT_EQ(loads->requests.size(), 9u);
    loads->Answer(true);
    // The second answer goes to the second path of the list, since loads are answered in the order
    // they were requested.
    loads->Answer(false);  // "Prefabs/UI/PVE/WorldMapCanvas"
    for (int i = 0; i < 7; ++i) loads->Answer(true);
    EXPECT_TRUE(scenes->loaded.empty());
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText("Label"), "Resource initialization failed (Prefabs/UI/PVE/WorldMapCanvas)");
    EXPECT_EQ(BoxText("NoBtn/Label"), "Exit game?");
    ASSERT_TRUE(driver.Tap(kOk));
    // Retry asks again for the failed path alone; the eight assets already loaded are not
    // requested twice, and its single success completes the set.
    ASSERT_EQ(loads->requests.size(), 1u);
    EXPECT_EQ(loads->requests[0].path, "Prefabs/UI/PVE/WorldMapCanvas");
    loads->Answer(true);
    EXPECT_EQ(scenes->loaded, (std::vector<std::string>{"Launch"}));
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "100.0%");
}

// A result of 3 still counts as a success for the mark, but neither the preloads nor the scene
// load may begin, since the user has to fetch a new client first.
TEST_F(OfflineScreen, ASuccessThatRequiresANewClientPreloadsNothing) {
    form->FinishCallback(true, 3);
    EXPECT_TRUE(loads->requests.empty());
    EXPECT_TRUE(scenes->loaded.empty());
    EXPECT_EQ(marks->marks, (std::vector<std::string>{"91 第1次"}));
}

TEST_F(OfflineScreen, CloseDeactivatesTheScreen) {
    UIUpdateForm::Close();
    // The object is only deactivated, not destroyed, so `form` can still be read here.
    EXPECT_FALSE(form->Owner()->ActiveSelf());
}

// The background-download notice shares the root with the update screen and stays there for the whole game:
// until something opens it, none of its panels is in front of the game's screens at any point.
TEST_F(OfflineScreen, TheUnopenedDownloadNoticeTakesNoPressAnywhere) {
    // The update over: its screen and the offline box are gone, the game's screens lie behind the root.
    UIMsgBoxForm::Close();
    UIUpdateForm::Close();
    Frames(1);
    ASSERT_FALSE(BoxShown());
    UIUpdateNoticeForm* notice = UIUpdateNoticeForm::Instance();
    ASSERT_NE(notice, nullptr) << "the notice registers itself as the root is made";
    const UiInput* events = UiInput::Current();
    ASSERT_NE(events, nullptr);
    auto noticeHolds = [&](Vector2 at) {
        // The topmost object under a point may be a child of a panel, such as a button's label, so
        // the walk goes up through the parents until it meets the notice's own object or runs out.
        // A point with nothing under it counts as not held.
        const SceneObject* top = events->HitTestTop(at).Object();
        for (const Transform* t = top != nullptr ? top->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (t->Owner() == notice->Owner()) return true;
        }
        return false;
    };
    for (const char* part : {"Center/OkBtn", "Center/NoBtn", "Top/BaseResProgress/NoticeIcon",
                             "Top/BaseResProgress/ValueBG/StopPlay/Stop"}) {
        SCOPED_TRACE(part);
        SceneObject* control = notice->GetTransform()->Find(part)->Owner();
        // Activity is checked through the whole hierarchy, because a control may be active itself
        // and still be hidden by an inactive parent.
        EXPECT_FALSE(control->ActiveInHierarchy());
    }
    // Probes a grid of 17 x 13 points, both edges included, so a panel that blocks presses
    // elsewhere than at the four named controls is found as well.
    for (float x = 0; x <= 800; x += 50) {
        for (float y = 0; y <= 600; y += 50) EXPECT_FALSE(noticeHolds({x, y})) << x << ", " << y;
    }
    // Opened for a request, its box is in front again and its OK button takes the press.
    auto info = std::make_shared<UpdateInfo>();
    int oks = 0;
    info->SetOkAction([&oks] { ++oks; });
    notice->Open(info);
    Frames(1);
    // The counterpart of the checks above: once opened, the same notice must receive the press,
    // which shows that the earlier misses came from its closed state and not from a hit test that
    // never finds it.
    ASSERT_TRUE(driver.Tap("[UpdateRoot]/UIUpdateNoticeForm/Center/OkBtn"));
    EXPECT_EQ(oks, 1);
}

// The screen against the local update server with the generated set: the remote version file is missing
// in the first run, Retry runs the update again once it is served, and its repair is throttled so that its progress is seen.
class OnlineScreen : public UpdaterScreen {
protected:
    void SetUp() override {
        UpdaterScreen::SetUp();
        updater::test::UpdaterSet set = updater::test::UpdaterSet::Sample();
        set.appVersion = App::Version();
        // A file the base lacks, large enough for the throttled repair to last a few seconds.
        set.patch2Files.push_back({"res/", "big.bin", std::string(24000, 'z')});
        // The package and the map are derived from the file list, so both have to be rebuilt after
        // the push; otherwise the new file would be in neither of them.
        set.patch2Pack = updatepack::PackBytes(set.patch2Files);
        set.patch2Map = updatepack::MapBytes(set.patch2Files);
        ASSERT_TRUE(h.Serve(set));
        LocalUpdateServer::Faults missing;
        missing.status = 404;
        // The fault stays in force until a test lifts it, so each run before that fails at this
        // file.
        h.server.SetFaults("/RemoteVersion.xml", missing);
        LocalUpdateServer::Faults slow;
        slow.throttle = 10000;
        h.server.SetFaults("/p1", slow);
        h.server.SetFaults("/p2", slow);
        // Points at the package file in the form Android uses for assets inside an installed
        // package. It must be in place before the screen's first frame, which starts the update.
        AppHook<UpdaterHooks>::Set(std::make_shared<PackageAt>("jar:file://" + h.PackageFile().string() + "!/assets"));
        // No frame is stepped here. The first one runs inside FramesUntil, so the observation
        // covers the update from its beginning.
        Build();
    }
    void TearDown() override {
        // The manager is shut down before the server from which it downloads is stopped.
        UpdateManager::Instance().Unitialize();
        h.server.Stop();
    }
    // Frames until `done`, answering the size question with OK; false after a generous real-time bound.
    bool FramesUntil(const std::function<bool()>& done) {
        // The bound is measured in real time, because the downloads take real time while the
        // frames advance by a fixed simulated step.
        const auto until = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                std::string requests;
                for (const auto& r : h.server.Requests()) requests += " " + r.path + ":" + std::to_string(r.status);
                ADD_FAILURE() << "steps seen: " << testing::PrintToString(steps) << ", box: "
                              << (BoxShown() ? BoxText("Label") : std::string("hidden")) << ", requests:" << requests;
                return false;
            }
            // Waits briefly for the manager to report; the frame that follows then delivers its
            // callbacks to the screen, and only after that are the labels read.
            UpdateManager::Instance().WaitForReport(std::chrono::milliseconds(20));
            Frames(1);
            Observe();
            // The update stands still until its size question is answered, so it is tapped away
            // here. The comparison at position 0 is a test for the start of the text, which leaves
            // the size itself open.
            if (BoxShown() && BoxText("Label").rfind("Game needs to download", 0) == 0) {
                ++sizeQuestions;
                if (!driver.Tap(kOk)) return false;
            }
        }
        return true;
    }
    void Observe() {
        const std::string step = TextAt("Progress/StepLabel");
        // Adds a label only when it changes, so the list holds the steps in order without one
        // entry per frame.
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        const std::string percent = TextAt("Progress/PercentageLabel");
        // The preloading shows a bar of its own.
        if (!percent.empty() && step != "Start resource preloading") percents.push_back(std::stof(percent));
        // Adds one entry per observed frame, equal texts included.
        if (step.rfind("Updating resource", 0) == 0) repairAmounts.push_back(TextAt("Progress/ProgressMinToMaxLabel"));
    }

    updater::test::UpdaterHarness h;
    std::vector<std::string> steps;
    std::vector<float> percents;
    std::vector<std::string> repairAmounts;
    int sizeQuestions = 0;
};

TEST_F(OnlineScreen, AFailureThenASuccessAfterRetryShowsTheStepsAndLoadsLaunch) {
    // The first run must end at the missing version file; a Retry caption tells that failure box
    // from the size question.
    ASSERT_TRUE(FramesUntil([&] { return BoxShown() && BoxText("OkBtn/Label") == "Retry"; }));
    EXPECT_EQ(BoxText("Label"), "Resource initialization failed (Download RemoteVersion.xml failed)");
    EXPECT_EQ(marks->marks, (std::vector<std::string>{"92 第1次 错误码:-3"}));

    // Default faults serve the file normally again, so the second run can get past it.
    h.server.SetFaults("/RemoteVersion.xml", LocalUpdateServer::Faults{});
    percents.clear();  // the new run's bar starts again
    ASSERT_TRUE(driver.Tap(kOk));
    // The ninth preload request is the sign that the update has finished, as the preloading starts
    // only after a success.
    ASSERT_TRUE(FramesUntil([&] { return loads->requests.size() == 9u; }));
    // The marks of both runs are kept: the first failed as attempt 1, the second succeeded as
    // attempt 2. The success also takes the manager's count back to 1.
    EXPECT_EQ(marks->marks, (std::vector<std::string>{"92 第1次 错误码:-3", "91 第2次"}));
    EXPECT_EQ(UpdateManager::Instance().RetryCount, 1);

    // The repair's step label names the remote resource version, and its amounts reach their total.
    const auto repair = std::find_if(steps.begin(), steps.end(),
                                     [](const std::string& s) { return s.rfind("Updating resource(ResVer:", 0) == 0; });
    ASSERT_NE(repair, steps.end());
    EXPECT_EQ(*repair, "Updating resource(ResVer:" + UpdateManager::Instance().GetRemoteResVersion() + ")");
    EXPECT_EQ(steps.back(), "Start resource preloading");
    ASSERT_FALSE(repairAmounts.empty());
    const std::string last = repairAmounts.back();
    const auto slash = last.find('/');
    ASSERT_NE(slash, std::string::npos) << last;
    // Both sides of the slash have the same form, so equal texts mean that the last amount seen
    // had reached its total.
    EXPECT_EQ(last.substr(0, slash), last.substr(slash + 1)) << last;
    EXPECT_GT(repairAmounts.size(), 1u);
    // Within the run the percentage never falls.
    ASSERT_GT(percents.size(), 1u);
    // Equal neighbours are allowed, since many frames pass without progress; the next check makes
    // sure that the percentage did rise.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_GT(percents.back(), percents.front());
    for (int i = 0; i < 9; ++i) loads->Answer(true);
    EXPECT_EQ(scenes->loaded, (std::vector<std::string>{"Launch"}));
    EXPECT_EQ(TextAt("Progress/PercentageLabel"), "100.0%");
}

}  // namespace UIUpdateForm_test
