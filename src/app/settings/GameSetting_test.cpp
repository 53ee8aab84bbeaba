/*
 * Drives the settings panel as the lobby opens it, and checks what it shows, stores, sends and
 * asks. The fixture puts a recording audio hook in place and opens the lobby; each test then sets
 * the state it needs before calling Panel, because the panel reads that state while it is shown
 * and in its first frame. Effects are read back from the recorded volumes, the stored preferences,
 * the message boxes, the sent messages and the call log, which also proves the order of the logout
 * steps.
 */
#include "app/settings/GameSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameSettingSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/lobby/GameMain.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "app/login/LoginSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "foundation/FieldJson.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/Networker.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/AppUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "support/ui/UiTestFixtures.h"

#include <nlohmann/json.hpp>
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingAssetsHooks.h"

namespace GameSetting_test {

// The audio player as the panel drives it: every volume applied, in order.
class RecordingAudio : public RecordingAssetsHooks {
public:
    // Only records the call; the switches and values are kept in the object that Switches returns,
    // so tests can check the two separately.
    void SetVolume(AudioTypeCode kind, float volume) override { applied.push_back({kind, volume}); }
    struct Applied {
        AudioTypeCode kind;
        float volume;
        bool operator==(const Applied&) const = default;
    };
    std::vector<Applied> applied;
};

class GameSettingTest : public lobbytest::LobbyTest {
protected:
    // The recorder must be in its slot before the lobby opens, so that whatever asks for the audio
    // hook from then on gets this one.
    void SetUp() override {
        LobbyTest::SetUp();
        audio = std::make_shared<RecordingAudio>();
        AppHook<AssetsHooks>::Set(audio);
        Player::PlayerData->PlayerAccount = "acc";
        lobby = Open();
        ASSERT_NE(lobby, nullptr);
        Frames(2);
    }

    // Opens the panel through the lobby and lets its first frame run.
    GameSetting* Panel() {
        // Returns null when the lobby made no form or the form has no GameSetting, so each test
        // asserts on the result before using it.
        lobby->ShowSetUI(true);
        Frames(1);
        engine::SceneObject* form = lobby->m_setPanel.TryGet();
        return form != nullptr ? form->GetComponent<GameSetting>() : nullptr;
    }

    std::shared_ptr<RecordingAudio> audio;
    GameMain* lobby = nullptr;
};

// The values differ for each kind, so a widget wired to the wrong kind would show up. SoundOpen is
// left alone and has to appear as the audio player's own starting value, which is on.
TEST_F(GameSettingTest, ShowingThePanelTakesTheAudioPlayersValuesAndTheGuildTip) {
    audio->Switches().MusicOpen = false;
    audio->Switches().MusicValue = 0.25f;
    audio->Switches().SoundValue = 0.5f;
    audio->Switches().SpeechOpen = false;
    audio->Switches().SpeechValue = 0.75f;
    RecordingGuildHooks::InSlot().isShowTip = false;
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->BgmToggle->isOn);
    EXPECT_FLOAT_EQ(panel->BgmSlider->value, 0.25f);
    EXPECT_TRUE(panel->soundToggle->isOn);
    EXPECT_FLOAT_EQ(panel->soundSlider->value, 0.5f);
    EXPECT_FALSE(panel->speechToggle->isOn);
    EXPECT_FLOAT_EQ(panel->speechSlider->value, 0.75f);
    EXPECT_FALSE(panel->guildTip->isOn);
    // Fails if showing the panel raises the widgets' change events, since each handler would apply
    // a volume.
    EXPECT_TRUE(audio->applied.empty()) << "showing applies nothing";
    EXPECT_TRUE(panel->GameSettingGroup->ActiveSelf());
    EXPECT_FALSE(panel->TourPushGroup->ActiveSelf());
}

// Repeats the panel's pairing of widgets, kinds and fields, but with the preference keys written
// out, so a renamed key fails the test rather than losing players' stored settings.
struct AudioCase {
    const char* name;
    engine::Ref<engine::Toggle> GameSetting::*toggle;
    engine::Ref<engine::Slider> GameSetting::*slider;
    AudioTypeCode kind;
    const char* openKey;
    const char* valueKey;
    bool AudioSwitches::*open;
    float AudioSwitches::*value;
};

TEST_F(GameSettingTest, EachAudioPairAppliesStoresAndKeepsItsValue) {
    const AudioCase cases[] = {
        {"music", &GameSetting::BgmToggle, &GameSetting::BgmSlider, AudioTypeCode::Music, "mute", "volume",
         &AudioSwitches::MusicOpen, &AudioSwitches::MusicValue},
        {"ui sound", &GameSetting::soundToggle, &GameSetting::soundSlider, AudioTypeCode::UI, "sound", "soundvalue",
         &AudioSwitches::SoundOpen, &AudioSwitches::SoundValue},
        {"speech", &GameSetting::speechToggle, &GameSetting::speechSlider, AudioTypeCode::Speech, "speech",
         "speechvalue", &AudioSwitches::SpeechOpen, &AudioSwitches::SpeechValue},
    };
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const AudioCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All three cases use one recorder, so it is emptied before each to keep the expected list
        // the same length.
        audio->applied.clear();
        engine::Toggle* toggle = (panel->*c.toggle).TryGet();
        engine::Slider* slider = (panel->*c.slider).TryGet();
        ASSERT_NE(toggle, nullptr);
        ASSERT_NE(slider, nullptr);
        // Gives the slider a known position without an event. The 0.6 must never reach the audio
        // player, because the switch goes off before anything is applied and the slider has moved
        // to 0.4 before it goes on again.
        slider->SetValueWithoutNotify(0.6f);
        // Through the widgets' own events: the pair is wired.
        toggle->SetIsOn(false);
        EXPECT_FALSE(audio->Switches().*c.open);
        // The fallback of -5 is a value the panel never stores, so a key that was not written
        // cannot pass as 0.
        EXPECT_EQ(engine::Prefs::GetInt(c.openKey, -5), 0);
        // Moved while the kind is off: the value must be stored and kept even though the audio
        // player only gets 0.
        slider->SetValue(0.4f);
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(c.valueKey, -1.0f), 0.4f);
        EXPECT_FLOAT_EQ(audio->Switches().*c.value, 0.4f);
        toggle->SetIsOn(true);
        EXPECT_EQ(engine::Prefs::GetInt(c.openKey, -5), 1);
        // One volume for each step: switching off gives 0, sliding to 0.4 while off gives 0 again,
        // and switching on gives the slider's 0.4.
        const std::vector<RecordingAudio::Applied> expected = {{c.kind, 0.0f}, {c.kind, 0.0f}, {c.kind, 0.4f}};
        EXPECT_EQ(audio->applied, expected);
    }
}

TEST_F(GameSettingTest, TheGuildTipSwitchStoresPerAccountAndStartsTheTips) {
    // Counts log entries rather than looking for one, so that a second start can be told from the
    // first.
    const auto started = [] {
        const auto& entries = CallLog::Entries();
        return std::count(entries.begin(), entries.end(), "PopupTipsSystem.StartTips");
    };
    // Cleared before the panel opens, so the count of 0 below also proves that showing the panel
    // starts no tips.
    CallLog::Clear();
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->guildTip->SetIsOn(false);
    // The key is the account from SetUp, acc, followed by guildTip.
    EXPECT_EQ(engine::Prefs::GetInt("accguildTip", -5), 0);
    EXPECT_FALSE(RecordingGuildHooks::InSlot().isShowTip);
    EXPECT_EQ(started(), 0);
    panel->guildTip->SetIsOn(true);
    EXPECT_EQ(engine::Prefs::GetInt("accguildTip", -5), 1);
    EXPECT_TRUE(RecordingGuildHooks::InSlot().isShowTip);
    EXPECT_EQ(started(), 1);
    // The loading screen starts them through the app's answer to the UI framework, which reaches the guild.
    HookSlot<AppUiHooks>::Current().StartTips();
    EXPECT_EQ(started(), 2);
}

TEST_F(GameSettingTest, TheLanguageListNamesEveryLanguageAndSelectsTheCurrentOne) {
    // Set before the panel opens, because the list and its selection are made in the panel's first
    // frame.
    ClientSetting::Language = LanguageEnum::Language_FR;
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const engine::Dropdown& drop = *panel->LanguageDropDown;
    std::vector<std::string> texts;
    for (const auto& o : drop.options) texts.push_back(o.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"brul_Language_CN", "brul_Language_EN", "brul_Language_FR",
                                               "brul_Language_DE", "brul_Language_RU", "brul_Language_thailand",
                                               "brul_Language_spanish", "brul_Language_portuguese",
                                               "brul_Language_ita", "brul_Language_indonesia", "brul_Language_tc"}));
    // French is language value 3, and the list leaves out value 0, so it stands at index 2.
    EXPECT_EQ(drop.value, 2);
}

TEST_F(GameSettingTest, ChoosingALanguageAsksInThatLanguageAndOkLogsOutWithTheChoiceSaved) {
    // The question must use the column of the chosen language, French, while the current one is
    // English; distinct texts in each filled column show which was taken.
    uitest::LoadLanguageTable({{"brul_提示", "提示", "Hint", "", "", "", "Astuce"},
                               {"brul_修改语言需重启后生效", "重启", "Restart", "", "", "", "Redémarrer"},
                               {"brul_确定", "确定", "OK", "", "", "", "D'accord"},
                               {"brul_取消", "取消", "Cancel", "", "", "", "Annuler"}});
    LanguageTool::LoadingLanguage();
    ClientSetting::Language = LanguageEnum::Language_EN;
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    boxes->boxes.clear();
    // Index 2 stands for language value 3, French. The change goes through the dropdown's own
    // event, so the wiring is tested too.
    panel->LanguageDropDown->SetValue(2);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Astuce");
    EXPECT_EQ(boxes->boxes[0].text, "Redémarrer");
    EXPECT_FALSE(boxes->boxes[0].isWarning);
    EXPECT_EQ(ClientSetting::Language, LanguageEnum::Language_EN) << "nothing changes before OK";

    // Both records are emptied after the question appears, so that what follows comes from the
    // confirmation alone.
    CallLog::Clear();
    sent.clear();
    boxes->boxes[0].onOk.Invoke();
    EXPECT_EQ(sent, (prototest::Calls{"Send 101202"}));
    EXPECT_EQ(ClientSetting::Language, LanguageEnum::Language_FR);
    // Here the change to the login state comes before the listeners are dropped; the logout test
    // expects the opposite order.
    EXPECT_TRUE(InOrder({"Networker.SendMessage 101202", "GameCaseManager.ChangeGameState Login",
                         "EventManager.UnRegisterAll", "PlayerDataInfo.ClearInof", "GameCenter.ResetSystem",
                         "AssetCatalog.UnloadUnused"}));

    // The entry index 2 is stored as its language value, French.
    EXPECT_EQ(StoredPrefs::systemLanguage().Get(), 3);
}

TEST_F(GameSettingTest, WhiteListedThePanelShowsTheLinksAddressAndPort) {
    // The white-list flag and the address are needed before the panel opens, because the text is
    // written when it is enabled.
    GameCenter::loginSystem->IsWhiteList(true);
    Networker::Instance().IP = "10.1.2.3";
    Networker::Instance().Port = 4321;
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->WhiteListIP->GetText(), "登录地址：10.1.2.3--端口:4321");
    EXPECT_EQ(panel->WhiteListIP->Owner()->GetTransform()->LocalScale().x, 1.0f);

    // Hiding and showing the panel enables it again, which is when the white-list flag is read.
    // The panel pointer is used afterwards, so this also relies on the lobby keeping the same
    // panel.
    lobby->ShowSetUI(false);
    GameCenter::loginSystem->IsWhiteList(false);
    lobby->ShowSetUI(true);
    // The text is hidden by scale and not by deactivation, so the scale is what has to be checked.
    EXPECT_EQ(panel->WhiteListIP->Owner()->GetTransform()->LocalScale().x, 0.0f);
}

TEST_F(GameSettingTest, TheLogoutQuestionsOkRunsTheLogoutInOrder) {
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    boxes->boxes.clear();
    // The click may only ask; the logout itself starts with the stored confirm callback further
    // down.
    panel->LogoutBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    EXPECT_EQ(boxes->boxes[0].title, "brul_退出登录");
    CallLog::Clear();
    sent.clear();
    boxes->boxes[0].onOk.Invoke();
    EXPECT_EQ(sent, (prototest::Calls{"Send 101202"}));
    // The loading tip comes first, and LoginOut is announced before the player's data is cleared,
    // so the order is checked as well as the presence of each step.
    EXPECT_TRUE(InOrder({"MessageTipControl.BeginLoading(3)", "Networker.SendMessage 101202",
                         "EventManager.UnRegisterAll", "GameCaseManager.ChangeGameState Login",
                         "KyrEventDispatch.LoginOut", "PlayerDataInfo.ClearInof", "GameCenter.ResetSystem",
                         "AssetCatalog.UnloadUnused"}));
}

TEST_F(GameSettingTest, TheBackKeyClosesThePanelAndShowsTheMainGroup) {
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The main group is hidden while the panel is open, which makes its return at the end a result
    // of closing.
    EXPECT_FALSE(lobby->m_mainUIAnima->ActiveSelf());
    UIManagement* management = panel->Owner()->GetComponent<UIManagement>();
    ASSERT_NE(management, nullptr);
    // Invokes what OnCreated stored for the back key, so the test fails if that callback no longer
    // leads to Close.
    management->callback.Invoke();
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainUIAnima->ActiveSelf());
}

TEST_F(GameSettingTest, TheNotificationTabShowsARowPerRowNotDeletedWithItsSwitchState) {
    // The table must be in place before the panel opens, because the rows are created once, in its
    // first frame.
    SrcFactory::t_localPushContainer = std::make_shared<T_localPushContainer>();
    for (const char* cells : {R"({"id": 1, "open": 1})", R"({"id": 2, "open": 1, "delete": 1})",
                              R"({"id": 3, "open": 1})", R"({"id": 4, "open": 0})"}) {
        auto row = std::make_shared<T_localPushBean>();
        FromJson(nlohmann::json::parse(cells), *row);
        SrcFactory::t_localPushContainer->GetList().push_back(row);
    }
    // A stored 1 turns row 3 off, while -1 leaves row 2 on. Rows 1 and 4 have nothing stored by
    // this test and are both expected on, although their open cells differ.
    StoredPrefs::PushTour(2).Set(-1);
    StoredPrefs::PushTour(3).Set(1);
    GameSetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Four table rows less the deleted row 2 leave three items.
    ASSERT_EQ(panel->pushItems.size(), 3u);
    for (const auto& item : panel->pushItems) {
        ASSERT_NE(item.TryGet(), nullptr);
        EXPECT_EQ(item->GetTransform()->Parent(), panel->TourPushTran->GetTransform());
    }
    // The row is the PvP layer's: the hook's defaults record each row's refresh with its switch state.
    std::vector<std::string> calls;
    for (const std::string& c : CallLog::Entries()) {
        if (c.rfind("UITourPushItem.Refresh", 0) == 0) calls.push_back(c);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"UITourPushItem.Refresh 1 on", "UITourPushItem.Refresh 3 off",
                                               "UITourPushItem.Refresh 4 on"}));
    // Indexed by table position, so the deleted row 2 still has its state in the second place and
    // row 3's off state stays in the third.
    EXPECT_EQ(GameCenter::setSystem->pushBools, (std::array<bool, 4>{true, true, false, true}));

    panel->PushBtn->onClick.Invoke();
    EXPECT_TRUE(panel->TourPushGroup->ActiveSelf());
    EXPECT_FALSE(panel->GameSettingGroup->ActiveSelf());
    panel->SettingBtn->onClick.Invoke();
    EXPECT_FALSE(panel->TourPushGroup->ActiveSelf());
    EXPECT_TRUE(panel->GameSettingGroup->ActiveSelf());
    // The table is static and would otherwise still be there for the tests that run later.
    SrcFactory::t_localPushContainer.reset();
}

}  // namespace GameSetting_test
