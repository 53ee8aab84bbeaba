/*
 * Writes guild form requests to CallLog without opening a form; showing a guild's info also keeps
 * it in nowGuild.
 */
#include "app/hooks/GuildHooks.h"


std::shared_ptr<UIBase> GuildHooks::OpenSearchGuildForm() {
    CallLog::Add("UIManager.Open UISearchGuildForm");
    return nullptr;
}

void GuildHooks::ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info) {
    nowGuild = std::move(info);
    CallLog::Add(content ? "UIGuildInfoForm.RefreshGuildInfo" : "UIGuildInfoForm.RefreshGuildInfo (no content)");
}
