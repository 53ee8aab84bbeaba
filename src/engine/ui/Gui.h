#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

struct GuiStyle {
    int fontSize = 14;
    Color color = Color::white;
};

// The immediate-mode recorder scripts draw into from OnGui. Headless, a frame's calls are recorded so
// tests can read what was drawn; the record starts empty at the end-of-frame stage of every frame.
class Gui {
public:
    struct LabelCall {
        Rect rect;
        std::string text;
        GuiStyle style;
    };

    static void Label(Rect rect, const std::string& text, GuiStyle style = {});
    static const std::vector<LabelCall>& Labels();
    static void BeginFrame();
};

}  // namespace engine
