#include "app/hooks/GuildHooks.h"

#include "app/lobby/standins/GuildScreens.h"
#include "ui/framework/UIManager.h"

std::shared_ptr<UISearchGuildForm> GuildHooks::OpenSearchGuildForm() {
    CallLog::Add("UIManager.Open UISearchGuildForm");
    return UIManager::Instance().Open<UISearchGuildForm>(UILevelDefine::KNone);
}

void GuildHooks::ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info) {
    nowGuild = std::move(info);
    CallLog::Add(content ? "UIGuildInfoForm.RefreshGuildInfo" : "UIGuildInfoForm.RefreshGuildInfo (no content)");
}
