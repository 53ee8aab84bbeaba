#include "app/hooks/GuildHooks.h"

#include "app/lobby/standins/GuildScreens.h"
#include "ui/framework/UIManager.h"

std::shared_ptr<UISearchGuildForm> GuildHooks::OpenSearchGuildForm() {
    CallLog::Add("UIManager.Open UISearchGuildForm");
    return UIManager::Instance().Open<UISearchGuildForm>(UILevelDefine::KNone);
}
