/*
 * Finds the three join-method buttons with their marks and shows the chosen mark by scale. The
 * order of the names fixes the method number, so button, mark and value share one index.
 */
#include "guild/screens/GuildProfileForm.h"

#include "engine/math/Vector3.h"

namespace guildprofileform_detail {

constexpr const char* kChoices[3] = {"joinAny", "joinManager", "joinBoss"};

}  // namespace guildprofileform_detail

void GuildJoinChoices::Find(const engine::SceneObject* root, const std::string& list) {
    for (int i = 0; i < 3; ++i) {
        const std::string at = list + guildprofileform_detail::kChoices[i];
        buttons[i] = guildforms::ChildOf<engine::Button>(root, at);
        // `list` must end in a slash: "BG/down/joinList/" gives
        // "BG/down/joinList/joinAny/joinAnyOnImage" for the first mark.
        marks[i] = guildforms::ObjectAt(root, at + "/" + guildprofileform_detail::kChoices[i] + "OnImage");
    }
}

void GuildJoinChoices::Mark(std::int32_t method) const {
    if (method < 0 || method > 2) return;
    for (int i = 0; i < 3; ++i) {
        const float scale = i == method ? 1.0f : 0.0f;
        if (engine::SceneObject* mark = marks[i].TryGet()) mark->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

