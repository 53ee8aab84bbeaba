#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"

class T_cardRecommendResolve;
class UICardCommonForm;
struct DeckRecord;

// The recommended-deck tip: slides out when the count of the current deck's cards that belong to its
// recommendation changes, stays StayTime seconds and slides back. One lives on the card manager, one on
// the card-pack opening screen. Main thread only.
class UIRecommendCardsTips : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRecommendCardsTips";
    static constexpr std::string_view kFormName = "UIRecommendCardsTips";
    // The deck size the count is shown against; fixed, never the recommendation's total.
    static constexpr std::int32_t kDeckSize = 30;

    SCREEN_FIELDS(UIRecommendCardsTips,
        (float, StayTime, 1.8f)
        (float, MoveUpTime, 0.2f)
        (engine::Ref<engine::Image>, Bg)
        (engine::Ref<engine::Text>, mName)
        (engine::Ref<engine::Image>, RecomBg)
        (engine::Ref<engine::Image>, RecomIcon)
        (engine::Ref<engine::Image>, RecomTips)
        (engine::Ref<engine::Image>, AttackValue)
        (engine::Ref<engine::Text>, AttackString)
        (engine::Ref<engine::Button>, RecommendBut)
        (engine::Ref<engine::Slider>, NumSlider))
    bool isPlace = false;
    std::int32_t CurDeckNum = 0;
    engine::TweenPtr mTweener;
    bool isCompTime = false;
    float startTime = 0;
    bool isAloneOptimization = true;

    void SetBack(std::int32_t index);
    void SetRecommendInfo(const std::shared_ptr<DeckRecord>& deck, const std::shared_ptr<T_cardRecommendResolve>& row);
    void RefreshRecommendInfo(const std::shared_ptr<DeckRecord>& deck, const std::shared_ptr<T_cardRecommendResolve>& row);
    void OptimizationTips();
    void ShopRecommendTips(const std::shared_ptr<T_cardRecommendResolve>& row, std::int32_t count);
    void SetStartTime(float seconds);
    void OnGetIntoRecommend();
    static std::shared_ptr<engine::Sprite> GetRecomBg(std::int32_t type);
    static std::shared_ptr<engine::Sprite> GetRecomTipBg(std::int32_t type);

    // How many of the deck's cards (twinkle copies as their base card) the recommendation lists, one per
    // matching content entry; copies are not capped by the recommended count. No deck counts 0.
    static std::int32_t MatchingCount(const DeckRecord* deck, const T_cardRecommendResolve& row);

    void OnStarted() override;
    void OnFrame(float dt) override;

private:
    void FillRow(const T_cardRecommendResolve& row);
    void ShowTip(float targetY, float duration);
    void ShowArrow(const char* sprite);
    void HideArrow();
    void ShowCount();
};

// One card line of a recommended deck's detail: the card and how many of the needed copies are owned.
class UIRecomCard : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRecomCard";

    SCREEN_FIELDS(UIRecomCard,
        (engine::Ref<engine::Transform>, CardTran)
        (engine::Ref<engine::Text>, cardNum)
        (engine::Ref<engine::Image>, allImage)
        (engine::Ref<UICardCommonForm>, _UICardCommon))
    std::shared_ptr<T_cardRecommendResolve> mcfg;

    // entry: [card id, needed count]; a missing element reads 0.
    void RefreshShow(const std::vector<std::int32_t>& entry, const std::shared_ptr<T_cardRecommendResolve>& row);
    void RefrshNum(std::int32_t cardId, std::int32_t needed);

    void OnCreated() override;
};

void RegisterRecommendTipTypes();
