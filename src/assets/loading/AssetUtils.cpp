/*
 * Turns a model kind and number into a template name, and filters sound names by kind. The name
 * comes from a table of format patterns indexed by the kind; both functions answer with an empty
 * string when the code is out of range.
 */
#include "assets/loading/AssetUtils.h"

#include <array>
#include <optional>

#include "foundation/CompositeFormat.h"

namespace {

// Indexed by ModelTypeCode.
constexpr std::array<std::string_view, 22> kModelNamePatterns = {
    "tpl_m_{0:D3}",           "tpl_player_{0:D3}",   "tpl_m_{0:D3}",         "tpl_obj_{0:D3}",
    "tpl_m_{0:D3}",           "tpl_mount_{0:D3}",    "tpl_w_{0:D3}",         "tpl_c_{0:D3}",
    "tpl_pet_{0:D3}",         "tpl_e_body_{0:D3}",   "tpl_e_cloak_{0:D3}",   "tpl_e_weapon_{0:D3}",
    "tpl_e_mount_{0:D3}",     "tpl_e_pet_{0:D3}",    "tpl_e_monster_{0:D3}", "tpl_fx_skill_{0:D3}",
    "tpl_fx_ui_{0:D3}_{1}",   "tpl_fx_public_{0:D3}_{1}", "tpl_e_object_{0:D3}", "tpl_e_buff_{0:D3}",
    "tpl_e_body_{0:D3}",      "tpl_wing_{0:D3}",
};
// 22 patterns for kinds 0 to 21: a new last kind must move this line and the range test below
// together.
static_assert(kModelNamePatterns.size() == static_cast<std::size_t>(ModelTypeCode::Wing) + 1);

}  // namespace

std::string AssetUtils::GetModelAssetPath(ModelTypeCode type, std::int32_t code, std::int32_t index) {
    if (code < 1) return "";
    const int t = static_cast<int>(type);
    const std::string_view pattern =
        (t >= 1 && t <= static_cast<int>(ModelTypeCode::Wing)) ? kModelNamePatterns[static_cast<std::size_t>(t)]
                                                                : kModelNamePatterns[0];
    // Patterns without {1} ignore the index: Player, 12, 3 gives tpl_player_012.
    return Format(pattern, code, index);
}

std::string AssetUtils::GetAudioFilePath(const std::string& name, AudioTypeCode code) {
    const int c = static_cast<int>(code);
    return (c >= 1 && c <= 5) ? name : std::string();
}
