#pragma once

// Matching of recorded call lines in handler tests. Tests only.

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace prototest {

// A battle-log call as the fakes record it: "Logdebug " and each part followed by two spaces, as
// FLogger.Combine joins them.
inline std::string Line(std::initializer_list<std::string> parts) {
    std::string out = "Logdebug ";
    for (const std::string& p : parts) out += p + "  ";
    return out;
}

// Whether `text` matches `pattern`, where "{N}" stands for one or more digits and "{D}" for any text of
// at least one character (a clock reading).
inline bool Matches(const std::string& text, const std::string& pattern) {
    const auto n = pattern.find("{N}");
    const auto d = pattern.find("{D}");
    const auto at = n != std::string::npos ? n : d;
    if (at == std::string::npos) return text == pattern;
    const std::string head = pattern.substr(0, at);
    const std::string tail = pattern.substr(at + 3);
    if (text.size() < head.size() + tail.size() + 1) return false;
    if (text.compare(0, head.size(), head) != 0) return false;
    if (text.compare(text.size() - tail.size(), tail.size(), tail) != 0) return false;
    const std::string middle = text.substr(head.size(), text.size() - head.size() - tail.size());
    if (at == n) {
        for (char c : middle) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
    }
    return true;
}

// The calls against the patterns, in order; an empty text when they match, else the first difference.
inline std::string CompareCalls(const std::vector<std::string>& calls, const std::vector<std::string>& patterns) {
    for (std::size_t i = 0; i < calls.size() || i < patterns.size(); ++i) {
        const std::string got = i < calls.size() ? calls[i] : "(nothing)";
        const std::string want = i < patterns.size() ? patterns[i] : "(nothing)";
        if (i >= calls.size() || i >= patterns.size() || !Matches(got, want)) {
            return "call " + std::to_string(i) + ": got '" + got + "', want '" + want + "'";
        }
    }
    return {};
}

}  // namespace prototest
