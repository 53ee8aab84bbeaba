#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ByteBuffer.h"

// The declarative form of a table for fixtures and default content: one JSON file per table,
//     {"version": 1, "rows": [{"id": 1, "name": "...", "blue_cardID": [3001, 3002]}]}
// with the row class's column names as keys. A missing column is written as int 0 or absent text; a text
// column given as a JSON value is written as its compact JSON text, a string as it stands. Any table of
// SrcFactory's list is known by its file name.
class TableSampleSet {
public:
    static bool Knows(std::string_view table);

    // The inflated table bytes of a sample. An unknown column, a value of the wrong type or a malformed
    // sample throws engine::FormatError naming `file` and the column.
    static std::vector<std::uint8_t> Build(std::string_view table, const nlohmann::json& sample,
                                           const std::string& file);
    // Reads inflated table bytes back row by row and compares them field by field with the sample: empty
    // when equal, else what differs ("row 2: name").
    static std::string Diff(std::string_view table, const nlohmann::json& sample, ByteBuffer& inflated);
    // A table of `rows` made-up rows: int columns the row index, text columns distinct JSON texts
    // [[n, column]] (so every JSON parser and Init takes them); used by the load benchmark.
    static std::vector<std::uint8_t> Synthetic(std::string_view table, std::int32_t rows);
};
