#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class ResBuyBattleMessage;
class UIManagement;

namespace pveview {

// The purchase form of a campaign for sale: its contents, races, rewards and cards, its price in diamonds,
// money or both, and the success panel once the server's answer grants it. Each land widget makes its own
// form on first use and keeps it; every opening refreshes it. The client grants nothing itself: the
// campaign opens only on the server's purchase answer, and store receipts are the server's to check.
class UIBuyWorldMapForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBuyWorldMapForm";
    static constexpr std::size_t kCardCells = 30;
    static constexpr std::int32_t kLoadingSeconds = 3;
    // Campaign ids 2 to 8 and the language key of each one's name in the unlock text.
    static constexpr std::array<std::string_view, 7> kUnlockKeys{
        "brul_蛮石旷野", "brul_世外桃源", "brul_极乐天地", "brul_无尽深渊", "brul_末日使命", "brul_终极艺术", "brul_帝国荣耀"};
    static void RegisterTypes();

    SCREEN_PARTS(
        // ---- main view ----
        (engine::SceneObject, buyInfo, "buyInfo")
        (engine::Button, titleBtn, "buyInfo/titleBtn")
        (engine::Text, titleText, "buyInfo/titleText")
        (engine::Text, titleName, "buyInfo/titleName")
        (engine::Text, desText, "buyInfo/desText")
        (engine::Image, lanCardImage, "buyInfo/lanCardImage")
        (engine::Image, ziCardImage, "buyInfo/ziCardImage")
        (engine::Text, diamondNumText, "buyInfo/diamondNumText")
        (engine::Text, goldNumText, "buyInfo/goldNumText")
        (engine::Text, dustNumText, "buyInfo/dustNumText")
        (engine::Image, BG, "buyInfo/BG")
        (engine::Image, titleBGImage, "buyInfo/titleBGImage")
        (engine::Image, titleImage, "buyInfo/titleImage")
        (engine::Button, rewardListBtn, "buyInfo/rewardListBtn")
        (engine::Button, buyBtn, "buyInfo/buyBtn")
        // ---- buy panel ----
        (engine::SceneObject, buyPanel, "buyPanel")
        (engine::Button, payBtn, "buyPanel/payBtn")
        (engine::Text, payNum, "buyPanel/payBtn/payNum")
        (engine::Text, payIcon, "buyPanel/payBtn/payIcon")
        (engine::Button, diamondBtn, "buyPanel/diamondBtn")
        (engine::Text, diamondNum, "buyPanel/diamondBtn/diamondNum")
        (engine::SceneObject, starEff, "buyPanel/starEff")
        // ---- reward card list ----
        (engine::SceneObject, rewardPackage, "rewardPackage")
        (engine::ScrollView, scrollRect, "rewardPackage/scrollRect")
        (engine::SceneObject, cardListContent, "rewardPackage/scrollRect/cardListContent")
        // ---- success panel ----
        (engine::SceneObject, buyOKPanel, "buyOKPanel")
        (engine::Image, titleBG, "buyOKPanel/titleBG")
        (engine::Image, npcIcon, "buyOKPanel/npcIcon")
        (engine::Text, unlockText, "buyOKPanel/unlockText")
        (engine::Button, buyOKBtn, "buyOKPanel/buyOKBtn")
        // ---- the buy panel's close trigger ----
        (engine::PointerRelay, buyPanelTrigger, "buyPanel"))
    // ---- the reward card list's cells and their cards ----
    std::vector<engine::Ref<engine::SceneObject>> cardList;
    std::vector<std::int32_t> cardIdList;
    // ---- the form's close trigger and back-key entries ----
    engine::Ref<engine::PointerRelay> pointTrigger;
    engine::Ref<UIManagement> BuyMapMent;
    engine::Ref<UIManagement> buyPanelMent;
    engine::Ref<UIManagement> rewardPackageMent;
    engine::Ref<UIManagement> buyOKPanelMent;
    std::int32_t m_mapId = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Refresh(std::int32_t id);
    void OnClickTitle();
    void OnClickRewardList();
    void OnClickBuyButton();
    void OnClickDiamondBtn();
    void OnClickPayBtn();
    void OnClickBuyOk();
    void CloseWindow();
    void CloseBuyPanel();
    void RefreshBuyOkPanel(std::shared_ptr<const ResBuyBattleMessage> message);
    static std::string GetBattleUnlockText(std::int32_t id);

private:
    void SetLandBuyButtonHits(bool on);
    void StartPayment();
    bool registered_ = false;
};

}  // namespace pveview
