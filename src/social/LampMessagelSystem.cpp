/*
 * Turns marquee records into display text, for the lobby queue or for a bracketed guild news line.
 * Both routes go through TextOf, where the record's model picks the text: 0 parses the content as
 * language pairs, 1 uses it as the key of a template filled from the parameters, and other models
 * show it raw. When TextOf gives nothing, the queue stays untouched and the guild line is empty.
 */
#include "social/LampMessagelSystem.h"

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "social/ServerTextParams.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

Map<std::string, std::string> LampMessagelSystem::GetLampParam(const std::string& lampParameter) const {
    return ParseModelValueParams(lampParameter, ModelDes, ValueDes, "marquee parameters");
}

std::vector<std::string> LampMessagelSystem::GetParams(const Map<std::string, std::string>& args) const {
    return ModelValueTexts(args);
}

// The scan goes on past a matching key whose flag is not 1, so a later row with the same key can
// still make it an honour. Without the table no key is one.
bool LampMessagelSystem::GetIsBool(const std::string& str) {
    const auto& table = SrcFactory::t_honorShowContainer;
    if (!table) return false;
    for (const auto& row : table->GetList()) {
        if (row && row->Key() == str && row->Whether_honor() == 1) return true;
    }
    return false;
}

std::optional<std::string> LampMessagelSystem::TextOf(const LampMessageInfo& info, bool needsSecond,
                                                      std::vector<std::string>& params) const {
    const std::string& content = info.LampContent();
    if (info.LampModel() == 0) return LanguageTool::parseLanguage(content);
    if (info.LampModel() != 1) return content;
    params = GetParams(GetLampParam(info.LampParameter()));
    const bool winRate = IsWinRateRecord(content);
    // Must come before params[1] is read below; a win rate needs two arguments even when the
    // caller does not ask for them.
    if ((winRate || needsSecond) && params.size() < 2) {
        FLogger::LogWarning("LampMessagelSystem: the record " + content + " lacks its second parameter; no line");
        return std::nullopt;
    }
    if (winRate) {
        std::optional<std::string> rate = WinRateShown(params[1]);
        if (!rate) {
            FLogger::LogWarning("LampMessagelSystem: the win rate of " + content + " is not whole; no line");
            return std::nullopt;
        }
        params[1] = std::move(*rate);
    }
    return InterfaceTextWith("brul_" + content, params);
}

void LampMessagelSystem::SetLampMessageInfo(std::shared_ptr<ResLampMessage> msg) {
    if (!msg || !msg->Lamp()) {
        FLogger::LogWarning("LampMessagelSystem: a marquee message without its record; ignored");
        return;
    }
    std::vector<std::string> params;
    std::optional<std::string> text = TextOf(*msg->Lamp(), false, params);
    if (!text) return;
    // Queued before the broadcast, so a handler that reads LampList finds the new line.
    LampList.push_back(std::move(*text));
    EventManager::Instance().Broadcast(UIEventDefine::UILamp_Refresh);
}

std::string LampMessagelSystem::GetGuildMess(const LampMessageInfo& info) const {
    const bool twelveWins = info.LampContent() == kTwelveWinsKey;
    std::vector<std::string> params;
    std::optional<std::string> text = TextOf(info, twelveWins, params);
    if (!text) return {};
    bool header = GetIsBool(info.LampContent());
    // Twelve wins keeps the header only when the second argument is exactly "10"; "8" gives the
    // bare bracketed line. Other models leave params empty, hence the size check.
    if (header && twelveWins) header = info.LampModel() == 1 && params.size() > 1 && params[1] == "10";
    std::string line = "【" + *text + "】";
    if (!header) return line;
    return UITool::AddColor(kHonourColour, LanguageTool::GetTextByKey(kHonourTitleKey)) + "\n" + line;
}
