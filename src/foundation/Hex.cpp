/*
 * Turns bytes into hexadecimal text and parses such text back, rejecting malformed input with a
 * FormatError that quotes the whole text.
 */
#include "foundation/Hex.h"

#include "engine/runtime/Errors.h"

namespace hex {

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // Two digits and a separator for each byte, one character more than is needed.
    out.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::vector<std::uint8_t> FromHex(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> out;
    // Holds the first digit of an open pair, or -1 between pairs: "AC" stores 10, then yields 10 *
    // 16 + 12 = 172.
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '|') {
            // A separator may not split a pair, so "A C" fails.
            if (high >= 0) throw engine::FormatError("odd hexadecimal digit in \"" + std::string(text) + "\"");
            continue;
        }
        const int d = digit(c);
        if (d < 0) throw engine::FormatError("not a hexadecimal digit in \"" + std::string(text) + "\"");
        if (high < 0) {
            high = d;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0) throw engine::FormatError("odd hexadecimal digit in \"" + std::string(text) + "\"");
    return out;
}

}  // namespace hex
