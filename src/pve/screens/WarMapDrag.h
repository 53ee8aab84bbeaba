#pragma once

#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"
#include "foundation/Callback.h"

namespace pveview {

// Drag paging on the map area: a release more than a tenth of the screen width left of the press turns
// to the next page, right of it to the previous one; a shorter drag keeps the page.
class WarMapDrag : public engine::Script, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "WarMapDrag";

    engine::Vector3 m_pressDownPos;
    engine::Vector3 m_pressUpPos;
    bool m_isPress = false;
    Callback<> m_pageDownCall;
    Callback<> m_pageUpCall;
    Callback<> m_keepPageCall;

    static void RegisterTypes();
    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
};

}  // namespace pveview
