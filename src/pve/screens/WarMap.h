#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class Balloon;
class ResChallengeBattleMessage;
class UITextChangeValue;

namespace pveview {

class WarMapItem;
class WarMapDrag;

// The campaign map view: one campaign shown a page at a time (background, path dots, a node per stage),
// paged with buttons and drags and remembered per player and campaign; the stage description with its
// challenge checks and request; the currency bar with vitality regain and purchase, the balloon, the
// stage reward popups and the campaign's journey progress. One instance, reached through Instance().
// Main thread only.
class WarMap : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "WarMap";
    static constexpr const char* kTemplate = "UI/PVE/WarMap";
    static constexpr float kDesignWidth = 1334.0f;
    static constexpr float kDesignAspect = 1.7786666f;
    // Seconds between two accepted presses of the challenge button.
    static constexpr double kChallengeGuard = 3.0;

    // ---- statics (reset with the layer) ----
    static WarMap* Instance() { return s_instance.TryGet(); }
    static inline engine::Ref<WarMap> s_instance;
    // Set when a guided battle ended before the map could report the tutorial's exit-battle step.
    static inline bool isExitBattle = false;
    static inline bool Check30Cards = true;
    static inline std::int32_t JourneyRewardType = 0;
    static void ResetStatics();

    static void RegisterTypes();

    // ---- the seam the PvE system reaches ----
    void SpawnBalloon(std::int32_t num);
    bool GuidePointsPlaced() const { return isInitGuidePos; }

    // ---- lifecycle ----
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    // ---- pages and navigation ----
    void Init();
    void WireNavigation();
    void Create();
    void Refresh();
    void RefreshItem(std::int32_t index);
    void RefreshPageBtn();
    void onPageUp();
    void onPageDown();
    void onPageKeep() {}
    void RefreshWarName(const std::string& dungeonMapName);
    void SavePosition();
    void RefreshTipShow();
    void ShowWarDesc();
    void CloseDesc();
    void CardOnClick();
    void InitGuideBattleItemPos(const std::string& stageId, engine::Vector2 position);
    engine::Vector3 GetGuideBattleItemPos();
    void initGuidePos();
    void EnterDeckManager(engine::SceneObject* parentNode);
    void EnterShop(engine::SceneObject* parentNode);
    void EnterDiamondShop(engine::SceneObject* parentNode);
    void EnterAchievement();
    std::int32_t CurPageIndex() const { return m_pageIndex; }
    // The browsable page count of the shown campaign.
    std::int32_t PageCount() const;
    // The preference key of the shown page of a campaign for the signed-in player.
    static std::string PageKey(std::int32_t campaign);

    // ---- stage description and challenge ----
    void ShowBattleDesc(const std::string& battleID);
    void CloseBattleDesc();
    void ChallengeBattle();
    void OnChallengeStageResult(bool isFail, std::shared_ptr<const ResChallengeBattleMessage> message);
    engine::SceneObject* AddBossIcon(engine::SceneObject* parent, std::int32_t cardId, float x, float y);
    engine::SceneObject* AddCardIcon(engine::SceneObject* parent, std::int32_t cardId, float x, float y);

    // ---- vitality, balloon, rewards, journey ----
    void RefreshGold();
    void RecoverVitality();
    void OnClickEnergyBtn();
    void OnClickBuyEnergyBtn();
    void CloseEnergyPanel();
    void BuyEnergyResult(std::int32_t ms);
    void OnClickGoStore();
    void GrantReward(std::int32_t amount, std::int32_t type, std::shared_ptr<std::vector<std::int32_t>> cardList);
    void CloseBattleBonus();
    void CloseCardBattleBonus();
    void CardShowTips(const std::vector<std::int32_t>& cardIds, const std::vector<std::int32_t>& cardNums);
    void getAchievement();
    void RefreshAchievement() { getAchievement(); }
    void PlaySliderAnim(std::int32_t max, std::int32_t min);
    void OnSecondFunction();
    void OverPlay();
    void ShowCard(std::int32_t type);
    // The journey reward icon's tap: the note of the random-card reward kind.
    void ShowJourneyCard() { ShowCard(rewardType); }
    void OnPressMp();
    void DisableButton();
    void GrantJourneyReward(std::int32_t type, std::int32_t num);
    void GrantJourneyCardReward(std::int32_t cardId, std::int32_t changeNum);
    void OnButtonOk();
    void CloseBattleOnClick();
    // The add-diamond button of the currency bar: the lobby's add-diamond action.
    void EnterDiamondShopFromBar();
    // MiscGameData.VitalityCap of the client's game data (99 without it).
    static std::int32_t VitalityCap();

    // ---- state ----
    std::int32_t m_mapID = 0;
    std::int32_t m_pageIndex = 0;
    std::int32_t mapIndex = 0;
    std::vector<engine::Ref<WarMapItem>> listWarMapItems;
    std::shared_ptr<engine::Template> TemplateWarMapItem;
    float Screen_X = kDesignWidth;
    float Screen_Y = 750.0f;
    std::map<std::string, engine::Vector2> GuideBattleTranVec;
    std::string shouldGuideItem;
    bool isInitGuidePos = false;
    bool isPlayUnlockEffect = false;
    std::int32_t m_unlockPage = 0;
    // The earliest monotonic engine time at which the challenge button is accepted again.
    double dtLastClickChallengeButton = 0;

    // ---- children bound by path ----
    SCREEN_PARTS(
        (engine::SceneObject, goMap, "goMap")
        (engine::Button, leftBtn, "goMap/leftBtn")
        (engine::Button, rightBtn, "goMap/rightBtn")
        (WarMapDrag, drag, "goMap")
        (engine::Text, warName, "goUI/warName")
        (engine::SceneObject, titlePic, "goUI/titlePic")
        (engine::SceneObject, shopTip, "goUI/ButtonEnterShop/tip")
        (engine::SceneObject, achievementTip, "goUI/ButtonAchivement/tip")
        (engine::SceneObject, deckTip, "goUI/ButtonDeck/tip")
        (engine::SceneObject, cardPackageBtn, "goUI/ButtonCardPackage")
        (engine::SceneObject, cardPackageTip, "goUI/ButtonCardPackage/tip")
        (engine::SceneObject, goCardInfo, "goCardInfo")
        (engine::SceneObject, EnterWorldTipScale, "goUI/EnterWorldTip")
        // The campaign description.
        (engine::SceneObject, goDesc, "goDesc")
        (engine::Text, descTitle, "goDesc/title")
        (engine::Text, descName, "goDesc/name")
        (engine::Text, descText, "goDesc/desc")
        (engine::Text, descCondition, "goDesc/condition")
        // The stage description.
        (engine::SceneObject, goBattleDesc, "goBattleDesc")
        (engine::Text, battleName, "goBattleDesc/name")
        (engine::SceneObject, bossIcon, "goBattleDesc/bossIcon")
        (engine::SceneObject, bossPicture, "goBattleDesc/bossPicture")
        (engine::Image, battleDescBg, "goBattleDesc")
        (engine::SceneObject, goBonus, "goBattleDesc/goBonus")
        (engine::Text, textBonus1, "goBattleDesc/goBonus/textBonus1")
        (engine::Image, imageBonus1, "goBattleDesc/goBonus/imageBonus1")
        (engine::SceneObject, textTran1, "goBattleDesc/goBonus/textTran1")
        (engine::SceneObject, imageCheck1, "goBattleDesc/goBonus/imageCheck1")
        (engine::Text, textBonus2, "goBattleDesc/goBonus/textBonus2")
        (engine::Image, imageBonus2, "goBattleDesc/goBonus/imageBonus2")
        (engine::SceneObject, textTran2, "goBattleDesc/goBonus/textTran2")
        (engine::SceneObject, imageCheck2, "goBattleDesc/goBonus/imageCheck2")
        (engine::SceneObject, testNoBonus, "goBattleDesc/testNoBonus")
        (engine::SceneObject, imageChallenge, "goBattleDesc/imageChallenge")
        // Currency bar.
        (UITextChangeValue, vitalityValue, "goUI/Currency/vitality")
        (engine::Text, vitalityMax, "goUI/Currency/vitalityMax")
        (engine::Slider, vitalityBar, "goUI/Currency/vitalityBar")
        (engine::Button, vitalityTipBtn, "goUI/Currency/vitalityTip")
        (UITextChangeValue, goldValue, "goUI/Currency/gold")
        (UITextChangeValue, diamondValue, "goUI/Currency/diamond")
        (UITextChangeValue, dustValue, "goUI/Currency/dust")
        // Vitality panels.
        (engine::SceneObject, energyPanel, "energyPanel")
        (engine::Text, energyTitle, "energyPanel/title")
        (engine::Text, energyBody, "energyPanel/body")
        (engine::Button, energyBuyBtn, "energyPanel/buyBtn")
        (engine::SceneObject, goBuyDiamond, "goBuyDiamond")
        (engine::Text, buyDiamondText, "goBuyDiamond/text")
        (engine::SceneObject, goBuyWinPanel, "goBuyWinPanel")
        (engine::Text, buyWinText, "goBuyWinPanel/text")
        // Balloon.
        (engine::SceneObject, BalloonPos, "BalloonPos")
        // Stage reward popups.
        (engine::SceneObject, goBattleBonus, "goBattleBonus")
        (engine::SceneObject, imageBonusWindow, "goBattleBonus/imageBonusWindow")
        (engine::Text, textFinalBonus, "goBattleBonus/imageBonusWindow/textBonusTran/textFinalBonus")
        (engine::Image, textFinalImage, "goBattleBonus/imageBonusWindow/textBonusTran/textFinalImage")
        (engine::SceneObject, textBonusTran, "goBattleBonus/imageBonusWindow/textBonusTran")
        (engine::SceneObject, goBattleCardBonus, "goBattleCardBonus")
        (engine::SceneObject, bonusCardList, "goBattleCardBonus/bonusCardList")
        // Journey.
        (engine::SceneObject, journeyBarObject, "goUI/Journey/bar")
        (engine::Slider, journeyBar, "goUI/Journey/bar")
        (engine::Text, journeyBarText, "goUI/Journey/bar/text")
        (engine::SceneObject, journeyRewardBlock, "goUI/Journey/reward")
        (engine::Text, journeyRewardText, "goUI/Journey/reward/text")
        (engine::Image, journeyRewardIcon, "goUI/Journey/reward/icon")
        (engine::Button, journeyRewardBtn, "goUI/Journey/reward/icon")
        (engine::SceneObject, finalText, "goUI/Journey/finalText")
        (engine::SceneObject, goBattleFinishBonus, "goBattleFinishBonus")
        (engine::Text, finishBonusText, "goBattleFinishBonus/text")
        (engine::Image, finishBonusIcon, "goBattleFinishBonus/icon")
        (engine::SceneObject, goBattleFinishCardBonus, "goBattleFinishCardBonus")
        // The journey card popup's card view.
        (engine::SceneObject, m_card, "goBattleFinishCardBonus/m_card")
        // Buttons wired to the view's actions as it is made (the add-diamond one as it starts).
        (engine::Button, vitalityBtn, "goUI/Currency/vitalityBtn")
        (engine::Button, addDiamondBtn, "goUI/Currency/addDiamondBtn")
        (engine::Button, storeBtn, "goBuyDiamond/storeBtn")
        (engine::Button, battleBonusCloseBtn, "goBattleBonus/closeBtn")
        (engine::Button, cardBonusCloseBtn, "goBattleCardBonus/closeBtn")
        (engine::Button, challengeBtn, "goBattleDesc/challengeBtn")
        (engine::Button, finishBonusOkBtn, "goBattleFinishBonus/okBtn")
        (engine::Button, finishCardBonusCloseBtn, "goBattleFinishCardBonus/closeBtn")
        (engine::Button, descCloseBtn, "goDesc/closeBtn")
        (engine::Button, battleDescCloseBtn, "goBattleDesc/closeBtn")
        // The ways out to the lobby's screens.
        (engine::Button, ButtonEnterShop, "goUI/ButtonEnterShop")
        (engine::Button, ButtonCardPackage, "goUI/ButtonCardPackage")
        (engine::Button, ButtonDeck, "goUI/ButtonDeck")
        (engine::Button, ButtonAchivement, "goUI/ButtonAchivement")
        (engine::Button, ButtonBack, "goUI/ButtonBack"))
    // The stage description's energy icons (one a point of the stage's cost), enemy icons and reward cards.
    std::vector<engine::Ref<engine::SceneObject>> energyIcons;
    std::vector<engine::Ref<engine::SceneObject>> enemyIcons;
    std::vector<engine::Ref<engine::SceneObject>> rewardCardImages;
    // Balloon.
    std::shared_ptr<engine::Template> TemplateBalloon;
    engine::Ref<Balloon> balloon;
    // Journey.
    std::int32_t task = 6;
    std::int32_t m_rate = 0;
    std::int32_t m_reward = 0;
    std::int32_t total = 0;
    std::vector<std::int32_t> taskTimes;
    std::int32_t rewardType = 0;
    std::int32_t rewardNum = 0;
    std::vector<std::int32_t> TempCardIDs;
    std::vector<std::int32_t> TempNums;
    bool isFinish = false;
    float oldSliderValue = 0;
    float newSliderValue = 0;

private:
    void BindChildren();
    // Registers (on) or removes the handlers of the UI events the view follows from its start.
    void Handlers(bool on);
    // The currency bar's values and vitality bar, as Create and Refresh set them.
    void RefreshCurrencyValues();
    void ShowEnergyPanel(bool challenge);
    void AfterBonusClosed(bool cardPopup);
    bool initialised_ = false;
    bool startedRegistered_ = false;
};

}  // namespace pveview
