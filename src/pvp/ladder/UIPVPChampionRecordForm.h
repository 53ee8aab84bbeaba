#pragma once

#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The ladder's champion record: a panel the lobby makes once under its canvas and then shows and hides.
// It keeps its record-row template, but nothing tells it what a record row holds, so it fills none.
class UIPVPChampionRecordForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPVPChampionRecordForm";
    static constexpr const char* kTemplate = "UI/PVP/UIPVPChampionRecordForm";
    static constexpr const char* kRecordItem = "UI/PVP/ChampionRecordItem";

    void OnCreated() override;
    // Nothing to draw: the form is only shown and hidden.
    void Refresh() {}

    std::shared_ptr<engine::Template> recordItem;
    SCREEN_FIELDS(UIPVPChampionRecordForm,
        (engine::Ref<engine::SceneObject>, m_transform)
        (engine::Ref<engine::SceneObject>, m_itemContent))
};

void RegisterUIPVPChampionRecordFormType();
