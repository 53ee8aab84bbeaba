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

class InfinityGridLayoutGroup;
class T_cardRecommendResolve;
class UIManagement;
class UIRecSelectForm;
class UIRecommendContent;
class UIRecomCard;

// The order of the decks of a page: more owned cards first, then the lower id. The owned counts are taken
// once, before the sort, so the comparison is a strict weak ordering that never reads the collection.
class RecomSortFunc {
public:
    explicit RecomSortFunc(const std::vector<std::int32_t>& ids);
    // Negative: x first; 0: equal (equal ids, 0 included).
    std::int32_t Compare(std::int32_t x, std::int32_t y) const;
    bool operator()(std::int32_t x, std::int32_t y) const { return Compare(x, y) < 0; }
    // `ids` in display order.
    static void Sort(std::vector<std::int32_t>& ids);

private:
    std::int32_t Owned(std::int32_t id) const;
    std::vector<std::pair<std::int32_t, std::int32_t>> owned_;  // id, owned count; sorted by id
};

// The recommendation page of the card manager: one tab per page of recommended decks above a recycling
// list of the decks of the chosen page.
class CardRecommendControl : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardRecommendControl";
    static constexpr const char* kBackground = "Sprites/UI/CardControl/CardControl_bg";
    static constexpr float kPull = 2.5f;

    SCREEN_FIELDS(CardRecommendControl,
        (engine::Ref<engine::Image>, bg)
        (engine::Ref<engine::Text>, m_title)
        (engine::Ref<engine::UiRect>, m_BtnTran)
        (engine::Ref<engine::UiRect>, m_ListCardTran)
        (engine::Ref<InfinityGridLayoutGroup>, mGroup)
        (std::int32_t, minCount, 12)
        (engine::Ref<engine::Button>, BackBtn)
        (engine::Ref<engine::SceneObject>, Mask))
    std::shared_ptr<engine::Template> RecSelectTemplate;
    std::shared_ptr<engine::Template> RecommendContentTemplate;
    std::vector<engine::Ref<UIRecommendContent>> mListRecCon;
    std::vector<std::int32_t> RecommendIDs;
    std::vector<engine::Ref<UIRecSelectForm>> ListRec;

    void ShowRace();
    void CloseRace();
    void BackShowRace();
    void RefreshRaceList();
    void SelectRaceOnClick(std::int32_t raceIndex);
    void SelectRecomClick(std::shared_ptr<T_cardRecommendResolve> cfg);
    static std::string GetRecTitle(std::int32_t index);
    void UpdateAllChildrenCallback(int index, engine::Transform* item);

    void OnCreated() override;
};

// The detail of one recommended deck: its entry at the head, its cards, hints and combat power, and the
// button that creates a deck from it.
class CardRecomDetail : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardRecomDetail";
    static constexpr const char* kCardLineTemplate = "UI/CardManager/UIRecomCard";
    static constexpr float kPull = 2.5f;

    SCREEN_FIELDS(CardRecomDetail,
        (engine::Ref<engine::SceneObject>, mask)
        (engine::Ref<engine::UiRect>, cardRecom)
        (engine::Ref<engine::UiRect>, cardListTran)
        (std::vector<engine::Ref<engine::SceneObject>>, TipsObj)
        (std::vector<engine::Ref<engine::Text>>, TipsText)
        (engine::Ref<engine::Text>, cardRecomInfo)
        (engine::Ref<InfinityGridLayoutGroup>, mGroup)
        (std::int32_t, MinCount, 12)
        (engine::Ref<engine::Image>, btnImage)
        (engine::Ref<engine::Text>, fightvalue)
        (engine::Ref<engine::Text>, cardtext))
    engine::Ref<UIRecommendContent> CardRercom;
    std::shared_ptr<T_cardRecommendResolve> mRecomCfg;
    std::shared_ptr<engine::Template> mUIRecomCardTemplate;
    static inline engine::InstanceSlot<CardRecomDetail> _instance;
    std::vector<engine::Ref<UIRecomCard>> UIListRecomCard;
    std::vector<std::vector<std::int32_t>> cardList;
    engine::Ref<UIManagement> uiment;

    static CardRecomDetail* Instance() { return _instance.Get(); }
    void showRecomDetail(std::shared_ptr<T_cardRecommendResolve> cfg);
    void RefreshDetail();
    void RefreshImage(bool unlocked);
    void UpdateAllChildrenCallback(int index, engine::Transform* item);
    void CloseRecomDetail();
    void SetCard();

    static void ResetStatics() { _instance.Reset(); }

    void OnCreated() override;
};

void RegisterRecommendPageTypes();
