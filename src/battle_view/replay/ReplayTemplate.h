#pragma once

#include <string>
#include <vector>

#include "engine/templates/TemplateBuilder.h"

namespace battle_view {

// The replay list panel as ReplayControl expects it: the canvas, three tabs wired to ClickBtnType 0-2,
// the weekly reminder, the scrolled content and the inactive row template with every ReplayItem field
// bound. tools/battleviewgen writes it out; the shipped file must equal it.
engine::TemplateBuilder ReplayListTemplate();
std::string ReplayListText();
// The tabs' normal pictures, then their selected ones, in tab order.
std::vector<std::string> ReplayTabPictures();
// The battle view's replay bar (its buttons by name under RepZone), clock, mana texts, ready marks and
// end mask, bound to the controller `sys`.
void AddReplayBar(engine::TemplateBuilder::NodeRef& root, engine::TemplateBuilder::ComponentRef& sys);
// The number of star images of each side of a points-match row.
inline constexpr int kReplayRowStars = 5;

}  // namespace battle_view
