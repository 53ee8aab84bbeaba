#pragma once

#include <string>
#include <string_view>
#include <vector>

// List cells of the config tables are JSON arrays in which ";" separates elements as "," does (the
// designers' tools write ";"). The cell parsers read ",", so a list cell goes through this pre-pass first:
// every ";" outside a JSON string becomes ","; text inside strings, escapes included, is kept as it is.
inline std::string NormalizeListCell(std::string_view text) {
    std::string out(text);
    bool inString = false;
    bool escaped = false;
    for (char& c : out) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == ';') {
            c = ',';
        }
    }
    return out;
}

// The stage ids of a stage-id list cell (t_campaignmap map_list, t_pve relation_id). The designers may put
// several ids in one element, separated by ";"; each element is split there, in order, and empty pieces
// are dropped.
inline std::vector<std::string> SplitStageIds(const std::vector<std::string>& list) {
    std::vector<std::string> ids;
    for (const std::string& element : list) {
        std::string_view rest(element);
        while (true) {
            const std::size_t cut = rest.find(';');
            const std::string_view piece = rest.substr(0, cut);
            if (!piece.empty()) ids.emplace_back(piece);
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
    return ids;
}
