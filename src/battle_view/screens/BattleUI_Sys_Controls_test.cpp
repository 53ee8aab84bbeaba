/*
 * Drives the battle screen's controls inside a small test world and checks what reaches the
 * outside: messages sent, boxes shown, preferences stored, channel volumes and the order of calls.
 * The fixture builds a fresh world through Open and replaces the services, the message box and the
 * sender with recording doubles. Tests act on the screen directly or through the back key, step
 * the runtime by frames where time matters, and then read the doubles or the shared CallLog. Hooks
 * and the log are global state, so whatever a test installs has to be taken out again before the
 * next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyNeighbours.h"
#include "assets/audio/AudioPlayer.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/fight/FightMessages.h"
#include "support/NetHookDoubles.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/TempFolder.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/hooks/RecordingBattleViewHooks.h"
#include "support/hooks/RecordingPveHooks.h"
#include "support/hooks/RecordingPvpHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/BattleServicesDouble.h"

namespace BattleUI_Sys_Controls_test {

using World = battle_view::test::BattleViewWorld;
using Keys = battle_view::test::BackKeyStack;

// Stands in for the battle's services. The exit entry carries the state of the defeat-guide flag
// at that moment, so a single log comparison proves both that the exit happened and that the flag
// was already set.
class Services : public BattleServicesDouble {
public:
    void ExitBattle() override {
        ++exits;
        CallLog::Add(std::string("ExitBattle defeat guide ") + (World::Session().IsDefeatGuide ? "set" : "clear"));
    }
    BattleGuideHook* GuideController() const override { return guide; }
    int exits = 0;
    // Not owned. A test that points this at a local guide has to clear it before the guide goes
    // out of scope.
    BattleGuideHook* guide = nullptr;
};

// Keeps each box with its two callbacks instead of showing it, so a test can answer later by
// invoking ok or cancel.
class Boxes : public MessageBoxHookDouble {
public:
    struct Box {
        std::string title, text;
        std::int32_t mode;
        Callback<> ok, cancel;
    };
    void ShowMessage(const std::string& title, const std::string& text, bool, std::int32_t mode, Callback<> onOk,
                     Callback<> onCancel, const std::string&, const std::string&) override {
        boxes.push_back({title, text, mode, std::move(onOk), std::move(onCancel)});
    }
    std::vector<Box> boxes;
};

// The audio player's channels behind the app's audio hooks.
class Audio : public RecordingAssetsHooks {
public:
    // Passes the volume on twice: the base class records it for the step checks, and the real
    // AudioPlayer gets it so that the effect sounds' volume can be read back.
    void SetVolume(AudioTypeCode kind, float volume) override {
        RecordingAssetsHooks::SetVolume(kind, volume);
        AudioPlayer::SetVolume(kind, volume);
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts resolve to their own keys, so the expected box titles can be written as keys,
        // whatever the language tables hold.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed>) { return key; });
        // Installed before Open so that the hook is in place for everything the screen does from
        // its set-up on.
        Hook<MessageBoxHook>::Set(boxes);
        CallLog::Enable(true);
        CallLog::Clear();
        Open();
    }
    void TearDown() override {
        // The world goes before the back-key stack, the reverse of the order in which Open makes
        // them.
        world.reset();
        keys.reset();
        Hook<MessageBoxHook>::Set(nullptr);
        SetLanguageTextSource(nullptr);
        CallLog::Enable(false);
        // The unary plus turns each lambda into a plain function pointer. Without it the five
        // lambdas would have five different types and the braced list could not be deduced.
        for (auto reset : {+[] { AppHook<AssetsHooks>::Set(nullptr); }, +[] { AppHook<PveHooks>::Set(nullptr); },
                           +[] { AppHook<PvpHooks>::Set(nullptr); }, +[] { AppHook<ShopHooks>::Set(nullptr); },
                           +[] { AppHook<LobbyNeighbours>::Set(nullptr); }}) {
            reset();
        }
    }
    // Can be called again within a test to start from a clean screen. It does not reset the
    // surrender and exit counters or the recorded boxes, which belong to the fixture, so loops
    // clear those themselves.
    void Open(engine::RuntimeConfig config = {}) {
        world.reset();
        keys.reset();
        // The stack has to exist before the world, whose screen registers its back-key action
        // while it is set up.
        keys = std::make_unique<Keys>();
        world = std::make_unique<World>(config, &services);
        // Replaces the network sender. Only surrender requests are counted; other messages are
        // dropped unseen.
        Screen().send = [this](const Message& m) {
            if (dynamic_cast<const ReqSurrenderMessage*>(&m) != nullptr) ++surrenders;
        };
    }
    BattleUI_Sys& Screen() { return *world->screen; }
    BattleState& State() { return *World::Session().State; }
    // The centre tips shown now, by text.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        // Copies are placed beside the anchor, so they are found among the children of its parent.
        const engine::Transform* parent = world->screen->CenterTipPos->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            // Looking for the name at position 0 only makes rfind a prefix test, which also
            // accepts a copy whose name has something appended. The activity test leaves out the
            // template itself, which stays inactive.
            if (child->Name().rfind("CenterTipTemplate", 0) != 0 || !child->ActiveSelf()) continue;
            if (const auto* label = child->GetComponentInChildren<engine::Text>(true)) texts.push_back(label->GetText());
        }
        return texts;
    }

    // Declared before the world that receives its address, so it is also destroyed after it.
    Services services;
    std::shared_ptr<Boxes> boxes = std::make_shared<Boxes>();
    std::unique_ptr<Keys> keys;
    std::unique_ptr<World> world;
    int surrenders = 0;
};

TEST_F(ControlsTest, CentreTipsPoppedTogetherAppearSixTenthsOfASecondApart) {
    ASSERT_FLOAT_EQ(Screen().TipInterval, 0.0f);
    // All five start in the same frame with waits of 0, 0.6, 1.2, 1.8 and 2.4 seconds, which
    // leaves TipInterval at 3.0.
    for (int i = 0; i < 5; ++i) Screen().PopCenterTip("tip" + std::to_string(i));
    std::map<std::string, int> firstFrame;
    const int sixthAt = 30 + 72;  // 1 s after the five (the five's last starts 2.4 s after the pop)
    for (int frame = 0; frame <= 130; ++frame) {
        // emplace does not overwrite, so the map keeps the first frame on which a text was seen
        // although the tip is met again on later frames.
        for (const auto& text : Tips()) firstFrame.emplace(text, frame);
        // Runs at frame 30, one second in. The interval has by then run down from 3.0 to 2.0, so
        // this tip is due at 1 + 2 = 3 seconds. An interval that did not run down would put it at
        // 4 seconds, past the last frame looked at.
        if (frame == sixthAt - 72) Screen().PopCenterTip("tip5");
        world->runtime.Frames(1);
    }
    // Frames of 1/30 s: a tip due at t shows on the frame at or just after t.
    const std::vector<float> due = {0, 0.6f, 1.2f, 1.8f, 2.4f, 3.0f};
    for (std::size_t i = 0; i < due.size(); ++i) {
        const std::string text = "tip" + std::to_string(i);
        ASSERT_TRUE(firstFrame.count(text)) << text;
        // One and a half frames of tolerance, 0.05 seconds, cover the rounding to whole frames but
        // not a missing step of 0.6.
        EXPECT_NEAR(firstFrame[text] / 30.0f, due[i], 1.5f / 30) << text;
    }
}

TEST_F(ControlsTest, TheBackKeyAsksBeforeItSurrendersOrClosesAReplay) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "battle");
        Open();
        // The box double outlives the reopened world, so the entries of the first round would
        // spoil the count of the second.
        boxes->boxes.clear();
        State().IsReplay = replay;
        Keys::Press();
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
        EXPECT_EQ(boxes->boxes[0].text, replay ? "brul_点击确定关闭录像" : "brul_点击确定投降");
        EXPECT_EQ(boxes->boxes[0].mode, 2);
        // Cancel puts the battle screen back on top: the next press asks again.
        boxes->boxes[0].cancel.Invoke();
        Keys::Press();
        ASSERT_EQ(boxes->boxes.size(), 2u);
        // Confirming the second box runs the real action: one surrender request in a battle, one
        // exit in a replay, and never both.
        boxes->boxes[1].ok.Invoke();
        EXPECT_EQ(surrenders, replay ? 0 : 1);
        EXPECT_EQ(services.exits, replay ? 1 : 0);
        // Zeroed for the second round, since Open keeps the counters.
        surrenders = 0;
        services.exits = 0;
    }
}

TEST_F(ControlsTest, TheSettingsOpenOutsideTheTutorialAndTheBackKeyClosesThem) {
    // The guide starts out as running, which makes the battle count as a tutorial until the flag
    // is cleared below.
    battle_view::test::RecordingGuide guide;
    services.guide = &guide;
    engine::SceneObject* panel = Screen().SettingsPanel->Owner();
    ASSERT_FALSE(panel->ActiveSelf());
    Screen().OpenSetting();
    EXPECT_FALSE(panel->ActiveSelf());
    guide.running = false;
    Screen().OpenSetting();
    EXPECT_TRUE(panel->ActiveSelf());
    Keys::Press();
    EXPECT_FALSE(panel->ActiveSelf());
    // An empty list shows that the press went to the settings panel only. Had it reached the
    // battle screen, the surrender question would have been recorded.
    EXPECT_TRUE(boxes->boxes.empty());
    // Opening again reuses the panel's entry and the back key still closes it.
    Screen().OpenSetting();
    Keys::Press();
    EXPECT_FALSE(panel->ActiveSelf());
    services.guide = nullptr;
}

TEST_F(ControlsTest, TheAudioControlsStoreTheirSwitchesAndVolumesAndDriveTheChannels) {
    engine::test::TempFolder folder;
    engine::RuntimeConfig config;
    // The preferences go to a temporary folder, which lets the end of the test open the same store
    // a second time.
    config.persistentDataPath = folder.Path().string();
    auto audio = std::make_shared<Audio>();
    // The hook is replaced before the world is reopened, so the new screen works with the
    // recording audio from its set-up on.
    AppHook<AssetsHooks>::Set(audio);
    Open(config);
    engine::Prefs::SetFloat("volume", 0.5f);

    struct Step {
        const char* name;
        void (*act)(BattleUI_Sys&);
        const char* key;
        float stored;
        AudioTypeCode channel;
        float channelVolume;
    };
    // The steps build on each other and cannot be reordered. "music on" expects 0.3 on the channel
    // only because the slider was moved there while the music was off.
    const Step steps[] = {
        {"music off", [](BattleUI_Sys& s) { s.audioTogle->SetIsOn(false); }, "mute", 0, AudioTypeCode::Music, 0},
        {"music slider while off", [](BattleUI_Sys& s) { s.audioSlider->SetValue(0.3f); }, "volume", 0.3f,
         AudioTypeCode::Music, 0},
        {"music on", [](BattleUI_Sys& s) { s.audioTogle->SetIsOn(true); }, "mute", 1, AudioTypeCode::Music, 0.3f},
        {"sound slider", [](BattleUI_Sys& s) { s.soundSlider->SetValue(0.4f); }, "soundvalue", 0.4f, AudioTypeCode::UI,
         0.4f},
        {"sound off", [](BattleUI_Sys& s) { s.soundToggle->SetIsOn(false); }, "sound", 0, AudioTypeCode::UI, 0},
        {"speech slider", [](BattleUI_Sys& s) { s.speechSlider->SetValue(0.7f); }, "speechvalue", 0.7f,
         AudioTypeCode::Speech, 0.7f},
        {"speech off", [](BattleUI_Sys& s) { s.speechToggle->SetIsOn(false); }, "speech", 0, AudioTypeCode::Speech, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(Screen());
        // Switches are stored as ints and volumes as floats, so the key decides which getter is
        // used. The default of -1 matches no expected value, so a key that was never written fails
        // the check.
        const bool isSwitch = std::string(step.key) == "mute" || std::string(step.key) == "sound" ||
                              std::string(step.key) == "speech";
        if (isSwitch) {
            EXPECT_EQ(engine::Prefs::GetInt(step.key, -1), static_cast<int>(step.stored));
        } else {
            EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(step.key, -1), step.stored);
        }
        // The last volume recorded for a channel is found under the channel's enum value.
        EXPECT_FLOAT_EQ(audio->applied[static_cast<int>(step.channel)], step.channelVolume);
    }
    // Turning the music off left the stored volume alone until its slider moved.
    EXPECT_FLOAT_EQ(audio->Switches().MusicValue, 0.3f);
    EXPECT_TRUE(audio->Switches().MusicOpen);
    EXPECT_FALSE(audio->Switches().SoundOpen);
    EXPECT_FLOAT_EQ(audio->Switches().SoundValue, 0.4f);
    EXPECT_FLOAT_EQ(audio->Switches().SpeechValue, 0.7f);
    // The sound controls drive the interface kind, which effect sounds follow.
    Screen().soundToggle->SetIsOn(true);
    // The slider was left at 0.4 when the sound went off, so switching it on again restores 0.4,
    // and the effect sounds report the same.
    EXPECT_FLOAT_EQ(AudioPlayer::GetVolume(AudioTypeCode::Sfx), 0.4f);

    // The six keys are in the store itself.
    world.reset();
    keys.reset();
    // A new runtime on the same folder has to load the values from the store, so these checks
    // would fail if a handler changed a preference without saving it. The sound switch reads 1
    // because it was turned on again just above.
    engine::test::ScopedRuntime reopened(config);
    EXPECT_EQ(engine::Prefs::GetInt("mute", -1), 1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("volume", -1), 0.3f);
    EXPECT_EQ(engine::Prefs::GetInt("sound", -1), 1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("soundvalue", -1), 0.4f);
    EXPECT_EQ(engine::Prefs::GetInt("speech", -1), 0);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("speechvalue", -1), 0.7f);
}

TEST_F(ControlsTest, TheSurrenderSliderSurrendersOnlyAboveFourFifthsAndAlwaysReturns) {
    struct Case {
        float value;
        int surrenders;
    };
    // The two values sit on either side of the threshold; 0.8 itself must not surrender, since the
    // comparison is strict.
    for (const Case c : {Case{0.8f, 0}, Case{0.81f, 1}}) {
        SCOPED_TRACE(c.value);
        Open();
        // The panel starts shown and the mask hidden, the opposite of what a surrender leaves, so
        // both changes can be seen.
        Screen().SettingsPanel->Owner()->SetActive(true);
        Screen().WaitMask->SetActive(false);
        Screen().SurButton->SetValue(c.value);
        Screen().hoverSurr(true);
        EXPECT_FLOAT_EQ(Screen().SurButton->GetValue(), c.value) << "a press decides nothing";
        Screen().hoverSurr(false);
        EXPECT_FLOAT_EQ(Screen().SurButton->GetValue(), 0.0f);
        EXPECT_EQ(surrenders, c.surrenders);
        // Mask, failed mark and panel have to move together: all three change at 0.81 and none of
        // them at 0.8.
        EXPECT_EQ(Screen().WaitMask->ActiveSelf(), c.surrenders == 1);
        EXPECT_EQ(World::Session().isFail, c.surrenders == 1);
        EXPECT_EQ(Screen().SettingsPanel->Owner()->ActiveSelf(), c.surrenders == 0);
        surrenders = 0;
    }
    // After the defeat result the surrender only ends the battle.
    Open();
    // With the defeat already in, the surrender must not send again; it only moves the state to
    // the battle end phase.
    Screen().IsDefeated = true;
    Screen().Surrender();
    EXPECT_EQ(surrenders, 0);
    EXPECT_EQ(State().CurrentPhase, GamePhase::BattleEndPhase);
    // In a replay nothing happens.
    Open();
    State().IsReplay = true;
    Screen().Surrender();
    EXPECT_EQ(surrenders, 0);
    EXPECT_FALSE(World::Session().isFail);
}

TEST_F(ControlsTest, LeavingALostBattleClosesEveryModeScreenInOrderWithTheDefeatGuideSetOnlyWhileLeaving) {
    auto pve = std::make_shared<RecordingPveHooks>();
    auto pvp = std::make_shared<RecordingPvpHooks>();
    auto shop = std::make_shared<RecordingShopHooks>();
    auto neighbours = std::make_shared<RecordingLobbyNeighbours>();
    // Everything that CloseAllFace asks about on the PvP and shop side is switched on, so each of
    // its closings leaves an entry. The PvE double keeps its defaults and adds none.
    pvp->pvpControlExists = true;
    pvp->tournamentExists = true;
    pvp->tournamentCanvasActive = true;
    shop->shopExists = true;
    shop->shopCanvasActive = true;
    pvp->boxTourExists = true;
    AppHook<PveHooks>::Set(pve);
    AppHook<PvpHooks>::Set(pvp);
    AppHook<ShopHooks>::Set(shop);
    AppHook<LobbyNeighbours>::Set(neighbours);
    // Cleared after the set-up so that the log holds the leave sequence alone.
    CallLog::Clear();
    Screen().CloseAllFace();
    const std::vector<std::string> expected = {
        "AudioPlayer.Stop 2",          "ExitBattle defeat guide set",
        "BoxTour.CloseBoxTour",        "PvpControl.OnBackClicked",
        "PvpControl.OnBackClicked",    "ShopControl.BackOnClick",
        "SceneTournament.canvas hidden",
    };
    // The whole list is compared, so an extra, missing or swapped call fails just as a wrong one
    // does.
    EXPECT_EQ(CallLog::Entries(), expected);
    EXPECT_FALSE(World::Session().IsDefeatGuide);
    EXPECT_EQ(services.exits, 1);

    // Screens that do not exist are left alone.
    Open();
    // The doubles are still installed, so changing their flags is enough; Open does not replace
    // the hooks.
    pvp->pvpControlExists = false;
    pvp->tournamentCanvasActive = false;
    shop->shopCanvasActive = false;
    pvp->boxTourExists = false;
    CallLog::Clear();
    Screen().CloseAllFace();
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"AudioPlayer.Stop 2", "ExitBattle defeat guide set"}));
}

// The replay list opens without a window manager behind it.
class Replays : public RecordingBattleViewHooks {
public:
    // Leaves a log entry in place of the real list, which gives the replay button an end point
    // that can be compared with the exit.
    void OpenReplayControl() override { CallLog::Add("ReplayControl opened"); }
};

TEST_F(ControlsTest, TheThreeLeaveButtonsEndInTheDeckManagerTheShopAndTheReplayList) {
    auto shop = std::make_shared<RecordingShopHooks>();
    shop->shopExists = true;
    AppHook<ShopHooks>::Set(shop);
    // This hook is not among those TearDown clears, so the test takes it out itself after the
    // loop.
    AppHook<BattleViewHooks>::Set(std::make_shared<Replays>());
    struct Case {
        const char* name;
        // The button is reached through a member pointer and clicked, so the wiring from button to
        // handler is tested along with the handler.
        engine::Ref<engine::Button> BattleUI_Sys::*button;
        const char* last;
    };
    const Case cases[] = {
        {"deck", &BattleUI_Sys::GoDeckBtn, "CardSystem.cardPage 1"},
        {"shop", &BattleUI_Sys::GoPackShopBtn, "ShopControl.Show 0"},
        {"replays", &BattleUI_Sys::GoVideoBtn, "ReplayControl opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // The lobby lives in the battle's runtime.
        engine::SceneObject* lobbyObject = engine::SceneObject::Create("Lobby");
        // Without a lobby the buttons would only leave the battle, and the expected last entries
        // would not appear.
        lobbyObject->AddComponent<GameMain>();
        ASSERT_TRUE(GameMain::Instance);
        services.exits = 0;
        CallLog::Clear();
        (Screen().*c.button)->onClick.Invoke();
        EXPECT_EQ(services.exits, 1);
        const auto& entries = CallLog::Entries();
        ASSERT_FALSE(entries.empty());
        EXPECT_TRUE(std::find(entries.begin(), entries.end(), c.last) != entries.end());
        // The lobby came back before the new screen was asked for.
        const auto exit = std::find(entries.begin(), entries.end(), "ExitBattle defeat guide set");
        // Compares positions in the log. If the exit entry were missing, its position would be the
        // size of the log and the comparison would fail too.
        EXPECT_LT(exit - entries.begin(), std::find(entries.begin(), entries.end(), c.last) - entries.begin());
        EXPECT_FALSE(World::Session().IsDefeatGuide);
        // Destroyed before the next round's Open takes down the runtime in which it lives.
        engine::SceneObject::DestroyImmediate(lobbyObject);
    }
    AppHook<BattleViewHooks>::Set(nullptr);
}

// The lobby's side asks the session each time instead of keeping a copy, so the flag counts only
// for as long as CloseAllFace holds it set.
TEST_F(ControlsTest, TheDefeatGuideStopsTheLobbysReturnRightAfterTheTeardown) {
    auto neighbours = std::make_shared<RecordingLobbyNeighbours>();
    AppHook<LobbyNeighbours>::Set(neighbours);
    EXPECT_FALSE(neighbours->IsDefeatGuide());
    World::Session().IsDefeatGuide = true;
    EXPECT_TRUE(neighbours->IsDefeatGuide());
    World::Session().IsDefeatGuide = false;
    EXPECT_FALSE(neighbours->IsDefeatGuide());
}

TEST_F(ControlsTest, TheBannerShowsItsTextBesideItsAnchorAfterATenthOfASecond) {
    // A position away from the origin shows that the banner really took over the anchor's place.
    Screen().AnnouncementPos->SetLocalPosition(engine::Vector3(10, 20, 0));
    Screen().PopAnnouncement("banner");
    const engine::Transform* parent = Screen().AnnouncementPos->Parent();
    auto banners = [parent] {
        std::vector<const engine::SceneObject*> found;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            if (child->Name().rfind("AnnouncementTemplate", 0) == 0 && child->ActiveSelf()) found.push_back(child);
        }
        return found;
    };
    // Nothing may show right after the call, since the routine waits before it makes the copy.
    EXPECT_TRUE(banners().empty());
    // Four frames of 1/30 second make about 0.133 seconds, just past the wait of 0.1. Three would
    // land exactly on it and leave the result to rounding.
    world->runtime.Frames(4);
    const auto shown = banners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetComponentInChildren<engine::Text>(true)->GetText(), "banner");
    EXPECT_FLOAT_EQ(shown[0]->GetTransform()->LocalPosition().x, 10.0f);
    EXPECT_TRUE(std::find(CallLog::Entries().begin(), CallLog::Entries().end(), "AudioPlayer.PlayUI RoundBegin") !=
                CallLog::Entries().end());
}

}  // namespace BattleUI_Sys_Controls_test
