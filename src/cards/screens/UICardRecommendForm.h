#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"

class CardStatisticsInfo;
class UICardCommonForm;

// One card with what goes well with it and how it fares: up to three companion cards, a recommendation
// text, the rarity and its combat power, and the server's statistics with the win rate. Each
// presentation slides the comment panel into view. A screen template that holds it decides when.
class UICardRecommendForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UICardRecommendForm";
    static constexpr float kCommentX = 235.0f;
    static constexpr float kCommentSeconds = 0.4f;

    SCREEN_FIELDS(UICardRecommendForm,
        (engine::Ref<engine::Text>, RecommendText)
        (engine::Ref<engine::Transform>, CommentFace)
        // Where the three card views are made, in order.
        (std::vector<engine::Ref<engine::Transform>>, CardArrayTran)
        (engine::Ref<engine::Text>, CardRarity)
        (engine::Ref<engine::Text>, CardAttackValue)
        (engine::Ref<engine::Text>, CardBattleCount)
        (engine::Ref<engine::Text>, CardWinRate)
        (engine::Ref<engine::Text>, CardHurt))
    // Missing until the first presentation.
    std::array<engine::Ref<UICardCommonForm>, 3> UICardCommonFormArray;
    bool cardViewsMade = false;
    engine::TweenPtr CommentTweener;
    // The card presented last; statistics of other cards are not written.
    std::int32_t shownCard = 0;

    void PlayTween(std::int32_t card);
    void RefreshInfo(std::int32_t card);
    void Init();
    void RefreshCardStatistics(std::shared_ptr<CardStatisticsInfo> info);

    // successTimes / max(fightTimes, 1) x 100 with two decimals and "%".
    static std::string WinRateText(std::int32_t successTimes, std::int32_t fightTimes);

    void OnCreated() override;
    void OnDestroyed() override;
};

void RegisterUICardRecommendFormType();
