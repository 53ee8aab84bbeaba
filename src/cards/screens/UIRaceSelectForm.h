#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

// A race tab of the card manager. Its highlight follows the race broadcast; its click reports its race.
class UIRaceSelectForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRaceSelectForm";

    SCREEN_FIELDS(UIRaceSelectForm,
        (engine::Ref<engine::Image>, RaceIcon)
        // The highlight: alpha 1 while selected, 0 otherwise; its colour is kept.
        (engine::Ref<engine::Image>, BgIcon)
        // -1 for all races.
        (std::int32_t, RaceIndex, 0)
        (engine::Ref<engine::Button>, RaceFilterBtn)
        (bool, isSelected, false))
    Callback<std::int32_t> SelectRace;

    void Refresh(std::int32_t Index);
    void RefreshRace(std::int32_t index);
    void FilterCard();
    void CancelSelect();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void SetHighlight(bool on);
    bool registered_ = false;
};
