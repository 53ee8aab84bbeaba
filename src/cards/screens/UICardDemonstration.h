#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UICardCommonForm;

// The optimisation demonstration: after the deck editor rebuilt a recommended deck, the cards that left
// slide out to the left, then the added cards that fill the recommendation (each raising the tip's count)
// and last the other added cards slide in to the right. The screen is dimmed and the editor's buttons are
// off while it plays. Main thread only.
class UICardDemonstration : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UICardDemonstration";
    static constexpr std::string_view kFormName = "UICardDemonstration";
    static constexpr const char* kCardTemplate = "UI/CardManager/UICardCommonForm";
    static constexpr float kRemovedX = -340.0f;
    static constexpr float kEnteredX = 350.0f;

    SCREEN_FIELDS(UICardDemonstration,
        (float, RemovedCardFadeSpeed, 6)
        (float, RemovedCardHoldTime, 0.7f)
        (float, RemovedCardInterval, 0.6f)
        (float, RemovedCardMoveDuration, 0.15f)
        (float, RecommendCardFadeSpeed, 6)
        (float, RecommendCardHoldTime, 0.7f)
        (float, RecommendCardInterval, 0.6f)
        (float, RecommendCardMoveDuration, 0.15f)
        (float, OrdinaryCardFadeSpeed, 6)
        (float, OrdinaryCardHoldTime, 0.7f)
        (float, OrdinaryCardInterval, 0.6f)
        (float, OrdinaryCardMoveDuration, 0.15f)
        (engine::Ref<engine::Image>, bg))
    std::vector<std::int32_t> oldIDlist;
    std::vector<std::int32_t> newIDlist;
    std::vector<engine::Ref<UICardCommonForm>> exceptCardList;
    std::vector<engine::Ref<UICardCommonForm>> ordinaryCardList;
    std::vector<engine::Ref<UICardCommonForm>> recommendCardList;
    engine::RoutineHandle exceptCard;
    engine::RoutineHandle ordinaryCard;
    engine::RoutineHandle recommendCard;
    std::int32_t exceptCount = 0;
    std::int32_t ordinaryCount = 0;
    std::int32_t recommendCount = 0;

    void RecordOldDeck();
    void RecordNewDeck();
    void ShowoptimizationEffect();
    void Close();
    void StartExceptEffect();
    void StartRecommendEffect();
    void StartOrdinaryEffect();
    void OnStartExceptEffect(engine::SceneObject* view);
    void OnStartRecommendEffect(engine::SceneObject* view);
    void OnStartOrdinaryEffect(engine::SceneObject* view);
    void OnOutExceptEffect(engine::SceneObject* view);
    void OnOutRecommendEffect(engine::SceneObject* view);
    void OnOutOrdinaryEffect(engine::SceneObject* view);

    void OnStarted() override;
    void OnFrame(float dt) override;

private:
    using Views = std::vector<engine::Ref<UICardCommonForm>>;
    enum class Group { Except, Recommend, Ordinary };
    // A view of `id` shown as its base card under `root`, hidden; none when the card or the root is missing.
    UICardCommonForm* MakeView(std::int32_t id, engine::SceneObject* root);
    engine::Routine PlayGroup(Group group);
    void Slide(engine::SceneObject* view, const Views& list, float x, float duration, bool tipOnDone);
    static bool Finished(std::int32_t count, const Views& list);
    void EndGroup(engine::RoutineHandle& handle, Views& list, std::int32_t& count);
    void Restore();
    // After the removed cards: the recommended group when there is one, else the ordinary group.
    void StartAfterExcept();
};
void RegisterCardDemonstrationType();
