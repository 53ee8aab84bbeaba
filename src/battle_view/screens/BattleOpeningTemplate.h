#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataFile.h"
#include "engine/templates/TemplateBuilder.h"

namespace battle_view {

// The banners' skeleton ("in", "out" with its "attack_tx", "idle") and the versus logo's ("in", looping,
// with "attack_tx").
inline constexpr const char* kBannerSkeleton = "Spine/UI/BattleBanner";
inline constexpr const char* kVersusLogoSkeleton = "Spine/UI/VersusLogo";
inline constexpr const char* kBattleChatFormPath = "Templates/UI/Social/UIBattleChatForm";

// The battle view's opening and chat pieces: the loading splash on LoadingUI, the round and clash banners,
// the versus overlay with the board furniture it brings in, and the chat bubbles' emote and text children.
void AddOpening(engine::TemplateBuilder::NodeRef& root);
// The in-battle chat form.
engine::TemplateBuilder BattleChatFormTemplate();
engine::Json BannerSkeletonDocument();
engine::Json VersusLogoSkeletonDocument();
// Their shipped files, as (path under the resources folder, text).
std::vector<std::pair<std::string, std::string>> OpeningFiles();

}  // namespace battle_view
