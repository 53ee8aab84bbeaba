#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/screens/CardPanels.h"
#include "engine/math/Vector3.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/UiForward.h"

class CardInfo;
class CardOfPlayer;
class CreateDeck;
class Deck;
class ManaFilter;
class MaxDeck;
class UIManagement;
class UIBuildDeckForm;
class UIRaceSelectForm;
struct DeckRecord;

// The card manager: the owned collection page by page with its filters, the deck list with the
// recommendation page, and the slide into the deck editor. One per lobby; hidden, never destroyed, when
// the player leaves it. Main thread only.
class CardControl : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardControl";
    static constexpr std::string_view kFormName = "CardControl";
    static constexpr const char* kTemplate = "Templates/UI/CardManager/UICardManagerForm";
    static constexpr const char* kDeckTemplate = "Deck";
    static constexpr const char* kCreateDeckTemplate = "UI/CardManager/CreateDeck";
    static constexpr const char* kMaxDeckTemplate = "UI/CardManager/MaxDeck";
    static constexpr const char* kRaceTabTemplate = "UI/CardManager/UIRaceSelectForm";
    static constexpr const char* kRecomTemplate = "UI/CardManager/UICardRecomControl";
    static constexpr const char* kTipsTemplate = "Templates/UI/CardManager/UIRecommendCardsTips";
    static constexpr const char* kDemoTemplate = "Templates/UI/CardManager/UICardDemonstration";
    // The tutorial's deck step: the collection card it drags in and the deck card it drags out.
    static constexpr std::int32_t kGuideCollectionCard = 1039;
    static constexpr std::int32_t kGuideDeckCard = 1002;
    static constexpr const char* kBackground = "Sprites/UI/CardControl/CardControl_bg";
    // A drag event moving more than this many pixels sideways turns the page.
    static constexpr float kPageDragPixels = 30.0f;
    // Race tabs: every RaceEnum value but one.
    static constexpr std::int32_t kRaceCount = 8;

    static inline engine::InstanceSlot<CardControl> Instance;

    // ---- template objects ----
    SCREEN_FIELDS(CardControl,
        (engine::Ref<engine::Image>, bg)
        (engine::Ref<engine::UiRect>, DeckListRect)
        (engine::Ref<engine::UiRect>, DeckDetailRect)
        (engine::Ref<engine::PositionTweener>, DeckListTweenPos)
        (engine::Ref<engine::PositionTweener>, DeckDetailTweenPos)
        (engine::Ref<engine::UiRect>, DeckGroupTrans)
        (engine::Ref<engine::SceneObject>, UIDeckLibrary)
        (engine::Ref<engine::SceneObject>, DeckLibraryObj)
        (engine::Ref<engine::SceneObject>, CardRecomObj)
        (engine::Ref<engine::Toggle>, HideCommonToggle)
        (engine::Ref<engine::Toggle>, SelectUnitsToggle)
        (engine::Ref<engine::Toggle>, SelectSpellsToggle)
        (engine::Ref<engine::Text>, TitleText)
        (std::vector<engine::Ref<CardOfPlayer>>, displayCardList)
        (engine::Ref<engine::Text>, pageNumText)
        (engine::Ref<engine::Button>, prePageBtn)
        (engine::Ref<engine::Button>, nextPageBtn)
        (engine::Ref<engine::Transform>, RaceFilterTrans)
        (std::vector<engine::Ref<ManaFilter>>, mManaFilterList)
        (engine::Ref<engine::SceneObject>, tipDialogObj)
        (engine::Ref<engine::Transform>, CardChangeTran)
        (engine::Ref<engine::Button>, AddDeckBtn)
        (engine::Ref<engine::Button>, BackBtn)
        (engine::Ref<engine::Transform>, RecommendRoot)
        (engine::Ref<engine::Transform>, CardRecomTran)
        (engine::Ref<engine::SceneObject>, CardEliminateRoot)
        (engine::Ref<engine::SceneObject>, CardEnteredRoot)
        (bool, UseOnlyRecommendedOptimisation, false))

    // ---- state ----
    std::int32_t pageNow = 1;
    std::int32_t pageMax = 1;
    std::vector<std::int32_t> RaceList;
    std::int32_t RaceCount = kRaceCount;
    std::vector<engine::Ref<UIRaceSelectForm>> mRaceFilterList;
    std::int32_t currentDeckIndex = 0;
    bool isSaveCardPage = false;
    bool isCanDargPage = false;
    bool isClickSaveBtn = false;
    float xdistance = 0.0f;
    engine::Vector3 DeckListVec{};
    engine::Vector3 DeckDetailVec{};
    engine::Vector3 AddDeckBtnPos{};
    engine::Ref<engine::SceneObject> m_lastCavas;
    engine::Ref<UIManagement> uiment;
    engine::Ref<CardRecommendControl> mCardRecom;
    engine::Ref<UIRecommendCardsTips> uiRecommendCardsTips;
    engine::Ref<UICardDemonstration> uiCardDemonstration;
    engine::Ref<CreateDeck> createDeck;
    engine::Ref<MaxDeck> maxDeck;
    engine::Ref<UIBuildDeckForm> buildDeckForm;

    // ---- entry and exit ----
    void Show();
    void QuitCardManager();

    // ---- collection and filters ----
    void RefreshCardAll(bool isfirst);
    void SelectManaOnClick(std::int32_t manaIndex);
    void SelectRaceOnClick(std::int32_t raceIndex);
    void PageChange();
    void PrePageOnClick();
    void NextPageOnClick();
    void DragWithPage(const engine::PointerData& data);
    void DragWithPageEnd();
    void SelectCardOnClick(const std::shared_ptr<CardInfo>& cardInfo);

    // ---- deck list and views ----
    void ShowCurrentDeck(std::int32_t deckIndex);
    void AddNewDeckOnClick();
    void CreateDeckForm();
    void DeckConfirmOnClick();
    void RemoveDeckOnClick(std::int32_t index);
    void SaveDeckName(const std::string& name);
    void CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck);
    void CheckDeckList();
    void RefreshDeckList();
    void RefreshDeck();
    void ShowDeck(std::int32_t type);
    void DeckLibrary();
    void CardRecom();
    void BackShowRace();
    void DeckMove();
    void DeckMoveReverse();
    void PlayDeckEnterAnimation(float delay);
    void ShowDeckTips();
    void ShowAttackValueTip();

    // ---- stored states ----
    void SetDeckState(std::int64_t groupsID, bool flag);
    bool GetDeckState(std::int64_t groupsID);
    void SetInitCollect(std::int32_t cfgID);
    void SetCollectCardState(std::int32_t cfgID);
    bool GetCollectCardState(std::int32_t cfgID);
    void SetInitState(std::int32_t cfgID);
    void SetRecomCardState(std::int32_t cfgID);
    bool GetRecCardState(std::int32_t cfgID);

    // ---- embedded panels ----
    void SetRecommendInfo(const std::shared_ptr<DeckRecord>& deck);
    void RefreshRecommendInfo();
    void OptimizationTips();
    void RecordOldDeck();
    void RecordNewDeck();

    void OnCreated() override;
    void OnStarted() override;
    // Leaves for the card-pack shop: the shop on its card-pack tab, section 2, and after 0.2 s its pay
    // area disabled. Nothing in the manager offers it yet.
    engine::Routine OpenShop();

    static void ResetStatics() { Instance.Reset(); }

private:
    void Initialization();
    void TurnPage(std::int32_t to);
    void HidePanels();
    std::shared_ptr<engine::Template> deckTemplate_;
    std::shared_ptr<engine::Template> createDeckTemplate_;
    std::shared_ptr<engine::Template> maxDeckTemplate_;
    std::shared_ptr<engine::Template> raceTabTemplate_;
    std::shared_ptr<engine::Template> recomTemplate_;
    bool initialised_ = false;
};

// The key of a race's title: "brul_" followed by the race's own name; below 0 the all-races key. A value
// without a race gives an empty key.
std::string RaceTitleKey(std::int32_t race);

void RegisterCardControlType();
