#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class NewWorldMap;
class UIBase;
class UIBoonForm;
class ClientChatInfo;

// Runs once after the next completed return from a battle.
using BattleOverCallback = Callback<>;
// Takes the reward panel's value when the panel closes.
using RewardCallback = Callback<std::int32_t>;

// What the feature libraries read and ask of the lobby: its canvases and the few objects they touch, its
// openers and its red dots. The lobby (GameMain) is the only implementation; the libraries after the app
// include this header rather than the lobby's own, so a change inside the lobby does not reach them.
// Main thread only.
class LobbyView {
public:
    // Read by the replay list and the battle's flag displays.
    static constexpr const char* kFlagFolder = "guoqi/";
    // The lobby music, shared with the title screen.
    static constexpr const char* kMusic = "Title";

    // Set while the tutorial drives a campaign challenge; every challenge answer clears it.
    static inline bool InTutorial = false;

    // The live lobby, or none (GameMain.Instance seen through the view).
    static LobbyView* Current();

    // ---- fields the template provides ----
    engine::Ref<engine::SceneObject> GameMainCanvasObj;
    engine::Ref<engine::Canvas> GameMainCanvas;
    engine::Ref<engine::Canvas> canvasBonus;
    engine::Ref<engine::SceneObject> m_mainGroup;
    engine::Ref<engine::SceneObject> DeckTipScale;
    engine::Ref<engine::Button> BlessBtn;
    engine::Ref<engine::SceneObject> PveBtnTran;
    // Read by Player.InitGuide: when set, tutorial progress arriving while the lobby lives is handed over at
    // once. Only the template sets it.
    bool isLoadFinish = false;

    // ---- fields the lobby and its openers fill ----
    // Stored by the PvE tournament screen; the lobby never runs it.
    Callback<> battleBeforeCallback;
    std::vector<std::shared_ptr<engine::Sprite>> FlagSprites;
    // The world map stores itself here when it is created.
    engine::Ref<NewWorldMap> m_worldMap;
    engine::Ref<engine::SceneObject> m_TreasuryPVPForm;
    engine::Ref<::UIBoonForm> UIBoonForm;
    // The guild search form (a UISearchGuildForm of the guild layer).
    std::shared_ptr<UIBase> searchGuildForm;

    // The lobby's own scene object.
    virtual engine::SceneObject* LobbyObject() const = 0;
    // The scene object of the static UIWorldMapScene instance.
    virtual engine::SceneObject* M_UIWorldMapScene() const = 0;

    // ---- the lobby itself ----
    virtual void ShowMainUIAnima(bool isShow) = 0;
    virtual void initGuide() = 0;
    virtual void EnterBattle() = 0;
    virtual void AddOverBattleOver(BattleOverCallback callback) = 0;
    virtual void OnUnlockFunction() = 0;

    // ---- red dots and notices ----
    virtual void ShowAndHideMailTip(bool isShow) = 0;
    virtual void ShowGuildTip(bool isShow) = 0;
    virtual void CheckWelfareRedDot() = 0;
    virtual void ShowReplayTip(bool isShow) = 0;
    virtual void ShowShopTip(bool isShow) = 0;
    virtual void CardPackageShopTip() = 0;
    virtual void TestingBlessTip() = 0;
    virtual void ShowBlessButton() = 0;
    virtual void ShowAndHideTaskTip(bool isShow) = 0;
    virtual void ShowAndHideAchievementTip(bool isShow) = 0;
    virtual void showSocilaRedPoint(bool isShow) = 0;
    virtual void RefreshAccountStatus() = 0;
    virtual void CheckQQFunc() = 0;
    virtual void OpenAds() = 0;
    virtual void ReqGiftsMess() = 0;

    // ---- openers ----
    virtual void EnterPVE() = 0;
    virtual void ShowWorldMapUI(bool isShow) = 0;
    virtual void EnterDeckManager(engine::SceneObject* parentNode) = 0;
    virtual void ShowCardManagerUI(engine::SceneObject* parentNode) = 0;
    virtual void EnterShop() = 0;
    virtual void EnterShopObj(engine::SceneObject* parentNode) = 0;
    virtual void EnterDiamondShop() = 0;
    virtual void EnterDiamondShopObj(engine::SceneObject* parentNode, std::int32_t type, std::int32_t EnterType) = 0;
    virtual void OnClickAddDiamondBtn() = 0;
    virtual void EnterRankList(std::int32_t index) = 0;
    virtual void EnterHonorForm(std::int64_t playerID) = 0;
    virtual void ShowRongYu(bool isShow) = 0;
    virtual void EnterAchievement() = 0;
    virtual void EnterReplay() = 0;
    virtual void EnterTourments() = 0;
    virtual void EnterPvp() = 0;
    virtual void ShowPVP(bool isShow) = 0;
    virtual void ShowPVPWorldForm(bool isShow) = 0;
    virtual bool isPVPWorldShow() = 0;
    virtual void ShowPVPWeekForm(bool isShow) = 0;
    virtual void ShowTreasuryPVPForm(bool isShow) = 0;
    virtual bool isTreasuryPVPShow() = 0;
    virtual void ShowPVPChampion() = 0;
    virtual void ShowPVPResult(std::int32_t value) = 0;
    virtual void ShowBless() = 0;
    virtual void OpenUICardForm(std::int32_t index) = 0;
    virtual void BindAccountCallback() = 0;

    // ---- social popups and shared panels ----
    virtual void ShowSocialUI(bool ignored) = 0;
    virtual void HideocialUI() = 0;
    virtual bool isSocilaVisible() = 0;
    virtual void ShowSearchFriend() = 0;
    virtual void ShowExpression(bool isShow, std::int64_t playerID) = 0;
    virtual void ShowFriendChat(bool isShow, std::int64_t playerID) = 0;
    virtual void AddFriendChat(std::shared_ptr<ClientChatInfo> data, bool isNew) = 0;
    virtual std::int64_t GetChatFriendID() = 0;
    virtual void ShowCardDetail(std::int32_t Card, engine::Vector3 cardPos) = 0;
    virtual void ShowDeckList(engine::SceneObject* content, Callback<> selectDeckCall) = 0;
    virtual void OpenRewardPanel(std::int32_t type, std::int32_t count, RewardCallback callback, std::int32_t n,
                                 const std::string& titleText = "", const std::string& msgText = "") = 0;
    virtual void ShowSignAward() = 0;

protected:
    LobbyView() = default;
    LobbyView(const LobbyView&) = delete;
    LobbyView& operator=(const LobbyView&) = delete;
    ~LobbyView() = default;
};
