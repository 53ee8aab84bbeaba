#include "protocol/guild/GuildHandlers.h"

#include <fmt/format.h>

#include <string>
#include "config/SrcFactory.h"
#include "foundation/FLogger.h"
#include "foundation/LanguageText.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/MessageBoxHook.h"

namespace {

constexpr const char* kBossNameUser = "ResNewBossNameHandler (136114)";

// Whole hours of the t_global row's integer; a missing table or row counts as 0, with one error line.
std::int32_t GuildLeaveRowHours(std::int32_t row) {
    const auto& table = SrcFactory::t_globalContainer;
    const auto bean = table ? table->GetBean(row) : nullptr;
    if (!bean) {
        FLogger::LogError(fmt::format("{}: t_global row {} is missing; its hours count as 0", kBossNameUser, row));
        return 0;
    }
    return bean->IntValue() / 3600;
}

}  // namespace

void ResNewBossNameHandler::Action() {
    auto guild = Require<GuildHook>();
    if (!guild) return;
    const std::int32_t h82 = GuildLeaveRowHours(82);
    const std::int32_t h92 = GuildLeaveRowHours(92);
    std::string guildName;
    if (const auto viewed = guild->NowGuildName()) {
        guildName = *viewed;
    } else {
        FLogger::LogWarning(fmt::format("{}: no guild is viewed; the guild name is empty", kBossNameUser));
    }
    // Names are arguments only: neither the guild's nor the member's name is ever a format.
    const std::string& name = Msg().Name();
    const std::string text = name.empty() ? LanguageText("brul_公会提示_解散公会", guildName, h82, h92)
                                          : LanguageText("brul_公会提示_会长离开", guildName, name, h82, h92);
    auto box = Require<MessageBoxHook>();
    if (!box) return;
    // The OK action looks the guild up when pressed, so it needs nothing of this handler.
    Callback<> onOk([] {
        auto current = Hook<GuildHook>::Require(kBossNameUser);
        if (current && !current->LeaveGuild()) {
            FLogger::LogWarning(fmt::format("{}: no guild info screen to leave from", kBossNameUser));
        }
    });
    box->ShowMessage("brul_提示", text, false, 2, std::move(onOk), {}, "", "");
}

