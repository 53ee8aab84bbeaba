#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

// The screen's fill function: the data index and the pooled item to show it.
using UpdateChildrenCallbackDelegate = Callback<int, engine::Transform*>;

// A vertical list of any length over a small pool of item objects: the grid layout places the pool once,
// then this component moves whole rows from one end to the other as the list scrolls and asks the screen
// to fill each moved item with the data of its new index.
class InfinityGridLayoutGroup : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "InfinityGridLayoutGroup";

    SCREEN_FIELDS(InfinityGridLayoutGroup,
        (int, minAmount, 0))
    engine::UiRect* rectTransform = nullptr;
    engine::GridLayout* gridLayoutGroup = nullptr;
    engine::SizeFitter* contentSizeFitter = nullptr;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::UiRect*> children;
    engine::Vector2 startPosition;
    int amount = 0;
    int trueNumber = 0;
    float pullNum = 0;
    UpdateChildrenCallbackDelegate updateChildrenCallback;
    int realIndex = -1;
    bool hasInit = false;
    engine::Vector2 gridLayoutSize;
    engine::Vector2 gridLayoutPos;
    std::map<engine::UiRect*, engine::Vector2> childsAnchoredPosition;
    std::map<engine::UiRect*, int> childsSiblingIndex;

    void SetAmount(int count);
    void UpdateChildren();
    void ScrollCallback(engine::Vector2 value);
    void UpdateChildrenCallback(int index, engine::Transform* item);

    void OnEnabled() override;

private:
    engine::Routine InitChildren();
    void StartInit();
    void CollectChildren();
    // Grows (+1) or shrinks (-1) the grid by rows of one cell height plus spacing.
    void Resize(float rows);

    engine::RoutineHandle initRoutine_;
};
