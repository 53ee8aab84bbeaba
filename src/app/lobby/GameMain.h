#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Boxed.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/DateTime.h"
#include "app/lobby/LobbyView.h"
#include "hashmap/Map.h"

class Timer;
class NewWorldMap;
class UIChangeScale;
class UIPlayerNameForm;
struct guoqitem;

// Screens of the later layers that the lobby keeps (opened by the openers below). Their owners define
// them; the lobby only holds handles.
class UIBase;
class UISocialForm;
class UISearchPlayerForm;
class UIFriendChatForm;
class UIExpressionForm;
class UIBlessForm;
class UISignControlForm;
class UIEnAccountRewardForm;
class UIBoonForm;
class ClientChatInfo;

// The lobby: the screen between battles, on "Templates/UI/UIGameMain". Exactly one lives at a time and
// the rest of the client reaches it through `Instance`. It holds the lobby canvases and scene objects and
// the forms it has made, opens the feature screens, leaves for battles and comes back, and keeps the
// older link alive. Main thread only.
//
// Its event handlers are bound to the component, so a destroyed lobby's handler does nothing even if it
// were left on the bus; all of them are unregistered when it is destroyed.
class GameMain : public engine::Script, public LobbyView {
public:
    static constexpr std::string_view kFormName = "GameMain";
    static constexpr std::string_view kTypeName = "GameMain";
    static constexpr const char* kTemplate = "Templates/UI/UIGameMain";
    static constexpr const char* kBackgroundSprite = "Sprites/UI/MainUI/Main_bg";
    static constexpr const char* kSignTemplate = "UI/SignCanvas";
    static constexpr const char* kWorldMapSceneTemplate = "Templates/MapCanvas";
    static constexpr const char* kGuideTemplate = "UI/Guide/UIGuideManagerForm";
    // More than this many seconds between two keep-alives.
    static constexpr double kHeartbeatSeconds = 30.0;
    // Statistics mark of a successful entry into the game.
    static constexpr std::int32_t kEnterGameSuccess = 440;
    // Older-link message types.
    static constexpr std::int32_t C2S_HeartbeatReply = 10011;
    static constexpr std::int32_t C2S_RejoinBattleAfterDisconnect = 10057;
    // Button ids 0 to 11; those shown from the start.
    static constexpr std::int32_t kButtonCount = 12;

    // ---- statics ----
    // The live lobby, or none; set first thing when the component is created.
    static inline engine::Ref<GameMain> Instance;
    // Written by the player record's handler; the lobby never reads it.
    static inline std::int32_t iNewPlayerStep = 0;

    // Registers the component, its template fields and the methods its controls bind to. Idempotent.
    static void RegisterTypes();
    // Instance and the other statics of the lobby back to their start values.
    static void ResetStatics();

    // ---- fields the template provides ----
    SCREEN_FIELDS(GameMain,
        (engine::Ref<engine::Canvas>, BroadCanvas)
        (engine::Ref<engine::SceneObject>, m_mainUIAnima)
        (engine::Ref<engine::Image>, Bg)
        (engine::Ref<engine::Button>, addDiamond)
        (engine::Ref<UIPlayerNameForm>, playerNameForm)
        // Red dots of the lobby buttons.
        (engine::Ref<engine::SceneObject>, taskTipScale)
        (engine::Ref<engine::SceneObject>, AchievementTipScale)
        (engine::Ref<engine::SceneObject>, BoonTipScale)
        (engine::Ref<engine::SceneObject>, SocialTipScale)
        (engine::Ref<engine::SceneObject>, EmailTipScale)
        (engine::Ref<engine::SceneObject>, ShopTipScale)
        (engine::Ref<engine::SceneObject>, BlessTipScale)
        (engine::Ref<engine::SceneObject>, bookTipScale)
        (engine::Ref<engine::SceneObject>, cardPackageTipScale)
        (engine::Ref<engine::SceneObject>, GuildTipScale)
        // The function buttons by button id 0 to 11.
        (std::vector<engine::Ref<UIChangeScale>>, BtnList)
        // "New" markers: 0 rank list, 1 honour, 2 replays, 3 social, 4 history book.
        (std::vector<engine::Ref<engine::SceneObject>>, BtnTipList)
        (engine::Ref<engine::SceneObject>, flyButton)
        (engine::Ref<engine::SceneObject>, GuildLock)
        (engine::Ref<engine::Text>, GuildLockTips)
        (engine::Ref<engine::Button>, QQVIPBtn)
        (engine::Ref<engine::Button>, QQGroupBtn)
        (engine::Ref<engine::Button>, BindAccountBtn)
        (engine::Ref<engine::Button>, HalvexBtn)
        (engine::Ref<engine::SceneObject>, halvexTipObj)
        (engine::Ref<engine::SceneObject>, PlayAdsObj)
        (engine::Ref<engine::Button>, PlayAdBtn)
        (engine::Ref<engine::Button>, PvpBtn)
        (engine::Ref<engine::Button>, bookBtn)
        // The reward panel.
        (engine::Ref<engine::SceneObject>, goBonus)
        (engine::Ref<engine::Text>, textBonusCount)
        (engine::Ref<engine::Image>, imageBonusItem)
        // The battle view, instantiated on each battle entry.
        (std::shared_ptr<engine::Template>, BattleScene)
        // National flag display and chooser.
        (engine::Ref<engine::SceneObject>, nationalFlagObj)
        (engine::Ref<engine::UiRect>, FlagArea)
        (engine::Ref<engine::SceneObject>, FlagItem)
        (engine::Ref<engine::Image>, PlayerFlag)
        (engine::Ref<engine::Image>, PlayerSlantedFlag)
        // The deck selection list's template.
        (std::shared_ptr<engine::Template>, templateDeckSelect))

    // ---- fields the lobby fills ----
    // Button id 0 to 11 to unlocked; the cursor marks the unlock being presented.
    Map<std::int32_t, bool> UnlockMap;
    std::shared_ptr<engine::Template> templateSignForm;
    std::shared_ptr<Timer> bookTimer;
    // Started by nothing; kept for the welfare red dot's 180 s check.
    std::shared_ptr<Timer> welfareTimer;
    // Local time of the last keep-alive.
    DateTime HeartbeatTime;
    bool isPause = false;
    bool isFocus = true;
    bool statuChange = false;
    std::int32_t SignOpenTime = 0;
    std::int32_t PointsChange = 0;
    RewardCallback BonusCallback;
    BattleOverCallback battleOverCallback;
    // The live battle view, none between battles.
    engine::Ref<engine::SceneObject> PreLoadBattle;
    std::vector<engine::Ref<guoqitem>> SelectableFlags;
    std::int32_t PendingCountry = 0;
    // The object of the campaign map host the lobby opened (the PvE layer's UIWorldMapScene form).
    engine::Ref<engine::SceneObject> m_UIWorldMapScene;

    GameMain();
    ~GameMain() override;

    engine::SceneObject* LobbyObject() const override { return Owner(); }
    // The scene object of the static UIWorldMapScene instance (not of m_UIWorldMapScene).
    engine::SceneObject* M_UIWorldMapScene() const override;

    // ---- the lobby itself ----
    void ShowMainUIAnima(bool isShow) override;
    void LoadWarMap();
    void initGuide() override;
    void GetStoreForKT();
    void KTPlayOnClick() {}
    void OepnQQGroup() {}
    void OpenQQVip() {}
    void Test() {}
    // Tells the server when the app goes to the background and comes back.
    void CheckPlayerOnlineState();
    // The keep-alive of the older link; run each frame.
    void SendHeartbeat();

    // ---- battle entry and return ----
    void EnterBattle() override;
    void ExitBattle();
    void EnterBattlefield();
    void AddOverBattleOver(BattleOverCallback callback) override;
    void OnReplayDataResult();
    void OnBattleReconnectHandshakeDone(const engine::Boxed& ignored);

    // ---- function unlocks ----
    // Presents the first locked button whose conditions are now met: its unlock box, then (on OK) the
    // icon's flight, the button's grow and its "new" marker; the next unlock follows the grow.
    void OnUnlockFunction() override;
    void OnUnlockFlyEffect();
    void OnUnlockGuildButton();
    // A routine registered by name (started and stopped as "FlyEffect").
    engine::Routine FlyEffect();
    void OnShowFunctionButton(std::int32_t index);
    void OnShowButtonTip(std::int32_t index);
    // The buttons the server reported unlocked, shown when the lobby starts.
    void ShowUnlockedFunctions();
    // What a t_buttonLock row's several conditions decide.
    enum class UnlockGroups { Locked, Unlocked, SkipEntry };
    static UnlockGroups EvaluateUnlockGroups(const std::vector<std::int32_t>& conditions);

    // ---- red dots and notices ----
    void ShowAndHideMailTip(bool isShow) override;
    void ShowGuildTip(bool isShow) override;
    void CheckWelfareRedDot() override;
    bool IsShowWeekSign();
    void ShowBoonTip(bool isShow);
    void RefreshBookTip();
    void ShowBookTip(bool isShow);
    void RefreshReplayTip();
    void ShowReplayTip(bool isShow) override;
    void GiftTip();
    void ShowShopTip(bool isShow) override;
    void CardPackageShopTip() override;
    void TestingBlessTip() override;
    void ShowBlessButton() override;
    void ShowAndHideTaskTip(bool isShow) override;
    void ShowTaskTip(std::vector<std::int32_t> list);
    void ShowAndHideAchievementTip(bool isShow) override;
    void showSocilaRedPoint(bool isShow) override;
    void RefreshAccountStatus() override;
    void CheckQQFunc() override;
    void ShowHalvexTips();
    void OpenAds() override;
    void CloseAds();
    // Sends ReqGiftsMessage.
    void ReqGiftsMess() override;
    void CrossDayMess() { ReqGiftsMess(); }

    // ---- national flag ----
    void InitFlagTable();
    std::shared_ptr<engine::Sprite> GetSlantedFlag(std::int32_t index);
    void SwitchFlag(guoqitem* item);
    void OnNationalFlagOpen();
    void HideNationalFlag();
    void ConfirmCountryChange();

    // Openers and social popups
    // (declared and implemented with the navigation and social forms; the form fields they keep are here)
    engine::Ref<engine::SceneObject> m_UIPVPForm;
    engine::Ref<engine::SceneObject> m_PVPWorldForm;
    engine::Ref<engine::SceneObject> m_PVPWeek;
    engine::Ref<engine::SceneObject> m_PVPChampionForm;
    engine::Ref<engine::SceneObject> m_PVPResultForm;
    engine::Ref<engine::SceneObject> m_UICardManager;
    engine::Ref<engine::SceneObject> m_UICardDetail;
    engine::Ref<engine::SceneObject> m_MessagePieceResult;
    engine::Ref<engine::SceneObject> m_UIHistoryBookForm;
    engine::Ref<engine::SceneObject> m_setPanel;
    engine::Ref<engine::SceneObject> m_renameUI;
    engine::Ref<UISocialForm> m_socialForm;
    engine::Ref<UISearchPlayerForm> m_searchFriendUI;
    engine::Ref<UIFriendChatForm> m_friendChatForm;
    engine::Ref<UIExpressionForm> m_expressionFrom;
    engine::Ref<UIBlessForm> blessForm;
    engine::Ref<UISignControlForm> SignControl;
    engine::Ref<UIEnAccountRewardForm> EnAccountRewardForm;

    void EnterPVE() override;
    void ShowWorldMapUI(bool isShow) override;
    void EnterDeckManager(engine::SceneObject* parentNode) override;
    void ShowCardManagerUI(engine::SceneObject* parentNode) override;
    void LoadCardManagerUI();
    void EnterShop() override;
    void EnterShopObj(engine::SceneObject* parentNode) override;
    void EnterDiamondShop() override;
    void EnterDiamondShopObj(engine::SceneObject* parentNode, std::int32_t type, std::int32_t EnterType) override;
    void OnClickAddDiamondBtn() override;
    void EnterRankList(std::int32_t index) override;
    void EnterTask();
    void EnterHonorForm(std::int64_t playerID) override;
    void ShowRongYu(bool isShow) override;
    void EnterAchievement() override;
    void EnterReplay() override;
    void EnterTourments() override;
    void EnterPvp() override;
    void ShowPVP(bool isShow) override;
    bool isPVPShow();
    void ShowPVPWorldForm(bool isShow) override;
    void LoadPVPWorldForm();
    bool isPVPWorldShow() override;
    void ShowPVPWeekForm(bool isShow) override;
    void LoadPVPWeekForm();
    void ShowTreasuryPVPForm(bool isShow) override;
    void LoadTreasuryPVPForm();
    void OpenPVPForm();
    bool isTreasuryPVPShow() override;
    void ShowPVPChampion() override;
    void ShowPVPResult(std::int32_t value) override;
    void OpenUnion();
    void LoadSearchGuildForm();
    void ShowBless() override;
    void OpenUIBoonForm();
    void OpenUICardForm(std::int32_t index) override;
    void ShowHistoryBook();
    void ReqHistoryBook();
    void HistoryBookForm();
    void ShowSetUI(bool isShow);
    void ShowRenameUI(bool isShow);
    // The CloseCurrentForm handlers of ShowSetUI and ShowRenameUI (hide the window, anim on). Bound to the
    // component with Callback<>(Ref<GameMain>(this), &GameMain::...), so the destroyed lobby removes them.
    void CloseSetPanelByKey();
    void CloseRenameByKey();
    void BindAccount();
    void BindAccountCallback() override;
    void OnPlayAdBtnClick();
    void PlayAd();

    void LoadSocialTemplate();
    void ShowSocialUI(bool ignored) override;
    void HideocialUI() override;
    bool isSocilaVisible() override;
    void ShowSearchFriend() override;
    void ShowExpression(bool isShow, std::int64_t playerID) override;
    void ShowFriendChat(bool isShow, std::int64_t playerID) override;
    void AddFriendChat(std::shared_ptr<ClientChatInfo> data, bool isNew) override;
    std::int64_t GetChatFriendID() override;
    void ShowCardDetail(std::int32_t Card, engine::Vector3 cardPos) override;
    void ShowDeckList(engine::SceneObject* content, Callback<> selectDeckCall) override;
    void ShowMessagePieceResult(std::int32_t pieceID, const std::string& message);
    void OpenRewardPanel(std::int32_t type, std::int32_t count, RewardCallback callback, std::int32_t n,
                         const std::string& titleText = "", const std::string& msgText = "") override;
    void CloseRewardPanel();
    void ShowSignAward() override;
    void OnSignInRefresh();
    // End of openers and social popups

    // ---- engine hooks ----
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float) override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    // The loading routine's steps, one frame apart; public so the start sequence can be stepped in tests.
    engine::Routine LoadSceneRoutine();

private:
    void RegisterStartedHandlers();
    void UnregisterHandlers();
    void FindPlatformButtons();
    void OnHalvexClick();
    void ShowInitialButtons();
    void LoadBackground();
    void ReopenPreBattlePage();
    void OnBookTimerTick();
    // The guild button's unlocked look, in place.
    void ShowGuildUnlocked();
    void PresentUnlock(std::int32_t num, const std::string& icon, const std::string& reward, bool guild);
    void StyleFlag(guoqitem& item, bool picked);
    // EnterDeckManager as a layout's click binding reaches it: the object to return to comes as a reference.
    void EnterDeckManagerFromLayout(engine::Ref<engine::SceneObject> parentNode);

    bool adsHandlerRegistered_ = false;
};
