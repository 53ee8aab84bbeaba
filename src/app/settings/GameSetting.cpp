/*
 * Runs the settings panel: it copies the current audio, guild-tip and language state into the
 * widgets, and sends each change the player makes to the running system and to the stored
 * preferences. OnStarted wires the widgets and builds the lists once, while OnEnabled refreshes
 * what is shown each time the panel appears. Widgets are refreshed without notification, so that
 * showing a value never counts as the player changing it. Logging out and changing the language
 * both ask first, then return to the login state and share the helpers that send the quit request
 * and clear the player's data.
 */
#include "app/settings/GameSetting.h"

#include <string>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/GameSettingSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/lobby/GameMain.h"
#include "app/login/LoginSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/events/DelegateTarget.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/login/LoginMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageEnum.h"
#include "ui/lang/LanguageTool.h"

namespace {

// The three audio kinds as one table: each switch and slider pair runs the same steps on its own fields.
struct SettingAudioKind {
    AudioTypeCode code;
    // Member pointers, because the switches belong to the current audio hook and the slider to the
    // panel in hand; neither is known when the constants below are built.
    bool AudioSwitches::*open;
    float AudioSwitches::*value;
    StoredPrefs::IntKey (*openKey)();
    StoredPrefs::FloatKey (*valueKey)();
    engine::Ref<engine::Slider> GameSetting::*slider;
};

// Despite its name, the mute key holds the open state: SettingSwitch stores 1 when the music is on
// and 0 when it is off.
const SettingAudioKind kSettingMusic{AudioTypeCode::Music, &AudioSwitches::MusicOpen, &AudioSwitches::MusicValue,
                                     &StoredPrefs::mute, &StoredPrefs::volume, &GameSetting::BgmSlider};
const SettingAudioKind kSettingSound{AudioTypeCode::UI, &AudioSwitches::SoundOpen, &AudioSwitches::SoundValue,
                                     &StoredPrefs::sound, &StoredPrefs::soundvalue, &GameSetting::soundSlider};
const SettingAudioKind kSettingSpeech{AudioTypeCode::Speech, &AudioSwitches::SpeechOpen, &AudioSwitches::SpeechValue,
                                      &StoredPrefs::speech, &StoredPrefs::speechvalue, &GameSetting::speechSlider};

// A panel without this slider reads as volume 0, so switching the kind on then applies silence.
float SliderValue(const GameSetting& panel, const SettingAudioKind& kind) {
    const engine::Slider* slider = (panel.*kind.slider).TryGet();
    return slider != nullptr ? slider->value : 0.0f;
}

// Switching off applies volume 0 but leaves the slider and the stored volume alone, so switching
// on again can return to the slider's position. With the slider at 0.4, off and on apply 0 and
// then 0.4.
void SettingSwitch(const GameSetting& panel, const SettingAudioKind& kind, bool open) {
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    audio.Switches().*kind.open = open;
    audio.SetVolume(kind.code, open ? SliderValue(panel, kind) : 0.0f);
    kind.openKey().Set(open ? 1 : 0, true);
}

// While the kind is off, the audio player still gets 0, but the new value is stored and kept. The
// sound stays off during the drag, and the next switch-on picks up the slider's new position.
void SettingSlide(const SettingAudioKind& kind, float value) {
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    audio.SetVolume(kind.code, audio.Switches().*kind.open ? value : 0.0f);
    kind.valueKey().Set(value, true);
    audio.Switches().*kind.value = value;
}

// Both setters skip the change events; otherwise showing the panel would run the handlers above
// and apply and store everything again.
void SettingShowAudio(engine::Toggle* toggle, engine::Slider* slider, bool open, float value) {
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(open);
    if (slider != nullptr) slider->SetValueWithoutNotify(value);
}

// Scale 0 makes an object invisible without deactivating it, and scale 1 brings it back.
void SettingScale(engine::SceneObject* o, float s) {
    if (o != nullptr) o->GetTransform()->SetLocalScale({s, s, s});
}

// The listener keeps a Ref and looks the panel up at each event, so an event that arrives after
// the panel is gone does nothing. The arguments are passed on as they come, which lets one helper
// serve clicks with none and value changes with one.
template <class Sig, class M>
void SettingListen(Sig& signal, GameSetting* self, M method) {
    engine::Ref<GameSetting> keep(self);
    signal
        .AddListener(engine::DelegateTarget::Closure(keep),
                     [keep, method](auto... args) {
                         if (GameSetting* panel = keep.TryGet()) (panel->*method)(args...);
                     })
        .Release();
}

// Uses the link held by GameCenter when there is one, and the shared Networker otherwise. Both
// ways back to login call this before the player's data is cleared.
void SettingSend101202() {
    CallLog::Add("Networker.SendMessage 101202");
    Networker& link = GameCenter::networker ? *GameCenter::networker : Networker::Instance();
    link.SendMessage(ReqQuitPlayerMessage(), ReqQuitPlayerMessage::ID);
}

// The last step of both ways back to login. Unloading comes after the clearing and the reset, so
// that assets they let go of can be unloaded too.
void SettingClearPlayerAndSystems() {
    CallLog::Add("PlayerDataInfo.ClearInof");
    if (Player::PlayerData) Player::PlayerData->ClearInof();
    CallLog::Add("GameCenter.ResetSystem");
    GameCenter::ResetSystem();
    CallLog::Add("AssetCatalog.UnloadUnused");
    engine::AssetCatalog::Current().UnloadUnused();
}

}  // namespace

void GameSetting::Register() {
    SCREEN_TYPE(GameSetting) SCREEN_METHODS(GameSetting, SpeechToggleChange, SpeechSliderChange);
}

void GameSetting::OnCreated() {
    // The back key closes the panel through its own close action.
    UIManagement* management = UIManagementOf(Owner());
    management->callback = Callback<>(engine::Ref<GameSetting>(this), &GameSetting::Close);
    // Registered already when it was enabled first: again, now with the panel's own close action.
    if (management->Enabled() && Owner()->ActiveInHierarchy()) {
        management->SetEnabled(false);
        management->SetEnabled(true);
    }
}

void GameSetting::OnStarted() {
    // A second run would attach every listener twice and append the notification rows again.
    if (started_) return;
    started_ = true;
    if (auto* t = BgmToggle.TryGet()) SettingListen(t->onValueChanged, this, &GameSetting::BgmToggleChange);
    if (auto* s = BgmSlider.TryGet()) SettingListen(s->onValueChanged, this, &GameSetting::BgmSliderChange);
    if (auto* t = soundToggle.TryGet()) SettingListen(t->onValueChanged, this, &GameSetting::SoundToggleChange);
    if (auto* s = soundSlider.TryGet()) SettingListen(s->onValueChanged, this, &GameSetting::SoundSliderChange);
    // The speech pair is wired like the other two.
    if (auto* t = speechToggle.TryGet()) SettingListen(t->onValueChanged, this, &GameSetting::SpeechToggleChange);
    if (auto* s = speechSlider.TryGet()) SettingListen(s->onValueChanged, this, &GameSetting::SpeechSliderChange);
    if (auto* t = guildTip.TryGet()) SettingListen(t->onValueChanged, this, &GameSetting::GuildTipToggleChange);
    if (auto* b = CloseBtn.TryGet()) SettingListen(b->onClick, this, &GameSetting::Close);
    if (auto* b = SettingBtn.TryGet()) SettingListen(b->onClick, this, &GameSetting::OnSettingBtnOnClick);
    if (auto* b = PushBtn.TryGet()) SettingListen(b->onClick, this, &GameSetting::OnPushBtnOnClick);
    if (auto* b = LogoutBtn.TryGet()) SettingListen(b->onClick, this, &GameSetting::QuitLoginOnClick);
    // ShowTab takes its sprites from these two fields, which are empty until now. The settings
    // button is therefore given its sprite again just below, in case a tab was shown earlier.
    OnSp = CustomResources::GetSpriteByName("UI/Common/new_tag_three_up");
    OffSp = CustomResources::GetSpriteByName("UI/Common/new_tag_three_down");
    if (auto* b = SettingBtn.TryGet()) {
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetSprite(OffSp);
    }
    InitLanguageList();
    if (auto* b = CallcenterBtn.TryGet()) {
        b->Owner()->SetActive(true);
        SettingListen(b->onClick, this, &GameSetting::OpenCustomerService);
    }

    PushList.clear();
    if (SrcFactory::t_localPushContainer) PushList = SrcFactory::t_localPushContainer->GetList();
    GameSettingSystem* system = GameCenter::setSystem.get();
    PvpHooks& pvp = AppHook<PvpHooks>::Current();
    // The index counts table rows, deleted ones included, so pushBools follows the table while
    // pushItems holds only the rows shown. Four rows with the second deleted give four states but
    // three items.
    for (std::size_t i = 0; i < PushList.size(); ++i) {
        const std::shared_ptr<T_localPushBean>& row = PushList[i];
        // pushBools has kPushRows places, so this check must come before the write to it.
        if (i >= GameSettingSystem::kPushRows) {
            FLogger::LogWarning("GameSetting: push row " + std::to_string(row->Id()) + " has no switch; not shown");
            continue;
        }
        const bool on = GameSettingSystem::RowIsOn(*row);
        if (system != nullptr) system->pushBools[i] = on;
        // Skipped only after its state is stored, so a deleted row still has its place in
        // pushBools.
        if (row->Delete() != 0) continue;
        engine::SceneObject* item = pvp.CreateTourPushItem(TourPushTran.TryGet());
        pvp.RefreshTourPushItem(item, row, on);
        pushItems.emplace_back(item);
    }
    // Attached after InitLanguageList has filled the list and selected the current language, so
    // only later changes reach SwitchLanguage.
    if (auto* d = LanguageDropDown.TryGet()) SettingListen(d->onValueChanged, this, &GameSetting::SwitchLanguage);
}

// Reads the hooks again each time the panel is shown, so changes made elsewhere while it was
// hidden appear in the widgets.
void GameSetting::OnEnabled() {
    SettingScale(languaneObj.TryGet(), 1.0f);
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    SettingShowAudio(BgmToggle.TryGet(), BgmSlider.TryGet(), audio.Switches().MusicOpen, audio.Switches().MusicValue);
    SettingShowAudio(soundToggle.TryGet(), soundSlider.TryGet(), audio.Switches().SoundOpen, audio.Switches().SoundValue);
    SettingShowAudio(speechToggle.TryGet(), speechSlider.TryGet(), audio.Switches().SpeechOpen, audio.Switches().SpeechValue);
    if (auto* t = guildTip.TryGet()) t->SetIsOnWithoutNotify(AppHook<GuildHooks>::Current().IsShowTip());
    // Each showing starts on the settings tab, whichever tab was open when the panel was closed.
    OnSettingBtnOnClick();
    engine::Text* ip = WhiteListIP.TryGet();
    if (ip == nullptr) return;
    // The address is written only for a white-listed account; for others the text is scaled to 0
    // and its content left as it was.
    if (GameCenter::loginSystem && GameCenter::loginSystem->IsWhiteList()) {
        SettingScale(ip->Owner(), 1.0f);
        const Networker& link = GameCenter::networker ? *GameCenter::networker : Networker::Instance();
        ip->SetText(Format(kWhiteListFormat, {engine::Boxed(link.IP), engine::Boxed(link.Port)}));
    } else {
        SettingScale(ip->Owner(), 0.0f);
    }
}

void GameSetting::OnSettingBtnOnClick() { ShowTab(true); }

void GameSetting::OnPushBtnOnClick() { ShowTab(false); }

void GameSetting::ShowTab(bool settingsTab) {
    engine::SceneObject* shown = (settingsTab ? GameSettingGroup : TourPushGroup).TryGet();
    engine::SceneObject* hidden = (settingsTab ? TourPushGroup : GameSettingGroup).TryGet();
    // Nothing to do when the wanted group is already the only one active; a missing other group
    // counts as hidden. If both are active, the method goes on and hides the other one.
    if (shown != nullptr && shown->ActiveSelf() && (hidden == nullptr || !hidden->ActiveSelf())) return;
    if (shown != nullptr) shown->SetActive(true);
    if (hidden != nullptr) hidden->SetActive(false);
    if (auto* b = SettingBtn.TryGet()) {
        // The selected tab carries OffSp and the other one OnSp, here and for the push icon below.
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetSprite(settingsTab ? OffSp : OnSp);
    }
    if (auto* icon = PushBtnIcon.TryGet()) icon->SetSprite(settingsTab ? OnSp : OffSp);
}

void GameSetting::BgmToggleChange(bool open) { SettingSwitch(*this, kSettingMusic, open); }
void GameSetting::BgmSliderChange(float value) { SettingSlide(kSettingMusic, value); }
void GameSetting::SoundToggleChange(bool open) { SettingSwitch(*this, kSettingSound, open); }
void GameSetting::SoundSliderChange(float value) { SettingSlide(kSettingSound, value); }
void GameSetting::SpeechToggleChange(bool open) { SettingSwitch(*this, kSettingSpeech, open); }
void GameSetting::SpeechSliderChange(float value) { SettingSlide(kSettingSpeech, value); }

// Switching on also starts the tips at once, while switching off only clears the flag. The choice
// is stored under a key made from the account, so accounts on one device keep separate settings.
void GameSetting::GuildTipToggleChange(bool on) {
    AppHook<GuildHooks>::Current().IsShowTip(on);
    if (on) AppHook<GuildHooks>::Current().StartTips();
    const std::string account = Player::PlayerData ? Player::PlayerData->PlayerAccount : std::string();
    StoredPrefs::guildTip(account).Set(on ? 1 : 0, true);
}

void GameSetting::InitLanguageList() {
    engine::Dropdown* drop = LanguageDropDown.TryGet();
    if (drop == nullptr) return;
    drop->ClearOptions();
    std::vector<std::string> texts;
    // Starts at 1 because value 0 is not offered as a language. An entry's index is therefore its
    // language value minus 1: French has value 3 and sits at index 2. SwitchLanguage adds the 1
    // back, so the two must change together.
    for (std::int32_t v = 1; v < static_cast<std::int32_t>(languageenum::kMemberNames.size()); ++v) {
        const std::string_view name = languageenum::kMemberNames[static_cast<std::size_t>(v)];
        texts.push_back(LanguageTool::GetTextByKey("brul_" + std::string(name)));
    }
    drop->AddOptions(texts);
    drop->SetValueWithoutNotify(static_cast<int>(ClientSetting::Language) - 1);
    drop->RefreshShownValue();
}

// Only asks the question; nothing is changed or stored until the player confirms.
void GameSetting::SwitchLanguage(std::int32_t value) {
    engine::Dropdown* drop = LanguageDropDown.TryGet();
    // A value change on a dropdown that is hidden or disabled is not taken as the player's choice.
    if (drop == nullptr || !drop->IsActiveAndEnabled()) return;
    const auto lang = static_cast<LanguageEnum>(value + 1);
    if (!languageenum::IsMember(value + 1)) {
        FLogger::LogWarning("GameSetting: no language at entry " + std::to_string(value));
        return;
    }
    auto boxes = Hook<MessageBoxHook>::Require("GameSetting.SwitchLanguage");
    if (!boxes) return;
    // Captures the language alone and not the panel, so the answer still works if the panel is
    // gone by then.
    const auto onOk = [lang] {
        SettingSend101202();
        ClientSetting::Language = lang;
        // Saved at once: the player is told to restart, and a kill must not lose the choice.
        StoredPrefs::systemLanguage().Set(static_cast<std::int32_t>(lang), true);
        CallLog::Add("GameCaseManager.ChangeGameState Login");
        GameCaseManager::Instance().ChangeGameState(GameStateId::Login);
        CallLog::Add("EventManager.UnRegisterAll");
        EventManager::Instance().UnRegisterAll();
        SettingClearPlayerAndSystems();
    };
    // The texts are fetched in the chosen language, which has to be passed along because
    // ClientSetting::Language still holds the old one. The second callback is empty, so cancelling
    // leaves the setting and the stored value alone.
    boxes->ShowMessage(LanguageTool::GetTextByKey("brul_提示", lang),
                       LanguageTool::GetTextByKey("brul_修改语言需重启后生效", lang), false, 2,
                       Callback<>(onOk), Callback<>(),
                       LanguageTool::GetTextByKey("brul_确定", lang), LanguageTool::GetTextByKey("brul_取消", lang));
}

// Support can be opened without player data; the account is then empty and the id 0.
void GameSetting::OpenCustomerService() {
    const PlayerDataInfo* data = Player::PlayerData.get();
    AppHook<SdkHooks>::Current().ShowHelpShift(data ? data->PlayerAccount : std::string(),
                                              std::to_string(data ? data->PlayerId : 0), Player::Name,
                                              ClientSetting::Country);
    FLogger::Log("前往客服中心");
}

// Asks before logging out. The confirm callback holds a Ref to this panel and leads to QuitLogin;
// the cancel callback does nothing.
void GameSetting::QuitLoginOnClick() {
    auto boxes = Hook<MessageBoxHook>::Require("GameSetting.QuitLoginOnClick");
    if (!boxes) return;
    boxes->ShowMessage(LanguageTool::GetTextByKey("brul_退出登录"),
                       LanguageTool::GetTextByKey("brul_即将退出游戏返回登录页面"), true, 2,
                       Callback<>(engine::Ref<GameSetting>(this), &GameSetting::QuitLogin), Callback<>(), "", "");
}

// The order matters: the quit request and the LoginOut event both go out before the player's data
// is cleared and the systems are reset. Here the EventManager listeners are dropped before the
// change to the login state, whereas the language switch drops them after it.
void GameSetting::QuitLogin() {
    CallLog::Add("MessageTipControl.BeginLoading(3)");
    // The loading tip is optional: without its hook the logout still goes on.
    if (auto tips = Hook<LoadingTipHook>::Require("GameSetting.QuitLogin")) tips->BeginLoading(3);
    SettingSend101202();
    CallLog::Add("EventManager.UnRegisterAll");
    EventManager::Instance().UnRegisterAll();
    CallLog::Add("GameCaseManager.ChangeGameState Login");
    GameCaseManager::Instance().ChangeGameState(GameStateId::Login);
    CallLog::Add("KyrEventDispatch.LoginOut");
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    SettingClearPlayerAndSystems();
}

// Used by the close button and by the back key, through the callback set in OnCreated. The lobby's
// main group is brought back only if the lobby still exists.
void GameSetting::Close() {
    Owner()->SetActive(false);
    if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowMainUIAnima(true);
}
