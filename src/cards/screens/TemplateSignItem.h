#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One card of a reward list (the sign-in week reward form fills one cell per card id): every call adds one
// more card view under CardTran.
class TemplateSignItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "TemplateSignItem";

    SCREEN_FIELDS(TemplateSignItem,
        (std::shared_ptr<engine::Template>, CardItem)
        (engine::Ref<engine::Transform>, CardTran))

    void ShowCardID(std::int32_t id);

    void OnCreated() override;
};

void RegisterTemplateSignItemType();
