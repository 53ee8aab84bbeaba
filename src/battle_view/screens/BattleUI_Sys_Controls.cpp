// The controller's smaller controls: the announcement banner and the centre tips, the back-key
// confirmation, the settings panel with its audio switches, the surrender slider, and the buttons that
// leave a lost battle for another screen.

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "battle/BattleServices.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/fight/FightMessages.h"
#include "ui/framework/UIManagement.h"
#include "ui/widgets/PopItem.h"

namespace battle_ui_sys_controls_local {

// One audio kind of the settings panel: its two controls, the audio player's switch and volume, the channel
// and the two preference keys (the keys the start-up reads).
struct AudioControl {
    // Member pointers let one table row name a control of the screen and a field of AudioSwitches,
    // so ToggleChanged and SliderChanged serve the three kinds without a branch. They are applied
    // to a live screen with screen.*control.toggle.
    engine::Ref<engine::Toggle> BattleUI_Sys::*toggle;
    engine::Ref<engine::Slider> BattleUI_Sys::*slider;
    bool AudioSwitches::*open;
    float AudioSwitches::*value;
    AudioTypeCode channel;
    // The switch is stored under onKey as an int, the volume under volumeKey as a float. Reading
    // either with the other type would miss the stored value's meaning.
    const char* onKey;
    const char* volumeKey;
};

// These values index kAudioControls directly, so their order has to match the rows of the table.
// Swapping two rows alone would make the music toggle drive another channel and write another key.
enum AudioKindIndex { kMusicControls = 0, kSoundControls = 1, kSpeechControls = 2 };

// The sound controls drive the interface kind, which the audio player also applies to effect sounds.
constexpr AudioControl kAudioControls[] = {
    {&BattleUI_Sys::audioTogle, &BattleUI_Sys::audioSlider, &AudioSwitches::MusicOpen, &AudioSwitches::MusicValue,
     AudioTypeCode::Music, "mute", "volume"},
    {&BattleUI_Sys::soundToggle, &BattleUI_Sys::soundSlider, &AudioSwitches::SoundOpen, &AudioSwitches::SoundValue,
     AudioTypeCode::UI, "sound", "soundvalue"},
    {&BattleUI_Sys::speechToggle, &BattleUI_Sys::speechSlider, &AudioSwitches::SpeechOpen, &AudioSwitches::SpeechValue,
     AudioTypeCode::Speech, "speech", "speechvalue"},
};

// A slider that is not there reads as 0, so switching its kind on leaves the channel silent rather
// than failing.
float SliderValue(const BattleUI_Sys& screen, const AudioControl& control) {
    const engine::Slider* slider = (screen.*control.slider).TryGet();
    return slider ? slider->GetValue() : 0.0f;
}

// Applies the toggle's present state to the switch, the channel and the store. The remembered
// volume in AudioSwitches is left alone, since being off is expressed by the switch and a channel
// volume of 0.
void ToggleChanged(BattleUI_Sys& screen, AudioKindIndex kind) {
    const AudioControl& control = kAudioControls[kind];
    const engine::Toggle* toggle = (screen.*control.toggle).TryGet();
    if (toggle == nullptr) return;
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    const bool on = toggle->isOn;
    audio.Switches().*control.open = on;
    // Off silences the channel and on brings back what the slider shows now. With the slider at
    // 0.3, off sends 0 and the next on sends 0.3.
    audio.SetVolume(control.channel, on ? SliderValue(screen, control) : 0.0f);
    // Each kind stores 1 for on, so a "mute" value of 1 means that the music is playing, not that
    // it is silenced.
    engine::Prefs::SetInt(control.onKey, on ? 1 : 0);
    engine::Prefs::Save();
}

// Keeps the new volume even while the kind is switched off. Moving the slider to 0.3 with the
// switch off sends 0 to the channel, yet stores 0.3 and puts it in the switches, ready for the
// next switch-on.
void SliderChanged(BattleUI_Sys& screen, AudioKindIndex kind) {
    const AudioControl& control = kAudioControls[kind];
    if ((screen.*control.slider).TryGet() == nullptr) return;
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    const float value = SliderValue(screen, control);
    audio.SetVolume(control.channel, audio.Switches().*control.open ? value : 0.0f);
    engine::Prefs::SetFloat(control.volumeKey, value);
    engine::Prefs::Save();
    audio.Switches().*control.value = value;
}

// A copy of an inactive original beside the anchor, at the anchor's local position and scale.
engine::SceneObject* CopyAtAnchor(const engine::Ref<engine::SceneObject>& original,
                                  const engine::Ref<engine::Transform>& anchor) {
    // Returns null when either the original or the anchor is missing, so callers have to check
    // before they fill in the text.
    const engine::SceneObject* o = original.TryGet();
    const engine::Transform* at = anchor.TryGet();
    if (o == nullptr || at == nullptr) return nullptr;
    // The copy goes under the anchor's parent, not under the anchor. Local position and scale are
    // relative to the parent, so the anchor's own values place it exactly on the anchor.
    engine::SceneObject* copy = engine::Instantiate(*o, at->Parent(), false);
    copy->GetTransform()->SetLocalPosition(at->LocalPosition());
    copy->GetTransform()->SetLocalScale(at->LocalScale());
    // Activated last, so the copy is already in place when it first becomes visible.
    copy->SetActive(true);
    return copy;
}

// The value a control's change signal carries.
template <class>
struct SignalValue;
// Takes the value type out of a signal type, float from Signal<float> for example. SetUpSettings
// needs it to build a matching Callback for toggles and sliders with one lambda.
template <class T>
struct SignalValue<engine::Signal<T>> {
    using type = T;
};

void ShowOwner(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.TryGet()) b->Owner()->SetActive(shown);
}

}  // namespace battle_ui_sys_controls_local

using namespace battle_ui_sys_controls_local;

// ---- Set-up ----

void BattleUI_Sys::SetUpSettings() {
    const engine::Ref<BattleUI_Sys> self(this);
    using Action = void (BattleUI_Sys::*)();
    // A toggle or slider change calls its handler (which reads the control itself) while the screen lives.
    const auto listen = [this, &self](auto& control, Action action) {
        // A control missing from the screen is skipped, and the other ones are still connected.
        if (auto* c = control.TryGet()) {
            using Value = typename SignalValue<decltype(c->onValueChanged)>::type;
            Own(c->onValueChanged.AddListener(Callback<Value>::FromClosure(self, [self, action](Value) {
                if (BattleUI_Sys* screen = self.TryGet()) (screen->*action)();
            })));
        }
    };
    listen(audioTogle, &BattleUI_Sys::BgmToggleChange);
    listen(soundToggle, &BattleUI_Sys::SoundToggleChange);
    listen(speechToggle, &BattleUI_Sys::SpeechToggleChange);
    listen(audioSlider, &BattleUI_Sys::BgmSliderChange);
    listen(soundSlider, &BattleUI_Sys::SoundSliderChange);
    listen(speechSlider, &BattleUI_Sys::SpeechSliderChange);
    // A release of the surrender slider decides; the slider goes back either way.
    if (engine::Slider* slider = SurButton.TryGet()) {
        // Without a PointerRelay on the slider's object no release is heard, and dragging the
        // slider then never surrenders.
        if (auto* relay = slider->Owner()->GetComponent<engine::PointerRelay>()) {
            relay->AddEntry(engine::PointerEventKind::Up, [self](engine::PointerData&) {
                if (BattleUI_Sys* screen = self.TryGet()) screen->hoverSurr(false);
            });
        }
    }
    // The back key on the battle screen asks before it surrenders (or closes a replay).
    if (!uiment.TryGet()) {
        // An existing UIManagement on the object is reused before a new one is added. The outer
        // test on uiment keeps a repeated set-up from registering the action again.
        UIManagement* management = Owner()->GetComponent<UIManagement>();
        if (management == nullptr) management = Owner()->AddComponent<UIManagement>();
        uiment = management;
        management->SetOpenAction(Callback<>(self, &BattleUI_Sys::OpenMessageBox));
    }
}

// ---- Banner and centre tips ----

void BattleUI_Sys::PopAnnouncement(const std::string& msg) { StartRoutine(popBanner(msg)); }

// The text is taken by value because the routine is still suspended after PopAnnouncement has
// returned, when a reference to the caller's string could be dangling.
engine::Routine BattleUI_Sys::popBanner(std::string msg) {
    co_await engine::Seconds{0.1f};
    // The sound comes before the copy is attempted, so it plays even when the template or its
    // anchor is missing.
    AppHook<AssetsHooks>::Current().PlayUI(kBannerSound);
    engine::SceneObject* banner = CopyAtAnchor(AnnouncementTemplate, AnnouncementPos);
    if (banner == nullptr) co_return;
    if (auto* item = banner->GetComponent<PopItem>()) {
        // The search includes inactive children. It can still find nothing, hence the null test
        // before the text is set.
        item->linktext = banner->GetComponentInChildren<engine::Text>(true);
        if (item->linktext != nullptr) item->linktext->SetText(msg);
    }
}

void BattleUI_Sys::CenterTip(const std::string& text) { StartRoutine(CenterTipRoutine(text)); }

void BattleUI_Sys::PopCenterTip(const std::string& msg) {
    // The tip has to start before the interval grows, because its routine reads TipInterval as it
    // starts. From 0, three tips popped together wait 0, 0.6 and 1.2 seconds. Raising the interval
    // first would delay even a lone tip.
    CenterTip(msg);
    TipInterval += 0.6f;
}

engine::Routine BattleUI_Sys::CenterTipRoutine(std::string msg) {
    // Read once at the start: the tips started after this one wait longer.
    const float wait = TipInterval;
    // With nothing to wait for the routine does not suspend here, so a lone tip is made while it
    // is being started.
    if (wait > 0) co_await engine::Seconds{wait};
    engine::SceneObject* tip = CopyAtAnchor(CenterTipTemplate, CenterTipPos);
    if (tip == nullptr) co_return;
    if (auto* text = tip->GetComponentInChildren<engine::Text>(true)) text->SetText(msg);
}

// ---- Back-key confirmation ----

void BattleUI_Sys::OpenMessageBox() {
    // With no message box hook there is nobody to ask, so the back key neither surrenders nor
    // closes the replay.
    auto box = Hook<MessageBoxHook>::Require("BattleUI_Sys::OpenMessageBox");
    if (!box) return;
    const engine::Ref<BattleUI_Sys> self(this);
    // Cancelling registers this question again as the back-key action, so that the next press asks
    // once more. The screen and its UIManagement are looked up at that moment, since either may be
    // gone by the time the box is answered.
    Callback<> cancel = Callback<>::FromClosure(self, [self] {
        BattleUI_Sys* screen = self.TryGet();
        if (UIManagement* management = screen ? screen->uiment.TryGet() : nullptr) {
            management->SetOpenAction(Callback<>(self, &BattleUI_Sys::OpenMessageBox));
        }
    });
    // A missing state takes the surrender branch. That is harmless, because Surrender checks the
    // state again when the player confirms and returns without sending.
    BattleState* state = State();
    if (state != nullptr && state->IsReplay) {
        // Stopping the replay leaves the battle screen.
        box->ShowMessage(kTipTitleKey, kCloseReplayAskKey, false, 2, Callback<>(self, &BattleUI_Sys::RepStop),
                         std::move(cancel), "", "");
    } else {
        box->ShowMessage(kTipTitleKey, kSurrenderAskKey, false, 2, Callback<>(self, &BattleUI_Sys::Surrender),
                         std::move(cancel), "", "");
    }
}

// ---- Settings ----

void BattleUI_Sys::OpenSetting() {
    // Refuses without a session as well as in a tutorial battle; the panel then stays as it was.
    if (system_ == nullptr || BattleScreenSession::IsTutorialBattle(*system_)) return;
    engine::Button* panel = SettingsPanel.TryGet();
    if (panel == nullptr) return;
    // The panel gets its UIManagement on the first opening only. Later openings find settingMent
    // set and just show the panel again, with CloseSetting still registered for the back key.
    if (!settingMent.TryGet()) {
        UIManagement* management = panel->Owner()->AddComponent<UIManagement>();
        settingMent = management;
        management->SetOpenAction(Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::CloseSetting));
    }
    panel->Owner()->SetActive(true);
}

void BattleUI_Sys::CloseSetting() { ShowOwner(SettingsPanel, false); }

void BattleUI_Sys::BgmToggleChange() { ToggleChanged(*this, kMusicControls); }
void BattleUI_Sys::BgmSliderChange() { SliderChanged(*this, kMusicControls); }
void BattleUI_Sys::SoundToggleChange() { ToggleChanged(*this, kSoundControls); }
void BattleUI_Sys::SoundSliderChange() { SliderChanged(*this, kSoundControls); }
void BattleUI_Sys::SpeechToggleChange() { ToggleChanged(*this, kSpeechControls); }
void BattleUI_Sys::SpeechSliderChange() { SliderChanged(*this, kSpeechControls); }

// ---- Surrender ----

void BattleUI_Sys::Surrender() {
    BattleState* state = State();
    // A replay has no battle to give up, so neither a message nor a failed mark may come out of
    // it.
    if (state == nullptr || state->IsReplay) return;
    if (IsDefeated) {
        // The defeat has arrived: only the battle end runs.
        state->CurrentPhase = GamePhase::BattleEndPhase;
        return;
    }
    UseCard(nullptr);
    ShowOwner(SettingsPanel, false);
    // The mask goes up before the request leaves, so the screen is already waiting when the answer
    // comes.
    ShowWaitMask(true);
    send(ReqSurrenderMessage());
    // Marked only on the path that really sends a surrender; the replay and the already defeated
    // case return above.
    system_->isFail = true;
}

// Only a release, passed as false, decides. The comparison is strict: with the threshold at four
// fifths, 0.8 just slides back while 0.81 surrenders.
void BattleUI_Sys::hoverSurr(bool On) {
    if (On) return;
    engine::Slider* slider = SurButton.TryGet();
    if (slider == nullptr) return;
    if (slider->GetValue() > kSurrenderThreshold) Surrender();
    // The reset follows the comparison because it destroys the value being compared.
    slider->SetValue(0);
}

// ---- Leaving a lost battle ----

void BattleUI_Sys::GoDeckBtnOnClick() {
    // The battle is left and the mode screens are closed first, and the lobby is looked up only
    // afterwards. Opening the deck manager earlier would put it up while the old screens are still
    // being closed. Without a lobby the click still leaves the battle.
    CloseAllFace();
    if (LobbyView* lobby = LobbyView::Current()) {
        engine::Canvas* canvas = lobby->GameMainCanvas.TryGet();
        lobby->EnterDeckManager(canvas ? canvas->Owner() : nullptr);
    }
}

void BattleUI_Sys::GoPackShopBtnOnClick() {
    CloseAllFace();
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterShop();
}

void BattleUI_Sys::GoVideoBtnClick() {
    CloseAllFace();
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterReplay();
}

void BattleUI_Sys::CloseAllFace() {
    // ReturnToMenu lets the view go; the session outlives it.
    BattleSystem* session = system_;
    // Set before ReturnToMenu so that the battle's exit already runs with the flag on. It stays on
    // through the closings below and is cleared at the very end.
    if (session != nullptr) session->IsDefeatGuide = true;
    ReturnToMenu();
    LobbyView* lobby = LobbyView::Current();
    PveHooks& pve = AppHook<PveHooks>::Current();
    PvpHooks& pvp = AppHook<PvpHooks>::Current();
    // Existence is tested before the canvas is asked about, here and for the shop further down.
    if (pve.ScenePveExists() && pve.IsCanvasPveActive()) {
        pve.BackHome();
        if (lobby != nullptr) lobby->ShowWorldMapUI(false);
    }
    pvp.CloseBoxTour();
    if (pve.PveTourCanvasActive()) pve.HidePveTourCanvas();
    // The lobby can be missing, so each step that touches it is guarded, while the closings
    // through the hooks run regardless.
    if (lobby != nullptr) {
        if (lobby->isTreasuryPVPShow()) {
            if (engine::SceneObject* form = lobby->m_TreasuryPVPForm.TryGet()) form->SetActive(false);
        }
        if (lobby->isPVPWorldShow()) lobby->ShowPVPWorldForm(false);
        lobby->ShowPVPWeekForm(false);
    }
    if (pvp.PvpControlExists()) {
        // Back is pressed twice in a row on purpose of the sequence: the leave test compares the
        // whole call log and expects both entries.
        pvp.OnBackClicked();
        pvp.OnBackClicked();
    }
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    if (shop.ShopExists() && shop.ShopCanvasActive()) shop.BackOnClick();
    if (pvp.TournamentCanvasActive()) pvp.HideTournamentCanvas();
    if (lobby != nullptr) {
        if (lobby->isSocilaVisible()) lobby->HideocialUI();
        // The main interface returns after the forms above it have been hidden.
        lobby->ShowMainUIAnima(true);
    }
    // Cleared through the local pointer, as system_ may no longer be set once the view has been
    // let go.
    if (session != nullptr) session->IsDefeatGuide = false;
}
