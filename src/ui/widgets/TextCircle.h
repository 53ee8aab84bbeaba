#pragma once

#include <string_view>
#include <vector>

#include "engine/templates/TemplateFields.h"
#include "engine/ui/Graphic.h"

// Bends a one-line text along an arc: each character (a group of six triangle-list vertices) is turned to
// follow a circle of `radius`, over its top (or its bottom when `invert`), and the whole text is moved back
// so its centroid stays where the flat text had it. Needs a Text on the same object.
class TextCircle : public engine::MeshEffect {
public:
    static constexpr std::string_view kTypeName = "TextCircle";

    SCREEN_FIELDS(TextCircle,
        (int, radius, 50)
        (float, spaceCoff, 1)
        (bool, invert, false))

    void ModifyMesh(std::vector<engine::UiVertex>& triangles) override;
};
