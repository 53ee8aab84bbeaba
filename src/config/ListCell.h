#pragma once

#include <string>
#include <string_view>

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
