/*
 * Runs the title screen: it plays the intro, signs the player in through the platform SDK, obtains
 * the server list and starts the connection on a tap. The end of the logo animation starts the
 * sign-in; from then on two repeating timers ask again, one for the sign-in and one for the list.
 * The two answers may come in either order, and isLoginSuccess and isGetServer record them; the
 * later one brings up the start graphic. The tap checks both flags before it hands account, token
 * and server to the login system. White-listed accounts also get a server drop-down and may enter
 * a server under maintenance.
 */
#include "app/login/Title.h"

#include <exception>
#include <string>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/LoadingState.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/UpdaterHooks.h"
#include "app/login/LoginSystem.h"
#include "app/login/NameResolver.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/device/Device.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"
#include "foundation/UIEventDefine.h"
#include "net/LinkSystems.h"
#include "net/Network.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/SdkHook.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace {

constexpr std::int32_t kLandSDKSuccess = 261;
constexpr const char* kServerEntryFormat = "{0}-{1}-{2}";
constexpr const char* kAddressFormat = "登录地址：{0}--端口:{1}";

bool UnderMaintenance(const std::string& status) { return status == "debug" || status == "hide"; }

void Box(const char* text) {
    if (auto box = Hook<MessageBoxHook>::Require("Title")) box->ShowMessage("brul_提示", text, true, 1, {}, {}, "", "");
}

void Mark(std::int32_t mark) {
    if (auto sdk = Hook<SdkHook>::Get()) sdk->LogMark(mark, "");
}

void EndLoadingOverlay() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

// Takes the member itself and clears it, so calling it again, or with a timer that was never made,
// does nothing.
void RemoveTimer(std::shared_ptr<Timer>& timer) {
    if (!timer) return;
    timer->Stop();
    // At quit the hub empties the timer list before the title goes; removing the timer again would be
    // reported as a timer missing from the list.
    if (TimerManager::HasInstance() && TimerManager::Instance().TimerAt(timer->TimerId) == timer) {
        TimerManager::Instance().RemoveTimer(timer);
    }
    timer.reset();
}

template <class T>
void EnableRef(const engine::Ref<T>& ref, bool on) {
    if (T* c = ref.TryGet()) c->SetEnabled(on);
}

void SetTitlePartActive(const engine::Ref<engine::SceneObject>& ref, bool on) {
    if (engine::SceneObject* o = ref.TryGet()) o->SetActive(on);
}

// Scale 0 hides a component without deactivating its object; scale 1 brings it back. A null
// component is skipped.
void SetScale(engine::Component* c, float s) {
    if (c) c->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

// For example, name "North", address "game.example" and port "7001" give
// "North-game.example-7001".
std::string EntryText(const ServerJsonObject& s) {
    return Format(kServerEntryFormat, {engine::Boxed(s.serverName), engine::Boxed(s.ip), engine::Boxed(s.port)});
}

// The entry from the start of a skeleton: set-up pose, no tracks, then "in" once and "idle" looped.
void PlayInThenIdle(engine::SkeletonUi* graphic) {
    if (!graphic || !graphic->IsValid()) return;
    graphic->skeleton()->SetToSetupPose();
    engine::SkeletonState* state = graphic->AnimationState();
    // Clears what was playing first, so a restart does not carry on from an earlier "idle".
    state->ClearTracks();
    try {
        // If the skeleton lacks one of these animations, the exception ends here as a warning and
        // the title goes on working without it.
        state->SetAnimation(0, "in", false);
        state->AddAnimation(0, "idle", true, 0);
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("Title: ") + e.what());
    }
}

}  // namespace

void Title::RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The skeleton graphics of the scene; the UI framework does not register them.
    if (!types.Find<engine::SkeletonUi>()) engine::RegisterAnimationTypes();
    SCREEN_TYPE(Title)
        SCREEN_METHODS(Title, DoLogin, OnWhiteList, OnDropdownServersValueChanged, ContactUs, AccountManagement);
}

void Title::BuildScene() {
    // A missing template is logged and leaves the scene without a title; nothing is thrown.
    auto asset = AssetLoader::Load<engine::Template>(kTemplate, ResourceLoadFlag::Reference);
    if (!asset) {
        FLogger::LogError(std::string("Title: the template ") + kTemplate + " is missing");
        return;
    }
    if (engine::SceneObject* made = engine::Instantiate(*asset)) made->SetName("Title");
}

// Statics outlive a single title, so a new run in the same process has to put them back to their
// starting values.
void Title::ResetStatics() {
    Instance = nullptr;
    isFirst = true;
    WhiteListEnabled = false;
}

// An account is listed only while the switch is on, the name table is loaded and the table has a
// row for it. Otherwise it is treated as an ordinary account.
bool Title::IsWhiteListed(const std::string& account) {
    if (!WhiteListEnabled || !SrcFactory::t_nameContainer) return false;
    return SrcFactory::t_nameContainer->GetBean(account) != nullptr;
}

// ---- lifecycle ----

void Title::OnCreated() {
    Instance = this;
    // The graphics stay hidden from creation until ShowAnimation, or later the sign-in, turns them
    // on one by one.
    EnableRef(Loading_CN, false);
    EnableRef(Loading_EN, false);
    EnableRef(Logo_CN, false);
    EnableRef(Logo_EN, false);
    EnableRef(m_rightSG, false);
    isPlaySkeletonEN = false;
}

void Title::OnEnabled() { StartRoutine(ShowAnimation()); }

// Waits half a second, then starts the music, the right-hand graphic and the logo. Logo_EN has to
// be present and valid: its completion is what calls OverSeaLogin, so the sign-in hangs on it.
engine::Routine Title::ShowAnimation() {
    co_await engine::Seconds{0.5f};
    AppHook<AssetsHooks>::Current().PlayMusic(kMusic, true);
    if (engine::SkeletonUi* right = m_rightSG.TryGet()) {
        right->SetEnabled(true);
        if (right->IsValid()) {
            try {
                engine::TrackEntryPtr in = right->AnimationState()->SetAnimation(0, "in", false);
                // The listener holds a Ref and asks it again when "in" completes, because the
                // graphic may be gone by then.
                engine::Ref<engine::SkeletonUi> keep(right);
                in->Complete
                    .AddListener(engine::DelegateTarget::Closure(keep),
                                 [keep](engine::TrackEntry&) {
                                     if (engine::SkeletonUi* g = keep.TryGet()) {
                                         g->AnimationState()->SetAnimation(0, "idle", true);
                                     }
                                 })
                    .Release();
            } catch (const std::exception& e) {
                FLogger::LogWarning(std::string("Title: ") + e.what());
            }
        }
    }
    EnableRef(Loading_CN, false);
    EnableRef(Loading_EN, false);
    EnableRef(Logo_CN, false);
    if (engine::SkeletonUi* logo = Logo_EN.TryGet()) {
        logo->SetEnabled(true);
        if (logo->IsValid()) {
            engine::SkeletonState* state = logo->AnimationState();
            // A track that is already playing is left to run and not restarted.
            if (!state->GetCurrent(0)) {
                try {
                    state->SetAnimation(0, "in", false);
                } catch (const std::exception& e) {
                    FLogger::LogWarning(std::string("Title: ") + e.what());
                }
            }
            logoHandled_ = false;
            // Listens on the whole animation state, not on one track entry, so it also hears the
            // end of an animation that was not started here. The later "idle" loop completes on
            // the same state, which is why OnLogoComplete needs its flag.
            logoComplete_ = state->Complete.AddListener(engine::DelegateTarget::Closure(engine::Ref<Title>(this)),
                                                        [this](engine::TrackEntry&) { OnLogoComplete(); });
        }
    }
}

void Title::OnLogoComplete() {
    // Handled once; the subscription itself goes at the next frame, outside the signal's call.
    if (logoHandled_) return;
    logoHandled_ = true;
    // The sign-in is started before the logo is touched, so trouble with its "idle" animation
    // cannot hold it up.
    OverSeaLogin();
    if (engine::SkeletonUi* logo = Logo_EN.TryGet(); logo && logo->IsValid()) {
        logo->skeleton()->SetToSetupPose();
        logo->AnimationState()->ClearTracks();
        try {
            logo->AnimationState()->SetAnimation(0, "idle", true);
        } catch (const std::exception& e) {
            FLogger::LogWarning(std::string("Title: ") + e.what());
        }
    }
}

void Title::OnFrame(float) {
    if (logoHandled_ && logoComplete_.Active()) logoComplete_ = engine::Subscription();
}

void Title::OnStarted() {
    if (engine::Text* address = WhiteListIP.TryGet()) SetScale(address, 0);
    UITool::isReset = ReconnectCase::None;
    SetTitlePartActive(LoadingObj, false);

    std::string appVersion;
    std::string resVersion;
    AppHook<UpdaterHooks>::Current().GetVersionInfo(appVersion, resVersion);
    if (engine::Text* version = textVersion.TryGet()) version->SetText(Format("Ver {0}", {engine::Boxed(appVersion)}));

    const engine::Ref<Title> self(this);
    KyrEventDispatch::RegisterEvent(GameEventType::OnConnect, DelegateEvent(self, &Title::OnLoginConnect));
    // Removing the handler before adding it keeps it registered once, even if it was there
    // already.
    KyrEventDispatch::UnregisterEvent(GameEventType::ConnectError, DelegateEvent(self, &Title::OnLoginConnectError));
    KyrEventDispatch::RegisterEvent(GameEventType::ConnectError, DelegateEvent(self, &Title::OnLoginConnectError));
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(self, &Title::OnLoginOut));
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIReturnLand, Callback<>(self, &Title::OnReturnLand));

    if (engine::TextInput* account = inputLoginAccount.TryGet()) {
        // Set without notifying, so that showing a stored value does not count as the player
        // editing it. The same holds for the toggle below.
        account->SetTextWithoutNotify(StoredPrefs::Account().Get());
    }
    if (engine::Toggle* save = toggleSavePassword.TryGet()) {
        // The stored value runs the other way round: 0 shows the toggle as on, any other number as
        // off.
        save->SetIsOnWithoutNotify(StoredPrefs::SavePassword().Get() == 0);
    }
    if (auto reconnect = LinkSystems::ReconnectSystem()) reconnect->IsDisplacement(false);

    SetTitlePartActive(QuorVanObj, true);
    SetTitlePartActive(goLogin, false);
    if (engine::SceneObject* tips = StaticTips.TryGet()) {
        // Moves the tips far out of view while their object stays active.
        tips->GetTransform()->SetLocalPosition(engine::Vector3(0, 100000000, 0));
    }
    SetTitlePartActive(ContactUsObj, true);

    FLogger::Log("请求存储权限");
    AppHook<SdkHooks>::Current().AskStorePermission();
}

void Title::OnDestroyed() {
    Network::Instance().UnregisterMessageHandler(16);
    // At shutdown the event manager may go before the title; the check avoids calling on an
    // instance that no longer exists. The callback is built from the same target and method as in
    // OnStarted, which is how the registration is found.
    if (EventManager::HasInstance()) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIReturnLand,
                                                       Callback<>(engine::Ref<Title>(this), &Title::OnReturnLand));
    }
    RemoveTimer(CheckUserTimer);
    RemoveTimer(CheckServerTimer);
    logoComplete_ = engine::Subscription();
    // Clears the pointer only if it still names this title, so a newer title that has already
    // taken over stays reachable.
    if (Instance.TryGet() == this) Instance = nullptr;
}

// ---- sign-in ----

void Title::OverSeaLogin() {
    FLogger::Log("开始海外自动登录");
    AppHook<SdkHooks>::Current().LoginOnClick();
    LoginTimerCheck();
}

// Replaces any earlier timer, so only one asks. Each tick either asks again or, once
// isLoginSuccess is set, removes the timer. LoginCancel leaves it running, which is what turns a
// failed sign-in into a retry.
void Title::LoginTimerCheck() {
    RemoveTimer(CheckUserTimer);
    CheckUserTimer = TimerManager::Instance().NewTimer(kRetrySeconds, 0, true);
    const engine::Ref<Title> self(this);
    // The closure captures a Ref and not this, so a tick that comes after the title is gone finds
    // null and returns.
    CheckUserTimer->mTickHandler = Callback<>::FromClosure(self, [self] {
        Title* title = self.TryGet();
        if (!title) return;
        if (!title->isLoginSuccess) {
            FLogger::Log("try login from LoginTimerCheck");
            AppHook<SdkHooks>::Current().LoginOnClick();
        } else {
            FLogger::Log("remove timer from LoginTimerCheck");
            RemoveTimer(title->CheckUserTimer);
        }
    });
    CheckUserTimer->Start();
    FLogger::Log("账户登录");
}

// Takes in the SDK's successful answer. The white-list decision comes first, because it settles
// whether maintenance stops the account; only after that are the account, token and device data
// stored and the list asked for.
void Title::LoginSuccess(const SDKLoginObject& loginInfo, bool isSwitch) {
    try {
        isLoginSuccess = true;
        Mark(kLandSDKSuccess);
        LoginSystem* login = GameCenter::loginSystem.get();
        const bool white = IsWhiteListed(loginInfo.UserID);
        if (white) {
            SetTitlePartActive(WhiteListBut, true);
            // The list may not have arrived yet, in which case the drop-down is filled from what
            // the login system holds now and again by RefreshServersList.
            FillServers();
            if (login) login->IsWhiteList(true);
            ShowLogin();
        } else {
            if (login) login->IsWhiteList(false);
            // An ordinary account stops here during maintenance, before its token and account are
            // stored. Listed accounts took the other branch and do not meet this check.
            if (UnderMaintenance(Network::serverStatu)) {
                Box("brul_服务器维护中");
                LoadingState::Close();
                return;
            }
            if (engine::SceneObject* button = WhiteListBut.TryGet(); button && button->ActiveSelf()) {
                button->SetActive(false);
            }
        }
        FLogger::Log("remove timer from LoginSuccess");
        RemoveTimer(CheckUserTimer);
        // Starts asking for the list if it is still missing, and otherwise drops the list timer.
        ServerTimerCheck();
        SetTitlePartActive(LoadingObj, false);
        myToken = loginInfo.token;
        myAccount = loginInfo.UserID;
        Network::Instance().Disconnect();

        // These values are read elsewhere later: BeginConnectServer passes PlatformType on to the
        // login, and ContactUs sends Account and Country to the help page.
        ClientSetting::PlatformType = loginInfo.PlatformParams;
        ClientSetting::AndroidId = loginInfo.AndroidID;
        ClientSetting::Account = myAccount;
        ClientSetting::SystemVersion = loginInfo.SystemVersion;
        ClientSetting::PhoneModel = loginInfo.PhoneModel;
        ClientSetting::Country = loginInfo.Country;
        ClientSetting::PlatformID = loginInfo.PlatformID;
        ClientSetting::AdvertisingId = loginInfo.AdvertisingId;
        ClientSetting::IMEI = loginInfo.IMEI;
        ClientSetting::MacAddr = loginInfo.MacAddr;

        if (engine::Text* hint = LoginHint.TryGet()) {
            hint->SetText(LanguageTool::GetTextByKey(isSwitch ? "brul_切换账号成功" : "brul_首页登录成功"));
        }
        if (engine::ScaleTweener* tween = LoginSuccessTween.TryGet()) {
            tween->ResetToBeginning();
            tween->SetEnabled(true);
            tween->PlayForward();
        }
        SetTitlePartActive(AccountManagementObj, true);
        // One half of the meeting point of sign-in and list; RefreshServersList has the other.
        // Whichever answer comes second finds both flags set and shows the start graphic.
        if (isLoginSuccess && isGetServer) ShowLoading();
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("loginsuccess   ") + e.what());
        LoadingState::Close();
    }
}

// Keeps at most one list timer. It repeats until RefreshServersList accepts a list and removes it,
// so an empty or unusable answer simply leads to another request.
void Title::ServerTimerCheck() {
    if (!isGetServer) {
        RemoveTimer(CheckServerTimer);
        CheckServerTimer = TimerManager::Instance().NewTimer(kRetrySeconds, 0, true);
        CheckServerTimer->mTickHandler = Callback<>::FromClosure(engine::Ref<Title>(this), [] {
            AppHook<SdkHooks>::Current().GetServerList();
        });
        CheckServerTimer->Start();
        FLogger::Log("开始检测服务器列表");
    } else {
        RemoveTimer(CheckServerTimer);
    }
}

void Title::RefreshServersList(const std::vector<ServerJsonObject>& list) {
    if (list.empty()) return;
    LoginSystem* login = GameCenter::loginSystem.get();
    if (!login) {
        FLogger::LogError("Title: no login system for the server list");
        return;
    }
    // A list whose chosen server does not resolve counts as not received: the timer asks again.
    if (!login->SetServerList(list)) return;
    // Hidden first for everyone; FillServers then shows it again for a listed account, so these
    // two lines must keep their order.
    if (engine::Dropdown* drop = dropdownServers.TryGet()) drop->Owner()->SetActive(false);
    // When the list comes before the sign-in, myAccount has not been set by it yet, and
    // LoginSuccess fills the drop-down instead.
    if (IsWhiteListed(myAccount)) FillServers();
    isGetServer = true;
    FLogger::Log("刷新服务器列表");
    EndLoadingOverlay();
    RemoveTimer(CheckServerTimer);
    if (isLoginSuccess) ShowLoading();
}

void Title::FillServers() {
    engine::Dropdown* drop = dropdownServers.TryGet();
    if (!drop) return;
    drop->ClearOptions();
    std::vector<std::string> entries;
    if (LoginSystem* login = GameCenter::loginSystem.get()) {
        for (const ServerJsonObject& server : login->ServersList()) entries.push_back(EntryText(server));
    }
    drop->AddOptions(entries);
    drop->Owner()->SetActive(true);
    // The stored choice is set after the options are in, as it is an index into them. Without
    // notification it does not run OnDropdownServersValueChanged, which would save the index and
    // move the link.
    drop->SetValueWithoutNotify(StoredPrefs::ServerIndex().Get());
    drop->RefreshShownValue();
}

// Plays the start graphic once per title: only OnCreated clears the flag. LoginCancel calls
// RestartStartGraphic directly and leaves the flag alone, so a success after a failure still gets
// its own play.
void Title::ShowLoading() {
    if (isPlaySkeletonEN) return;
    RestartStartGraphic();
    isPlaySkeletonEN = true;
}

void Title::RestartStartGraphic() {
    engine::SkeletonUi* start = Loading_EN.TryGet();
    if (!start) return;
    start->SetEnabled(true);
    PlayInThenIdle(start);
    // Makes the graphic take touches, since it is what the player taps to enter.
    start->raycastTarget = true;
}

void Title::LoginCancel() {
    isLoginSuccess = false;
    if (engine::Text* hint = LoginHint.TryGet()) hint->SetText(LanguageTool::GetTextByKey("brul_登录失败"));
    EnableRef(LoginSuccessTween, true);
    FLogger::Log("登录失败");
    LoadingState::Close();
    RestartStartGraphic();
}

// ---- the tap ----

void Title::DoLogin() { PlatformLogin(); }

// The checks run in the order in which things become available: sign-in, list, network. Each one
// that fails ends this tap, and the player has to tap again.
void Title::PlatformLogin() {
    if (!isLoginSuccess) {
        FLogger::Log("用户登录失败");
        return;
    }
    if (!isGetServer) {
        FLogger::Log("获取服务器列表失败");
        // Asks at once and does not wait for the next tick of the list timer.
        AppHook<SdkHooks>::Current().GetServerList();
        return;
    }
    if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
        Box("brul_无法连接网络");
        return;
    }
    BeginConnectServer();
}

void Title::BeginConnectServer() {
    // Names the account but not the token, which the sign-in test looks for in the console and the
    // trace.
    FLogger::Log("BeginConnectServer: account " + myAccount + ", server " + std::to_string(ClientSetting::ServerId));
    // Checked again at the tap because the server's status may have changed since the sign-in, for
    // instance through a later list or another choice. OnWhiteList also comes in here, without the
    // checks in PlatformLogin.
    if (UnderMaintenance(Network::serverStatu) && !IsWhiteListed(myAccount)) {
        Box("brul_服务器维护中");
        ShowLoading();
        return;
    }
    isLoginSuccess = true;
    LoginSystem* login = GameCenter::loginSystem.get();
    if (!login) {
        FLogger::LogError("Title: no login system to connect with");
        return;
    }
    login->DoLogin(myAccount, myToken, ClientSetting::ServerId, ClientSetting::PlatformType);
}

// ---- allow-listed accounts ----

void Title::ShowLogin() {
    // Decided by the sign-in (LoginSuccess sets the flag just before), so the box routine's call agrees.
    LoginSystem* login = GameCenter::loginSystem.get();
    if (!login || !login->IsWhiteList()) return;
    SetTitlePartActive(goLogin, true);
    SetTitlePartActive(goLoginButtons, false);
    if (engine::Text* prompt = textPrompt.TryGet()) prompt->Owner()->SetActive(false);
}

void Title::ShowWhiteListAddress(const std::string& address, std::int32_t port) {
    engine::Text* text = WhiteListIP.TryGet();
    if (!text) return;
    SetScale(text, 1);
    text->SetText(Format(kAddressFormat, {engine::Boxed(address), engine::Boxed(port)}));
}

// Only a listed account may change servers; for others the address is hidden again and the choice
// is neither stored nor applied.
void Title::OnDropdownServersValueChanged(std::int32_t index) {
    if (!IsWhiteListed(myAccount)) {
        if (engine::Text* text = WhiteListIP.TryGet()) SetScale(text, 0);
        return;
    }
    StoredPrefs::ServerIndex().Set(index, true);
    LoginSystem* login = GameCenter::loginSystem.get();
    if (!login || index < 0) return;
    // The choice moves the link and everything the login request names with it.
    if (!login->SetServerChoice(static_cast<std::size_t>(index))) return;
    // Read after SetServerChoice, which moves the link, so the text shows the newly chosen address
    // and port.
    Networker& link = Networker::Instance();
    ShowWhiteListAddress(link.IP, link.Port);
}

void Title::OnWhiteList() {
    if (!IsWhiteListed(myAccount)) return;
    BeginConnectServer();
    Networker& link = Networker::Instance();
    ShowWhiteListAddress(link.IP, link.Port);
}

// ---- buttons ----

void Title::ContactUs() {
    // Before any player data exists the help page gets player id 0.
    const std::int64_t id = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    AppHook<SdkHooks>::Current().ShowHelpShift(ClientSetting::Account, std::to_string(id), Player::Name,
                                               ClientSetting::Country);
}

void Title::AccountManagement() { AppHook<SdkHooks>::Current().ShowQuorvanAccount(); }

// ---- events ----

void Title::OnLoginConnect(engine::Boxed) {
    if (engine::Text* prompt = textPrompt.TryGet()) prompt->SetText(LanguageTool::GetTextByKey("brul_正在登录..."));
}

void Title::OnLoginConnectError(engine::Boxed) {
    // The older link never raises it; its box routine belongs to the message box.
    CallLog::Add("MessageBox.ShowServerMaintenanceReason");
}

void Title::OnLoginOut(engine::Boxed) {
    SetTitlePartActive(goLoginButtons, true);
    // Brings up the start graphic only if it has not been shown on this title yet; otherwise the
    // call does nothing.
    ShowLoading();
}

void Title::OnReturnLand() {}
