#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "shop/packs/CardPackageSystem.h"

class InfinityGridLayoutGroup;
class T_cardshopResolve;
class UIManagement;

// The card-pack detail panel of the shop screen: the pack's title, the cards it can hold (all of them or
// one race at a time, in a recycling grid), the count line, the rule text and the prices with their buy
// buttons. Buying goes through the shared pack purchase. Main thread only.
class CardPackageDetailShow : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardPackageDetailShow";
    static constexpr const char* kCellTemplate = "UI/UIBlessCardPackItem";
    static constexpr std::int32_t showPageNum = 12;
    static constexpr std::int32_t kCells = 20;
    static constexpr float kPullNum = 2.5f;
    // Race tabs past this position get an icon but no action.
    static constexpr std::size_t kBoundTabs = 8;
    static constexpr std::int32_t kLegendaryPack = 13;
    static constexpr std::int32_t kTwinklePack = 14;
    static constexpr std::int32_t kTwinkleOffset = 100000;

    static inline engine::InstanceSlot<CardPackageDetailShow> Instance;

    // ---- template parts ----
    SCREEN_FIELDS(CardPackageDetailShow,
        (engine::Ref<engine::SceneObject>, buttonGroup1)
        (engine::Ref<engine::SceneObject>, buttonGroup)
        (engine::Ref<engine::Text>, titleText)
        (engine::Ref<engine::Text>, tipText)
        (engine::Ref<engine::Text>, ruleText)
        (engine::Ref<engine::Transform>, content)
        (engine::Ref<engine::SceneObject>, mask)
        (std::vector<engine::Ref<engine::Image>>, btnClickBG)
        (std::vector<engine::Ref<engine::Image>>, raceList)
        (std::vector<engine::Ref<engine::Button>>, buttonList)
        (engine::Ref<engine::Image>, allBtnIcon)
        (engine::Ref<engine::SceneObject>, goldBtnObj)
        (engine::Ref<engine::SceneObject>, diamondBtnObj)
        (engine::Ref<engine::Text>, goldText)
        (engine::Ref<engine::Text>, diamondText)
        (engine::Ref<engine::Button>, goldButton)
        (engine::Ref<engine::Button>, diamondButton)
        (engine::Ref<engine::SceneObject>, dustBtnObj)
        (engine::Ref<engine::Text>, dustText)
        (engine::Ref<engine::Button>, dustButton)
        (engine::Ref<engine::ScrollView>, scroll)
        (engine::Ref<InfinityGridLayoutGroup>, group))
    std::shared_ptr<engine::Material> disColorMat;

    // ---- state ----
    PackStruc m_packCache;
    std::vector<std::int32_t> raceCardId;
    std::vector<std::int32_t> raceCardList;
    std::int32_t currentPackGold = 0;
    std::int32_t currentPackDiamond = 0;
    std::int32_t currentPackDust = 0;
    std::shared_ptr<T_cardshopResolve> tempBean;
    std::vector<engine::Ref<engine::SceneObject>> blessCard;
    engine::Ref<UIManagement> uiment;

    virtual void Show(const PackStruc& packCache);
    void Hide();
    void RefreshCard(std::int32_t packId);
    void GoldBuy();
    void DiamondBuy();
    void DustBuy();
    void RefreshButton(bool isUnlocked);
    void SetButtonEnable();
    void SetButtonDisable();
    static std::string GetCardPackageName(std::int32_t packId);
    bool IsOpen() const;

    // ---- the contents list ----
    void RefreshRace(const T_cardshopResolve& row);
    void RefreshCardIdList(const T_cardshopResolve& row);
    void GetAllCardList();
    void GetRaceCard(std::int32_t race, std::int32_t tabIndex);
    void GetRaceCardList(std::int32_t race);
    void RefreshCard(const std::vector<std::int32_t>& list);
    void UpdateAllChildrenCallback(int index, engine::Transform* cell);
    void UpdateRaceChildrenCallback(int index, engine::Transform* cell);
    // The ids of every non-twinkle card of the races, in the card table's order, less the first copy of each
    // left-out id, shifted to twinkle ids for the twinkle pack, in the card order.
    static std::vector<std::int32_t> PackCards(const std::vector<std::int32_t>& races,
                                               const std::vector<std::int32_t>& noneCards, std::int32_t packId);

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void SetBuyButtons(bool enabled);
    void CreateCells();
    void FillGrid(const std::vector<std::int32_t>& list, bool allCards);
    void ShowCount(std::size_t count);
    void HighlightTab(std::int32_t tabIndex);
    void PriceTheShownPack();
    void PointsPackRule();
    void Buy(std::int32_t currency, std::int32_t price);

    bool cellsMade = false;
};

void RegisterCardPackageDetailShowType();
