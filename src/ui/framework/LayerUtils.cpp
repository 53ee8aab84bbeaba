/*
 * Looks layer numbers up by name on each call and does the mask arithmetic on them. Both mask
 * functions reduce the layer through the same helper, so they agree on numbers outside 0 to 31.
 */
#include "ui/framework/LayerUtils.h"

#include <string>

#include "engine/objects/Layers.h"

namespace {

int Named(std::string_view name) { return engine::Layers::NameToLayer(std::string(name)); }

// The shift count of a layer: the low five bits, so a negative layer wraps as a mask shift does.
std::uint32_t Bit(int layer) { return static_cast<std::uint32_t>(layer) & 31u; }

}  // namespace

int LayerUtils::Default() { return Named(LayerNameDefine::Default); }
int LayerUtils::NPC() { return Named(LayerNameDefine::NPC); }
int LayerUtils::LocalPlayer() { return Named(LayerNameDefine::LocalPlayer); }
int LayerUtils::RemotePlayer() { return Named(LayerNameDefine::RemotePlayer); }
int LayerUtils::Monster() { return Named(LayerNameDefine::Monster); }
int LayerUtils::VFX() { return Named(LayerNameDefine::VFX); }
int LayerUtils::TolmUI() { return Named(LayerNameDefine::TolmUI); }
int LayerUtils::UIModel() { return Named(LayerNameDefine::UIModel); }
int LayerUtils::Nothing() { return Named(LayerNameDefine::Nothing); }

bool LayerUtils::ContainLayer(int layer, std::int32_t mask) {
    // The unsigned shift brings in zeros even when bit 31 is set. For layer 37 and mask 0x22 the
    // shift is 5, and 0x22 >> 5 is 1, so the layer is contained.
    return ((static_cast<std::uint32_t>(mask) >> Bit(layer)) & 1u) != 0;
}

std::int32_t LayerUtils::LayerToMask(int layer) { return static_cast<std::int32_t>(1u << Bit(layer)); }
