/*
 * Runs the lobby screen from creation to destruction. OnCreated publishes the static Instance,
 * installs the protocol hook and wires canvases and buttons; OnStarted registers the remaining bus
 * handlers, refreshes the tips and starts a routine that loads further screens over several frames
 * before showing the main UI and the tutorial. Each frame then pumps the network and the
 * heartbeat, while pause and focus changes drive the online and offline reports. OnDestroyed
 * unregisters the handlers, kills the timers and gives up Instance and the hook, unless a newer
 * lobby already holds them.
 */
#include "app/lobby/GameMain.h"

#include <string>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/GameSettingSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyUrl.h"
#include "app/lobby/NewWorldMap.h"
#include "app/login/CreatePlayer.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "app/profile/UIHonorForm.h"
#include "app/profile/UIPlayerNameForm.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/SdkHook.h"
#include "net/Network.h"
#include "net/Networker.h"
#include "net/ReconnectSystem.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/ScreenClicks.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIChangeScale.h"
#include "ui/widgets/effects/EffectTypes.h"

namespace {

LobbyNeighbours& Neighbours() { return AppHook<LobbyNeighbours>::Current(); }

template <class T>
void SetObjectActive(const engine::Ref<T>& ref, bool on) {
    if (T* c = ref.TryGet()) c->Owner()->SetActive(on);
}

void SetWorldCamera(const engine::Ref<engine::Canvas>& canvas, engine::Camera* camera) {
    if (engine::Canvas* c = canvas.TryGet()) c->worldCamera = camera;
}

// Every request of the lobby is traced as the hub's requests are.
template <class M>
void Send(const M& message) {
    CallLog::Add("Networker.SendMessage " + std::to_string(M::ID));
    Networker::Instance().SendMessage(message, M::ID);
}

// The lobby's protocol hook: whether a lobby lives, and what the protocol's handlers hand it.
class GameMainLobbyHook : public LobbyHook {
public:
    // Each call looks the lobby up again through Instance instead of keeping a pointer, so the
    // hook can outlive a lobby and then simply does nothing or answers false.
    bool Exists() override { return GameMain::Instance.TryGet() != nullptr; }
    void CrossDayMess() override {
        if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->CrossDayMess();
    }
    // The step is a static of GameMain, so it is stored even while no lobby exists.
    void iNewPlayerStep(std::int32_t step) override { GameMain::iNewPlayerStep = step; }
    bool isTreasuryPVPShow() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        return lobby && lobby->isTreasuryPVPShow();
    }
    void RefreshAccountStatus() override {
        if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->RefreshAccountStatus();
    }
};

std::shared_ptr<LobbyHook>& InstalledLobbyHook() {
    static std::shared_ptr<LobbyHook> hook;
    return hook;
}

// The hook the lobby replaced (the sign-in's stand-in), put back when the lobby goes.
std::shared_ptr<LobbyHook>& ReplacedLobbyHook() {
    static std::shared_ptr<LobbyHook> hook;
    return hook;
}

void InstallLobbyHook() {
    std::shared_ptr<LobbyHook> current = Hook<LobbyHook>::Get();
    // A hook installed by an earlier lobby is not remembered as the replaced one. With hook S in
    // place, lobby A saves S and installs its own; lobby B then finds A's hook, keeps S as the
    // saved one and installs its own. Uninstalling therefore brings back S and not A's hook.
    if (!current || current != InstalledLobbyHook()) ReplacedLobbyHook() = std::move(current);
    InstalledLobbyHook() = std::make_shared<GameMainLobbyHook>();
    Hook<LobbyHook>::Set(InstalledLobbyHook());
}

void UninstallLobbyHook() {
    // The earlier hook returns only while ours is still the current one; a hook that other code
    // has set since then stays. Both slots are emptied afterwards, so a second call changes
    // nothing.
    if (InstalledLobbyHook() && Hook<LobbyHook>::Get() == InstalledLobbyHook()) {
        Hook<LobbyHook>::Set(ReplacedLobbyHook());
    }
    InstalledLobbyHook().reset();
    ReplacedLobbyHook().reset();
}

// The bus handlers the lobby registers once started; the same list leaves with it.
std::vector<EventHandle> StartedHandlers(GameMain* lobby) {
    // Registration and removal each build this list anew, so a handler added here is covered by
    // both. The callbacks hold a Ref to the lobby, not a raw pointer.
    const engine::Ref<GameMain> self(lobby);
    return {
        {UIEventDefine::UINationalFlagOpen, Callback<>(self, &GameMain::OnNationalFlagOpen)},
        {UIEventDefine::UISignIn_Tip, Callback<>(self, &GameMain::CheckWelfareRedDot)},
        {UIEventDefine::UIBattleVideo, Callback<>(self, &GameMain::OnReplayDataResult)},
        {UIEventDefine::FunctionOPenTip, Callback<std::int32_t>(self, &GameMain::OnShowButtonTip)},
        {UIEventDefine::UICardPackage_Tip, Callback<>(self, &GameMain::CardPackageShopTip)},
        {UIEventDefine::ActiveTip, Callback<std::vector<std::int32_t>>(self, &GameMain::ShowTaskTip)},
        {UIEventDefine::UIRefreshBook, Callback<>(self, &GameMain::HistoryBookForm)},
    };
}

}  // namespace

LobbyView* LobbyView::Current() { return GameMain::Instance.TryGet(); }

void GameMain::RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The app may have registered the bare type already; the methods mark the full registration.
    if (const engine::TypeInfo* info = types.Find<GameMain>(); info && info->FindMethod("ShowMainUIAnima")) return;
    UIPlayerNameForm::RegisterTypes();
    UIHonorForm::RegisterTypes();
    // The function buttons' grow and the flying icon, with their template fields.
    RegisterUiEffectTypes();
    // The rename window's component, for the template the lobby opens.
    CreatePlayer::RegisterTypes();
    // ShowMainUIAnima must stay in this list: its presence is what the check at the top takes as
    // proof that the full registration has already run.
    types.Register<GameMain>(std::string(kTypeName))
        SCREEN_METHODS(GameMain, ShowMainUIAnima, KTPlayOnClick, OepnQQGroup, OpenQQVip, Test, GetStoreForKT, EnterPVE,
            EnterPvp, EnterShop)
        .Method("EnterDeckManager", &GameMain::EnterDeckManagerFromLayout)
        SCREEN_METHODS(GameMain, EnterRankList, ShowSocialUI, EnterTask, EnterAchievement, EnterReplay, EnterTourments,
            OpenUnion, ShowBless, OpenUIBoonForm, ShowHistoryBook, CloseRewardPanel, OnUnlockFunction,
            ConfirmCountryChange, HideNationalFlag)
        SCREEN_ROUTINES(GameMain, FlyEffect);
    // The app registers the bare type first, so the lobby lists its block itself: its own fields, then the
    // ones its view keeps.
    auto fields = engine::TemplateTypes::Of<GameMain>();
    TemplateFieldList(fields);
    TEMPLATE_FIELDS(fields, GameMain, GameMainCanvasObj, GameMainCanvas, canvasBonus, m_mainGroup, DeckTipScale,
                    BlessBtn, PveBtnTran, isLoadFinish);
}

void GameMain::ResetStatics() {
    // Statics outlive a single lobby, so they are put back by hand here, together with the
    // protocol hook.
    Instance = nullptr;
    iNewPlayerStep = 0;
    InTutorial = false;
    UninstallLobbyHook();
}

// Counting starts at construction, so the first heartbeat is sent only after a full interval has
// passed.
GameMain::GameMain() : HeartbeatTime(DateTime::Now()) {}

GameMain::~GameMain() = default;

// Asks the PVE hook for the host object on each call and does not read the m_UIWorldMapScene
// member that LoadWarMap fills.
engine::SceneObject* GameMain::M_UIWorldMapScene() const { return AppHook<PveHooks>::Current().WorldMapHostObject(); }

// ---- creation ----

void GameMain::OnCreated() {
    // Set before the hook goes in, because the hook's methods find the lobby through Instance. A
    // later lobby simply overwrites it.
    Instance = this;
    CallLog::Add("GameMain.Instance");

    // The protocol reaches the live lobby through its hook; a later lobby replaces an earlier one's.
    InstallLobbyHook();

    // Without a UIManager the camera is null, and the three canvases are then given a null world
    // camera.
    engine::Camera* uiCamera = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr;
    SetWorldCamera(GameMainCanvas, uiCamera);
    SetWorldCamera(canvasBonus, uiCamera);
    SetWorldCamera(BroadCanvas, uiCamera);
    CallLog::Add("GameMain.worldCamera");

    if (GameCenter::reconnectSystem) GameCenter::reconnectSystem->ResetStatus();
    CallLog::Add("ReconnectSystem.ResetStatus");

    if (auto sdk = Hook<SdkHook>::Get()) sdk->LogMark(kEnterGameSuccess, "");

    const engine::Ref<GameMain> self(this);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Tips,
                                                 Callback<bool>(self, &GameMain::ShowAndHideMailTip));
    CallLog::Add("GameMain.Register UIEmail_Tips");

    // The marquee bar, the announcement board and the mail button belong to the social layer.
    engine::SceneObject* broadCanvas = BroadCanvas.TryGet() != nullptr ? BroadCanvas->Owner() : nullptr;
    engine::SceneObject* mailTip = EmailTipScale.TryGet();
    // The template refers to the tip and not to the mail button itself, so the button is taken to
    // be the tip's parent; with no tip or no parent, null is passed on.
    engine::Transform* mailButton = mailTip != nullptr ? mailTip->GetTransform()->Parent() : nullptr;
    AppHook<SocialHooks>::Current().AttachBroadcast(broadCanvas, mailButton != nullptr ? mailButton->Owner() : nullptr);

    CallOnClick(addDiamond, self, &GameMain::OnClickAddDiamondBtn);

    Network::Instance();
    Network::isLogin = true;

    // Must come before the click handlers of the community, account and QQ buttons are attached,
    // since it looks those buttons up by path.
    FindPlatformButtons();

    CallOnClick(HalvexBtn, self, &GameMain::OnHalvexClick);
    CallOnClick(BindAccountBtn, self, &GameMain::BindAccount);

    // The advert button is optional: only a template that has it shows adverts.
    engine::SceneObject* canvasObj = GameMainCanvasObj.TryGet();
    engine::Transform* adPath = canvasObj ? canvasObj->GetTransform()->Find("MainGroup/FB/PlayAdBtn") : nullptr;
    if (adPath) {
        if (engine::SceneObject* holder = PlayAdsObj.TryGet()) {
            // Scaling to zero makes the holder invisible while its object stays active.
            holder->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
        }
        PlayAdBtn = adPath->Owner()->GetComponent<engine::Button>();
        CallOnClick(PlayAdBtn, self, &GameMain::OnPlayAdBtnClick);
        AppHook<SdkHooks>::Current().CheckAdsStatus();
        EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseAds, Callback<>(self, &GameMain::CloseAds));
        adsHandlerRegistered_ = true;
        CallLog::Add("GameMain.Register CloseAds");
    }

    Neighbours().GetAccountBindStaus();

    CallOnClick(QQGroupBtn, self, &GameMain::OepnQQGroup);
    CallOnClick(QQVIPBtn, self, &GameMain::OpenQQVip);

    Send(ReqLoadMainFinishMessage());

    if (GameCenter::setSystem) GameCenter::setSystem->Init();
    CallLog::Add("GameSettingSystem.Init");

    ShowInitialButtons();
    ShowHalvexTips();

    if (engine::SceneObject* flag = nationalFlagObj.TryGet()) {
        UIManagement* back = UIManagementOf(flag);
        back->SetOpenAction(Callback<>(self, &GameMain::HideNationalFlag));
    }
    if (engine::SceneObject* bonus = goBonus.TryGet()) {
        UIManagement* back = UIManagementOf(bonus);
        back->SetOpenAction(Callback<>(self, &GameMain::CloseRewardPanel));
    }

    LoadBackground();

    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBlessTip,
                                                 Callback<>(self, &GameMain::ShowBlessButton));
    CallLog::Add("GameMain.Register UIBlessTip");
}

void GameMain::FindPlatformButtons() {
    engine::SceneObject* root = GameMainCanvasObj.TryGet();
    if (!root) return;
    auto find = [root](const char* path, engine::Ref<engine::Button>& into) {
        // The reference changes only when the path exists, so a button already set by the template
        // is kept if the lookup finds nothing.
        if (engine::Button* b = uiparts::ChildComponent<engine::Button>(root, path)) into = b;
    };
    find("MainGroup/QQ/QQGroup", QQGroupBtn);
    find("MainGroup/QQ/QQVip", QQVIPBtn);
    find("MainGroup/FB/BindAccount", BindAccountBtn);
    find("MainGroup/Halvex/HalvexBtn", HalvexBtn);
}

void GameMain::OnHalvexClick() {
    // The link comes from settings: only an absolute web address goes to the browser, as one argument.
    const std::string& url = Neighbours().halvexUrl;
    if (IsOpenableWebUrl(url)) {
        Neighbours().OpenURL(url);
    } else {
        FLogger::LogWarning("GameMain: the community link is not an http or https address; not opened");
    }
    // The tip counts as seen whether or not the link was opened. The mark is kept per account,
    // with an empty account name when no player data is loaded.
    StoredPrefs::ShowHalvexTip(Player::PlayerData ? Player::PlayerData->PlayerAccount : std::string()).Set(1);
    uiparts::Show(halvexTipObj, false);
}

void GameMain::ShowInitialButtons() {
    UnlockMap.Clear();
    for (std::int32_t key = 0; key < kButtonCount; ++key) {
        // Only keys 5, 6 and 7 start open. The map still gets an entry for every key below
        // kButtonCount, even when BtnList is shorter, and ShowUnlockedFunctions runs later, from
        // OnStarted.
        const bool open = key == 5 || key == 6 || key == 7;
        UnlockMap.Add(key, open);
        if (!open) continue;
        if (key < static_cast<std::int32_t>(BtnList.size())) {
            if (UIChangeScale* button = BtnList[static_cast<std::size_t>(key)].TryGet()) {
                // The scale component is disabled before its object is activated, so it is not
                // running when these buttons first appear.
                button->SetEnabled(false);
                button->Owner()->SetActive(true);
            }
        }
    }
    CallLog::Add("GameMain.UnlockMap");
}

void GameMain::LoadBackground() {
    // The load may finish after the lobby is gone, so the callback captures a Ref and checks it
    // first. The image is enabled only once it has a sprite; after a failed load it is left as it
    // was.
    const engine::Ref<GameMain> self(this);
    AssetLoader::LoadAsync<engine::Sprite>(
        kBackgroundSprite,
        [self](bool ok, std::shared_ptr<engine::Sprite> sprite) {
            GameMain* lobby = self.TryGet();
            if (!ok || !sprite || !lobby) return;
            if (engine::Image* bg = lobby->Bg.TryGet()) {
                bg->SetSprite(sprite);
                bg->SetEnabled(true);
            }
        },
        ResourceLoadFlag::Reference);
}

// ---- start ----

void GameMain::OnStarted() {
    templateSignForm = CustomResources::GetTemplateByName(kSignTemplate);
    RegisterStartedHandlers();

    Neighbours().PlayMusic(kMusic);
    // The main UI stays hidden until LoadSceneRoutine shows it, four frame waits into its work.
    ShowMainUIAnima(false);
    StartRoutine(LoadSceneRoutine());
    LoadWarMap();
    Player::RecalcPlayerBuffs();
    CallLog::Add("Player.RecalcPlayerBuffs");
    InitFlagTable();
    CardPackageShopTip();
    ReqGiftsMess();

    if (TimerManager::HasInstance()) {
        bookTimer = TimerManager::Instance().NewTimer(2.0f, 0, true);
        // The tick makes the history book button clickable again; the handler goes through a Ref
        // to the lobby.
        bookTimer->mTickHandler = Callback<>(engine::Ref<GameMain>(this), &GameMain::OnBookTimerTick);
        // Left stopped: nothing in the client runs the 180 s welfare check.
        welfareTimer = TimerManager::Instance().NewTimer(180.0f, 0, true);
        welfareTimer->mTickHandler = Callback<>(engine::Ref<GameMain>(this), &GameMain::CheckWelfareRedDot);
    }

    Player::RefreshPlayerCards();
    AppHook<CardHooks>::Current().RefreshCardCount();
    CallLog::Add("Player.RefreshPlayerCards");

    LobbyNeighbours& n = Neighbours();
    // From here on the current state of each tip is read once. The bus handlers registered above
    // only report later changes, so without this pass a tip that was already due would stay unseen
    // until its next event.
    ShowAndHideMailTip(n.UpdateMailTips());
    ShowGuildTip(n.GetDicGuildPointBool());
    CheckWelfareRedDot();
    RefreshBookTip();
    RefreshReplayTip();
    RefreshAccountStatus();
    GiftTip();
    TestingBlessTip();
    ShowUnlockedFunctions();
    CheckQQFunc();
    ShowAndHideTaskTip(n.HasAvailableTask());
    n.ShowAchievementTip();
    ShowBlessButton();
    n.ReqGuildHonorRewards();
    if (engine::Text* tips = GuildLockTips.TryGet()) tips->SetText("");
}

void GameMain::RegisterStartedHandlers() {
    ListenEvents(true, StartedHandlers(this));
    CallLog::Add("GameMain.Register started handlers");
}

void GameMain::UnregisterHandlers() {
    // Checked first so that tearing down the lobby does not ask for an event manager that no
    // longer exists.
    if (!EventManager::HasInstance()) return;
    const engine::Ref<GameMain> self(this);
    EventManager& bus = EventManager::Instance();
    // These three undo the registrations made in OnCreated, while the list below undoes those made
    // in OnStarted. Event key, method and argument type must match the registration, so a change
    // on one side has to be made on the other.
    bus.UnRegisterEventHandle(UIEventDefine::UIEmail_Tips, Callback<bool>(self, &GameMain::ShowAndHideMailTip));
    bus.UnRegisterEventHandle(UIEventDefine::CloseAds, Callback<>(self, &GameMain::CloseAds));
    bus.UnRegisterEventHandle(UIEventDefine::UIBlessTip, Callback<>(self, &GameMain::ShowBlessButton));
    ListenEvents(false, StartedHandlers(this));
    // The settings and rename windows register their close handler under the same key; both are ours.
    bus.UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>(self, &GameMain::CloseSetPanelByKey));
    bus.UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>(self, &GameMain::CloseRenameByKey));
}

engine::Routine GameMain::LoadSceneRoutine() {
    // The loads are spread out with frame waits between them so that they do not all fall into one
    // frame.
    LoadCardManagerUI();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    LoadSocialTemplate();
    co_await engine::NextFrame{};
    LoadSearchGuildForm();
    co_await engine::NextFrame{};
    GameMainSystem* system = GameCenter::gameMainSystem.get();
    // This test has to come before initGuide, which clears IsGetPlayerGuide. The line is logged
    // only when no tutorial is running yet.
    if (system && system->IsGetPlayerGuide) {
        TutorialHooks& guide = AppHook<TutorialHooks>::Current();
        if (!guide.HasTutorialForm() || !guide.isGuide()) FLogger::Log("收到新手引导消息");
    }
    // The UI is shown first because initGuide takes screen positions from its buttons.
    ShowMainUIAnima(true);
    initGuide();
    Neighbours().InitLabourUnion();
    co_await engine::NextFrame{};
}

void GameMain::LoadWarMap() {
    // One world map host is enough: a repeated call returns while the earlier one lives. Without a
    // UIManager nothing is loaded, and a later call can try again.
    if (m_UIWorldMapScene.TryGet()) return;
    if (!UIManager::HasInstance()) return;
    PveHooks& pve = AppHook<PveHooks>::Current();
    m_UIWorldMapScene = engine::Ref<engine::SceneObject>(pve.LoadWorldMapHost(kWorldMapSceneTemplate));
    if (engine::SceneObject* scene = m_UIWorldMapScene.TryGet()) pve.IsShowCloseBtn(scene, false);
}

void GameMain::initGuide() {
    GameMainSystem* system = GameCenter::gameMainSystem.get();
    if (!system || !system->IsGetPlayerGuide) return;
    const PlayerDataInfo* data = Player::PlayerData.get();
    // Missing player data or a PackageNumber of 5 or more ends here with the flag still set, so a
    // later call would test again. With 4 the guide goes ahead.
    if (!data || data->PackageNumber > 4) return;
    FLogger::Log("PackageNumber " + std::to_string(data->PackageNumber) + " GuideId " + std::to_string(data->GuideId));
    // Cleared before the form is created, so the guide setup runs once per received flag even if
    // no tutorial starts below.
    system->IsGetPlayerGuide = false;

    TutorialHooks& guide = AppHook<TutorialHooks>::Current();
    // A player at GuideId 61 still gets the form created; at 62 it is not, and the method goes on
    // only if a form already exists and its tutorial is running.
    if (!guide.HasTutorialForm() && data->GuideId <= 61) Neighbours().CreateGuideManager();
    if (!guide.HasTutorialForm() || !guide.isGuide()) return;

    engine::Canvas* canvas = GameMainCanvas.TryGet();
    engine::Camera* camera = canvas ? canvas->worldCamera.TryGet() : nullptr;
    LobbyNeighbours& n = Neighbours();
    // The three target positions are computed with the lobby canvas's camera. A missing button is
    // registered at the origin, so each kind always gets an entry.
    n.AddPosPoint(20, UITool::CalcPos(engine::Vector3(0, 0, 0), camera));
    engine::Button* pvp = PvpBtn.TryGet();
    n.AddPosPoint(16, UITool::CalcPos(pvp ? pvp->GetTransform()->Position() : engine::Vector3(0, 0, 0), camera));
    // The camera object is switched off and on between the two, as the pointer positions expect.
    if (camera) {
        camera->Owner()->SetActive(false);
        camera->Owner()->SetActive(true);
    }
    engine::SceneObject* pve = PveBtnTran.TryGet();
    n.AddPosPoint(21, UITool::CalcPos(pve ? pve->GetTransform()->Position() : engine::Vector3(0, 0, 0), camera));
    // Comes last, so that the pointer targets are registered before the tutorial moves to the
    // scene of its current step.
    if (guide.IsLoadFinsh()) guide.GoGuideFace();
}

void GameMain::GetStoreForKT() { Neighbours().GetStorePermission(); }

void GameMain::ReqGiftsMess() { Send(ReqGiftsMessage()); }

void GameMain::OnBookTimerTick() {
    if (engine::Button* book = bookBtn.TryGet()) book->SetInteractable(true);
}

// ---- each frame and the online state ----

void GameMain::OnFrame(float) {
    // Called on every frame, which makes the lobby the driver of the network's Update while it is
    // alive.
    Network::Instance().Update();
    SendHeartbeat();
}

void GameMain::SendHeartbeat() {
    const DateTime now = DateTime::Now();
    const double elapsed =
        static_cast<double>(now.Ticks() - HeartbeatTime.Ticks()) / static_cast<double>(TimeSpan::TicksPerSecond);
    // The comparison is strict: at exactly kHeartbeatSeconds nothing is sent yet, and the next
    // frame beyond it sends.
    if (elapsed <= kHeartbeatSeconds) return;
    LobbyOlderLink* link = Neighbours().GSLink();
    // HeartbeatTime moves on only after a send. With no link the interval stays overdue, so each
    // following frame tries again and the heartbeat goes out as soon as a link exists.
    if (!link) return;
    link->SendMsg(C2S_HeartbeatReply, 1);
    HeartbeatTime = now;
}

void GameMain::ShowMainUIAnima(bool isShow) {
    uiparts::Show(m_mainUIAnima, isShow);
    if (!isShow) return;
    // Wealth figures are refreshed on showing only, so changes made while the UI was hidden appear
    // when it returns.
    if (UIPlayerNameForm* name = playerNameForm.TryGet()) name->RefreshWealthInfo();
}

void GameMain::OnAppPause(bool paused) {
    // The mark is set only when the pause state really changes and remains until a report is sent.
    // A change of focus alone never sets it, so losing focus without a pause reports nothing.
    if (paused != isPause) statuChange = true;
    isPause = paused;
    CheckPlayerOnlineState();
}

void GameMain::OnAppFocus(bool focused) {
    isFocus = focused;
    CheckPlayerOnlineState();
}

// Sent straight away, without the pause and focus checks that CheckPlayerOnlineState applies.
void GameMain::OnAppQuit() { Send(ReqStopOnlineMessage()); }

void GameMain::CheckPlayerOnlineState() {
    // Sends at most one report per marked change, whichever order the two callbacks arrive in.
    // Pausing with focus still held only leaves the mark; losing focus then sends the stop message
    // and clears it. On return, unpausing without focus sets the mark again and waits, and
    // regaining focus sends the start message.
    if (!statuChange) return;
    if (isFocus) {
        if (isPause) return;
        // Without a reconnect system the network counts as working. If the test fails, the mark
        // stays set and the start message is tried again at the next pause or focus callback.
        const bool networkOk = !GameCenter::reconnectSystem || GameCenter::reconnectSystem->NetWorkerTesting();
        if (!networkOk) return;
        statuChange = false;
        Send(ReqStartOnlineMessage());
        FLogger::Log("C2S_玩家登陆进入游戏");
    } else if (isPause) {
        statuChange = false;
        Send(ReqStopOnlineMessage());
        FLogger::Log("C2S_玩家关闭游戏");
    }
}

// ---- destroy ----

void GameMain::OnDestroyed() {
    UIPlayerHeadIconForm::ClearHeadObject();
    UnregisterHandlers();
    if (bookTimer) {
        // The timer came from the TimerManager, so it is marked dead before our pointer is
        // dropped; letting go of the pointer alone would not tell the timer to stop.
        bookTimer->SetDead();
        bookTimer.reset();
    }
    if (welfareTimer) {
        welfareTimer->SetDead();
        welfareTimer.reset();
    }
    // When lobby B was created before lobby A is destroyed, Instance already points to the living
    // B, so A leaves both Instance and the hook alone. They are cleared only if Instance is this
    // lobby or no longer refers to a living one.
    if (Instance.TryGet() == this || !Instance.Alive()) {
        Instance = nullptr;
        UninstallLobbyHook();
    }
}
