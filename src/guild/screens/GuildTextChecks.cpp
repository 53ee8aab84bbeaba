/*
 * Cleans and judges the texts a player types for a guild. Both checks trim first, so surrounding
 * white space neither counts towards a limit nor causes a refusal. Each then applies its own rules
 * and ends in the shared emoji and word check. The first rule that fails shows its box and stops
 * the check, so one call shows at most one box.
 */
#include "guild/screens/GuildTextChecks.h"

#include <unicode/uchar.h>

#include <memory>

#include "foundation/GankTools.h"
#include "foundation/Utf16.h"
#include "guild/LabourUnionSystem.h"
#include "net/hooks/SdkHook.h"
#include "social/TextRules.h"
#include "social/WordFilter.h"
#include "ui/lang/LanguageTool.h"

namespace guildtextchecks {

namespace checks_detail {

void Mark(const std::string& text) {
    if (auto sdk = Hook<SdkHook>::Get()) sdk->LogMark(kRefusalMark, text);
}

// Emoji and a sensitive word, the steps both checks end with.
bool CheckEmojiAndWords(const std::string& trimmed) {
    // A character outside the basic plane takes two surrogate units in UTF-16, which is how emoji
    // are recognised here.
    if (TextRules::HasSurrogates(trimmed)) {
        LabourUnionSystem::ShowBox(LanguageTool::GetTextByKey("brul_UI_Text_名字中不要输入表情符号"), true);
        return false;
    }
    std::string word;
    WordFilter::ReplaceKeyWordsEx(trimmed, word);
    // The filter hands back the word it found through the second argument; empty means nothing
    // matched.
    if (!word.empty()) {
        LabourUnionSystem::ShowBox(LanguageTool::GetTextByKey("brul_您输入的字符中含有敏感词汇请重新输入", word),
                                   false);
        Mark("敏感词汇");
        return false;
    }
    return true;
}

}  // namespace checks_detail

using checks_detail::CheckEmojiAndWords;
using checks_detail::Mark;

std::string Trim(const std::string& text) {
    // Works on UTF-16 units so that a multi-byte space such as U+3000 is tested whole. Text of
    // white space only ends with begin equal to end and gives an empty string.
    const std::u16string units = utf16::FromUtf8(text);
    std::size_t begin = 0;
    std::size_t end = units.size();
    while (begin < end && u_isUWhiteSpace(units[begin])) ++begin;
    while (end > begin && u_isUWhiteSpace(units[end - 1])) --end;
    return utf16::ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

bool CheckGuildName(const std::string& text) {
    const std::string name = Trim(text);
    if (name.empty()) {
        LabourUnionSystem::ShowBox(LanguageTool::GetTextByKey("brul_公会名称不能为空"), true);
        return false;
    }
    // Width, not characters: six wide characters make 12 and pass, seven make 14 and are refused.
    if (GankTools::DisplayLength(name) >= kNameWidthLimit) {
        LabourUnionSystem::ShowBox(LanguageTool::GetTextByKey("brul_公会名称过长"), true);
        return false;
    }
    std::string unit;
    if (GankTools::ContainsSystemChars(name, unit)) {
        // A lone space would be invisible inside the message, so its name is shown instead.
        const std::string shown = unit == " " ? LanguageTool::GetTextByKey("brul_空格") : unit;
        LabourUnionSystem::ShowBox(LanguageTool::GetTextByKey("brul_公会名称不能包含系统字符", shown), true);
        Mark("公会名称不能包含系统字符");
        return false;
    }
    return CheckEmojiAndWords(name);
}

bool CheckGuildInfo(const std::string& text) {
    const std::string introduce = Trim(text);
    // Unlike the name, the introduction is optional.
    if (introduce.empty()) return true;
    if (introduce.size() > kMaxIntroduceBytes) {
        LabourUnionSystem::ShowBox(LanguageTool::GetTextByKey("brul_公会介绍过长"), true);
        return false;
    }
    return CheckEmojiAndWords(introduce);
}

}  // namespace guildtextchecks
