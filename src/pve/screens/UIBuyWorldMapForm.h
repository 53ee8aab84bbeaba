#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {
class Button;
class Image;
class PointerRelay;
class SceneObject;
class ScrollView;
class SkeletonUi;
class Text;
}  // namespace engine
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

    // ---- main view ----
    engine::Ref<engine::SceneObject> buyInfo;
    engine::Ref<engine::Button> titleBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> titleName;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Image> lanCardImage;
    engine::Ref<engine::Image> ziCardImage;
    engine::Ref<engine::Text> diamondNumText;
    engine::Ref<engine::Text> goldNumText;
    engine::Ref<engine::Text> dustNumText;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> titleBGImage;
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::Button> rewardListBtn;
    engine::Ref<engine::Button> buyBtn;
    // ---- buy panel ----
    engine::Ref<engine::SceneObject> buyPanel;
    engine::Ref<engine::Button> payBtn;
    engine::Ref<engine::Text> payNum;
    engine::Ref<engine::Text> payIcon;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Text> diamondNum;
    engine::Ref<engine::SceneObject> starEff;
    // ---- reward card list ----
    engine::Ref<engine::SceneObject> rewardPackage;
    engine::Ref<engine::SceneObject> cardListContent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<engine::SceneObject>> cardList;
    std::vector<std::int32_t> cardIdList;
    // ---- success panel ----
    engine::Ref<engine::SceneObject> buyOKPanel;
    engine::Ref<engine::Image> titleBG;
    engine::Ref<engine::Image> npcIcon;
    engine::Ref<engine::Text> unlockText;
    engine::Ref<engine::Button> buyOKBtn;
    // ---- close triggers and back-key entries ----
    engine::Ref<engine::PointerRelay> pointTrigger;
    engine::Ref<engine::PointerRelay> buyPanelTrigger;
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
