/*
 * Turns one table row into a guide step. The constructor reads the columns in a fixed order
 * through small helpers that throw on bad cells, and its single catch ends the parse at the first
 * failure. Fields read before that point keep their parsed values, so moving a read changes what a
 * broken row leaves behind.
 */
#include "tutorial/GuideInfo.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "config/tables/TutorialTables.h"
#include "engine/json/BoundedJson.h"
#include "foundation/FLogger.h"

namespace guideinfo_detail {

using Json = nlohmann::json;

Json Array(const std::string& text, const char* column) {
    Json value = engine::safejson::Parse(text, column);
    if (!value.is_array()) throw std::runtime_error(std::string(column) + " is not an array");
    return value;
}

// The range is checked on the 64-bit value before narrowing, so 2147483648 throws instead of
// wrapping. A value written as 1.0 is a float in JSON and is refused too.
std::int32_t Int(const Json& value, const char* column) {
    if (!value.is_number_integer()) throw std::runtime_error(std::string(column) + " holds a value that is no integer");
    const auto n = value.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) throw std::runtime_error(std::string(column) + " holds a value out of range");
    return static_cast<std::int32_t>(n);
}

// A JSON string gives its content without the quotes; the number 21 becomes "21".
std::string Text(const Json& value) { return value.is_string() ? value.get<std::string>() : engine::safejson::Text(value); }

std::vector<std::string> Texts(const Json& array) {
    std::vector<std::string> out;
    out.reserve(array.size());
    for (const Json& v : array) out.push_back(Text(v));
    return out;
}

}  // namespace guideinfo_detail

GuideInfo::GuideInfo(const T_guideBean& row) {
    namespace d = guideinfo_detail;
    try {
        // Read first, because the catch below puts ID in the log line.
        ID = row.Id();
        guideType = row.Guide_type() == 1 ? GuideUIType::UI : GuideUIType::Battle;
        guidePara = row.Guide_para();
        for (const auto& v : d::Array(row.Start_condition(), "start_condition")) conditions.push_back(d::Int(v, "start_condition"));
        groupId = row.Procedure_group();
        groupPartId = row.Procedure_group_id();
        handleType = d::Texts(d::Array(row.Type(), "type"));
        if (!row.Parameter1().empty()) {
            const d::Json outer = d::Array(row.Parameter1(), "parameter1");
            // One row per outer element, so "[0, 21, 0, 0]" gives four rows: row 0 holds all four
            // texts and rows 1 to 3 stay empty.
            paramArray.assign(outer.size(), {});
            for (std::size_t k = 0; k < outer.size(); ++k) {
                // A flat array is the single row of handle entry 0.
                if (outer[k].is_array()) {
                    paramArray[k] = d::Texts(outer[k]);
                } else {
                    paramArray[0] = d::Texts(outer);
                }
            }
        }
        isFocus = row.IsFocus() == 1;
        focusAnchor = row.FocusAnchor();
        if (!row.FocusPostion().empty()) {
            const d::Json focus = d::Array(row.FocusPostion(), "focusPostion");
            if (focus.size() > focusPosition.size()) throw std::runtime_error("focusPostion holds more than 4 values");
            for (std::size_t i = 0; i < focus.size(); ++i) focusPosition[i] = d::Int(focus[i], "focusPostion");
        }
        isGuide = row.IsGuide() == 1;
        isPause = row.IsPause() == 1;
        if (!row.IsJump().empty()) {
            // Filled locally and moved in at the end, so a bad value leaves isJump absent, not
            // half filled.
            std::vector<std::int32_t> jump;
            for (const auto& v : d::Array(row.IsJump(), "isJump")) jump.push_back(d::Int(v, "isJump"));
            isJump = std::move(jump);
        }
    } catch (const std::exception& e) {
        FLogger::LogError(std::to_string(ID) + "  " + e.what());
    }
}

const std::vector<std::string>& GuideInfo::Row(std::size_t k) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<std::string> empty;
    return k < paramArray.size() ? paramArray[k] : empty;
}
