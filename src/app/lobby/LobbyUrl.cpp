/*
 * Decides in two passes: first the scheme and the byte after it, then each byte of the whole
 * string against the refused ones.
 */
#include "app/lobby/LobbyUrl.h"

#include <cctype>
#include <string>

bool IsOpenableWebUrl(std::string_view url) {
    // Eight characters cover the longer scheme, and substr simply returns fewer for a shorter url,
    // so an empty one falls through to false.
    std::string lower(url.substr(0, 8));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest = 0;
    if (lower.rfind("https://", 0) == 0) {
        rest = 8;
    } else if (lower.rfind("http://", 0) == 0) {
        rest = 7;
    } else {
        return false;
    }
    // A host must follow the scheme.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#' || url[rest] == ':') {
        return false;
    }
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') {
            return false;
        }
    }
    return true;
}
