/*
 * Turns three server messages into calls on the client: an error reason into a message box, a day
 * change into a lobby call, a change of server into a login reset or a reconnect. Each Action
 * looks up its target when it runs and gives up with an error line if none is registered. Nothing
 * is kept between calls but the constant table of reason texts.
 */
#include "protocol/system/SystemHandlers.h"

#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/LoginHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/LinkSystems.h"

namespace {

constexpr std::int32_t kSystemOkButton = 1;

void ReturnLand() { EventManager::Instance().Broadcast(UIEventDefine::UIReturnLand); }

}  // namespace

const std::map<std::int32_t, std::string>& ResErrorHandler::ReasonTexts() {
    static const std::map<std::int32_t, std::string> texts = {
        {-1, "未知错误"},
        {10000, "服务器关闭"},
        {10001, "登录玩家数量达到上限"},
        {10002, "IP禁止登录"},
        {10003, "登录区服错误"},
        {10004, "登录读取帐号失败"},
        {10005, "帐号禁止登录"},
        {10006, "没有此Gm帐号"},
        {10007, "已经在线"},
        {10008, "登录没有玩家"},
        {10100, "进入地图时玩家正在退出"},
        {10101, "进入地图时玩家地图不存在"},
        {10201, "角色创建数据库错误"},
        {11001, "角色名太短"},
        {11002, "角色名太长"},
        {11003, "名字重复"},
        {11004, "您输入的字符中含有敏感词汇请重新输入"},
        {11005, "您输入的字符中含有敏感词汇请重新输入"},
    };
    return texts;
}

void ResErrorHandler::Action() {
    const auto& texts = ReasonTexts();
    const auto it = texts.find(Msg().Reason());
    // An unknown reason ends here, before the hook is asked for, so it logs nothing even when no
    // message box is registered.
    if (it == texts.end()) return;
    auto box = Hook<MessageBoxHook>::Require("ResErrorHandler");
    if (!box) return;
    // The OK callback is a free function, so it can still be called once this handler is gone. The
    // cancel callback is null.
    box->ShowMessage("错误", it->second, true, kSystemOkButton, Callback<>(&ReturnLand), Callback<>(), "", "");
}

void ResCrossDayHandler::Action() {
    auto lobby = Hook<LobbyHook>::Require("ResCrossDayHandler");
    if (!lobby) return;
    // A registered hook does not mean an open lobby, so Exists is asked as well.
    if (lobby->Exists()) lobby->CrossDayMess();
}

void ResChangeServerHandler::Action() {
    const std::int32_t serverId = Msg().ServerId();
    if (serverId != 0) {
        auto login = Hook<LoginHook>::Require("ResChangeServerHandler");
        if (login) login->ResetLogin(serverId);
        // Returns even when no login hook was found: a nonzero id must not fall through to the
        // server-full dialog.
        return;
    }
    auto reconnect = LinkSystems::ReconnectSystem();
    if (!reconnect) {
        FLogger::LogError("ResChangeServerHandler: no reconnect system is registered");
        return;
    }
    reconnect->StartReconnect(kServerFullKey);
}
