#pragma once

// Small readers of the treasury form's parts, shared by the form's two sources: texts, shown objects, the
// rolling number on a text, the named parts of a step item, a step's gold and a sub-panel's back key.

#include <cstdint>
#include <string>
#include <utility>

#include "config/tables/PvpTables.h"

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/TemplateParts.h"

namespace treasuryform_parts {

using uiparts::SetText;
using uiparts::Show;

inline UITextChangeValue* RollOf(const engine::Ref<engine::Text>& ref) {
    engine::Text* t = ref.TryGet();
    return t != nullptr ? t->Owner()->GetComponent<UITextChangeValue>() : nullptr;
}

// Rolls a text's number from `from` to `to`: its roller switched on without a suffix; the roll starts only
// when the two differ. A text without a roller shows the end value at once.
inline void Roll(const engine::Ref<engine::Text>& ref, int from, int to) {
    UITextChangeValue* roll = RollOf(ref);
    if (roll == nullptr) {
        SetText(ref, std::to_string(to));
        return;
    }
    roll->SetEnabled(true);
    roll->SetChangeValue(from, to, "");
}

template <class T>
engine::Ref<T> Part(engine::SceneObject* root, const char* path) {
    return engine::Ref<T>(uiparts::ChildComponent<T>(root, path));
}


// A step of the track: its win label, the first style (gold label, marker, gold picture) and the second
// style (gold label).
struct AwardItem {
    engine::Ref<engine::Text> WinText, Gold1, Gold2;
    engine::Ref<engine::SceneObject> Style1, Style2, Mark, GoldIcon;

    static AwardItem Of(engine::SceneObject* item) {
        AwardItem parts;
        parts.WinText = Part<engine::Text>(item, "WinText");
        parts.Style1 = uiparts::ChildObject(item, "Style1");
        parts.Gold1 = Part<engine::Text>(item, "Style1/Gold");
        parts.Mark = uiparts::ChildObject(item, "Style1/Mark");
        parts.GoldIcon = uiparts::ChildObject(item, "Style1/GoldIcon");
        parts.Style2 = uiparts::ChildObject(item, "Style2");
        parts.Gold2 = Part<engine::Text>(item, "Style2/Gold");
        return parts;
    }
};

// The gold of a step: the amount of its first reward pair; 0 when the row has none.
inline std::int32_t StepGold(const T_goldMatchRewardResolve& row) {
    const auto& rewards = row.RewardList();
    return !rewards.empty() && rewards.front().size() >= 2 ? rewards.front()[1] : 0;
}

// A back-key registration on a sub-panel, with its close action.
inline void BackKey(engine::SceneObject* panel, Callback<> action) {
    if (panel == nullptr) return;
    UIManagement* management = UIManagementOf(panel);
    management->callback = std::move(action);
}

}  // namespace treasuryform_parts
