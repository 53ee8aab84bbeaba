#pragma once

#include <unicode/ucnv.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/Errors.h"

// The ICU converters the text reader and writer share.
namespace Common::textconverters {

// True for "", "UTF-8", "utf8", "utf_8" and the like: the text passes through without a converter.
inline bool IsUtf8Name(std::string_view encoding) {
    std::string lower;
    for (char c : encoding) {
        if (c != '-' && c != '_') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.empty() || lower == "utf8";
}

// engine::ArgumentError for an encoding that ICU does not know.
inline UConverter* Open(std::string_view name) {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(std::string(name).c_str(), &err);
    if (U_FAILURE(err) || conv == nullptr) {
        if (conv != nullptr) ucnv_close(conv);
        throw engine::ArgumentError("Unknown text encoding '" + std::string(name) + "'.", "encoding");
    }
    return conv;
}

// The converter for `encoding`, then a UTF-8 one; when the second fails the first is closed again.
inline std::pair<UConverter*, UConverter*> OpenWithUtf8(std::string_view encoding) {
    UConverter* outer = Open(encoding);
    try {
        return {outer, Open("UTF-8")};
    } catch (...) {
        ucnv_close(outer);
        throw;
    }
}

}  // namespace Common::textconverters
