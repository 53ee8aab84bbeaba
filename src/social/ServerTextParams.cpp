/*
 * Turns the JSON parameters of a server text into the arguments of an interface text. Parsing
 * gives a map in position order, ModelValueTexts turns it into a list in that same order, and
 * InterfaceTextWith boxes the list for formatting. The order has to survive each step, because an
 * argument's index decides which placeholder it fills.
 */
#include "social/ServerTextParams.h"

#include <charconv>
#include <cstdint>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/json/BoundedJson.h"
#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"
#include "ui/lang/LanguageTool.h"

namespace servertextparams_detail {

// A string is taken directly, since its JSON text would carry quotes; a number such as 600 becomes
// "600".
std::string MemberText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return engine::safejson::Text(value);
}

// Strips only ASCII white space: the space and the range from tab to carriage return. Text made of
// nothing else becomes empty.
std::string Trimmed(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace servertextparams_detail

Map<std::string, std::string> ParseModelValueParams(std::string_view text, std::string_view modelPrefix,
                                                    std::string_view valuePrefix, std::string_view source) {
    Map<std::string, std::string> params;
    const nlohmann::json node = engine::safejson::Read(text, source);
    if (node.is_discarded() || !node.is_object()) return params;
    // The member count also bounds the positions tried: with VALUE_0 and VALUE_5 the count is 2,
    // so only positions 0 and 1 are looked up and VALUE_5 is left out.
    const std::size_t count = node.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string position = std::to_string(i);
        for (std::string_view prefix : {modelPrefix, valuePrefix}) {
            std::string key(prefix);
            key += position;
            const auto found = node.find(key);
            if (found == node.end()) continue;
            if (!params.ContainsKey(key)) params.Add(key, servertextparams_detail::MemberText(*found));
            // Leaves the prefix loop once a member is found, which is what lets the model member
            // win over the value member.
            break;
        }
    }
    return params;
}

std::vector<std::string> ModelValueTexts(const Map<std::string, std::string>& params) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(params.Count()));
    for (const auto& entry : params) {
        // Looks for the literal MODEL anywhere in the key, not for the prefix given to the parser;
        // a model prefix without that word would have its members shown as plain values.
        if (entry.Key.find("MODEL") != std::string::npos) {
            texts.push_back(LanguageTool::GetTextByKey("brul_" + servertextparams_detail::Trimmed(entry.Value)));
        } else {
            texts.push_back(entry.Value);
        }
    }
    return texts;
}

bool IsWinRateRecord(const std::string& content) {
    return content == "跑马灯_魔盒对决_获得最高胜率" || content == "跑马灯_魔盒对决_胜率第2" ||
           content == "跑马灯_魔盒对决_胜率第3";
}

std::optional<std::string> WinRateShown(const std::string& param) {
    std::int64_t rate = 0;
    const char* end = param.data() + param.size();
    const auto [ptr, ec] = std::from_chars(param.data(), end, rate);
    // Parsing stops at the first character that is not a digit, so "7.5" ends early and is
    // refused, as is a number too large for 64 bits. A leading minus is accepted.
    if (param.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return engine::Boxed(static_cast<double>(rate) / 10.0).ToString() + "%";
}

std::string InterfaceTextWith(const std::string& key, const std::vector<std::string>& args) {
    std::vector<engine::Boxed> boxed;
    boxed.reserve(args.size());
    for (const std::string& arg : args) boxed.push_back(formatdetail::Box(arg));
    return LanguageTool::TextOf(key, LanguageTool::CurrentLanguage(), std::span<const engine::Boxed>(boxed),
                                !boxed.empty());
}
