#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

// A stage is named by its t_pve id: the campaign number and the stage number, both decimal integers with an
// optional sign, joined by "_" (campaign 1, stage 3 is "1_3"). Ids come from the server and the tables, so
// every reader parses them here and skips one that does not parse.
struct StageId {
    std::int32_t campaign = 0;
    std::int32_t stage = 0;

    friend bool operator==(const StageId&, const StageId&) = default;
};

namespace stageiddetail {

// The whole of `text` as one decimal int32 with an optional "+" or "-"; none for anything else.
inline std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return std::nullopt;  // "+-3" is no number
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace stageiddetail

// "campaign_stage" as its two numbers; none when the text is not exactly two integers around one "_".
inline std::optional<StageId> ParseStageId(std::string_view id) {
    const std::size_t cut = id.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto campaign = stageiddetail::ParseDecimal(id.substr(0, cut));
    const auto stage = stageiddetail::ParseDecimal(id.substr(cut + 1));
    if (!campaign || !stage) return std::nullopt;
    return StageId{*campaign, *stage};
}

// The stage number of a stage key: the part after the first "_", or the whole key when it has none (the
// lobby's keys may carry the number alone).
inline std::optional<std::int32_t> ParseStageNumber(std::string_view key) {
    const std::size_t cut = key.find('_');
    return stageiddetail::ParseDecimal(cut == std::string_view::npos ? key : key.substr(cut + 1));
}
