#pragma once

#include <string>

#include "engine/assets/DataFile.h"
#include "engine/templates/Template.h"

namespace engine {

// Writes templates in their canonical form: defaults left out, keys in a fixed order, floats in their
// shortest text. Reading the output and writing it again gives the same bytes.
class TemplateWriter {
public:
    static Json ToJson(const Template& t);
    static Json NodeJson(const TemplateNode& node);
    // Two-space indented JSON with a final newline.
    static std::string ToText(const Template& t);
};

}  // namespace engine
