#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The build-deck-by-race form: seven race toggles, a tip that follows the choice and a build button. Its
// race choice (at most two races, oldest first) is what the one-key deck build reads. Main thread only.
class UIBuildDeckForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBuildDeckForm";
    static constexpr const char* kTemplate = "UI/CardManager/UIBuildDeckForm";
    static constexpr const char* kRaceTemplate = "UI/CardManager/UIBuildRaceItemForm";
    static constexpr std::int32_t kRaces = 7;
    static constexpr std::int32_t kFewestCards = 40;

    static inline std::vector<std::int32_t> RaceIndex;

    std::shared_ptr<engine::Template> RaceTemplate;
    SCREEN_FIELDS(UIBuildDeckForm,
        (engine::Ref<engine::Transform>, RaceGroupTrans)
        (engine::Ref<engine::Text>, TipText)
        (engine::Ref<engine::SceneObject>, HelpTipObj)
        (engine::Ref<engine::Button>, HelpCloseBtn))
    std::int32_t Num = 0;
    engine::Ref<engine::UiRect> rect;

    void Init();
    void RefreshTip();
    void BuildDeck();
    void CloseForm();
    void OpenTipObj();
    void CloseTipObj();

    static void ResetStatics() { RaceIndex.clear(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { Init(); }
    void OnDestroyed() override;
};

// One race toggle of the form: the race's icon and owned-card count.
class UIBuildRaceItemForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBuildRaceItemForm";

    SCREEN_FIELDS(UIBuildRaceItemForm,
        (engine::Ref<engine::Text>, RaceNum)
        (engine::Ref<engine::Image>, RaceIcon)
        (engine::Ref<engine::Toggle>, RaceSelect))
    std::int32_t _Race = 0;

    void Refresh(std::int32_t race);
    void SelectChange(bool on);
    void RefreshToggle();

    void OnStarted() override;
    void OnEnabled() override { ShowCount(); }
    void OnDestroyed() override;

private:
    void ShowCount();
};

void RegisterBuildDeckFormTypes();
