/*
 * Turns one press and its release into at most one page callback, chosen by the horizontal
 * distance between the two points; m_isPress pairs them.
 */
#include "pve/screens/WarMapDrag.h"

#include <string>

#include "engine/device/Device.h"
#include "engine/input/PointerData.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"

namespace pveview {

void WarMapDrag::OnPointerDown(engine::PointerData& data) {
    if (m_isPress) return;
    m_isPress = true;
    m_pressDownPos = {data.position.x, data.position.y, 0};
}

void WarMapDrag::OnPointerUp(engine::PointerData& data) {
    if (!m_isPress) return;
    m_isPress = false;
    m_pressUpPos = {data.position.x, data.position.y, 0};
    // With a width of 1085 the threshold is 108: dx 109 calls m_pageDownCall, dx 108 keeps the
    // page, and dx 0 calls nothing.
    const float dx = m_pressUpPos.x - m_pressDownPos.x;
    // The threshold is a whole number of pixels, as the screen width divides.
    const float threshold = static_cast<float>(engine::Screen::Width() / 10);
    if (dx > 0) {
        if (dx > threshold) {
            m_pageDownCall();
        } else {
            m_keepPageCall();
        }
    } else if (dx < 0) {
        if (dx < -threshold) {
            m_pageUpCall();
        } else {
            m_keepPageCall();
        }
    }
}

void WarMapDrag::RegisterTypes() { SCREEN_TYPE(WarMapDrag); }

}  // namespace pveview
