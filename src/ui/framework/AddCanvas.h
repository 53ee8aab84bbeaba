#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// Gives its object a canvas of its own, drawn at a fixed sorting order (101 unless the template sets
// another) and taking pointer input on its own.
class AddCanvas : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "AddCanvas";

    SCREEN_FIELDS(AddCanvas,
        (int, Sorting, 101))
    engine::Ref<engine::Canvas> canvas;

    void OnCreated() override;
};
