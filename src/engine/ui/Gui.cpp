/*
 * Records label calls in a list held as an extension of the running runtime: Label appends, Labels
 * reads by reference, BeginFrame empties it, and all three need that runtime.
 */
#include "engine/ui/Gui.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
struct GuiRecord {
    std::vector<Gui::LabelCall> labels;
};

GuiRecord& Record() {
    return Runtime::Require("Gui needs a running engine runtime").Extension<GuiRecord>();
}
}  // namespace

void Gui::Label(Rect rect, const std::string& text, GuiStyle style) { Record().labels.push_back({rect, text, style}); }
const std::vector<Gui::LabelCall>& Gui::Labels() { return Record().labels; }
void Gui::BeginFrame() { Record().labels.clear(); }

}  // namespace engine
