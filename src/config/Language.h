#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// One key of the older language file with its texts.
#define LanguageEntry_FIELDS(F)    \
    F(String, std::string, Key, 1) \
    F(String, std::string, CN, 2)  \
    F(String, std::string, EN, 3)  \
    F(String, std::string, FR, 4)  \
    F(String, std::string, DE, 5)  \
    F(String, std::string, RU, 6)  \
    F(String, std::string, ita, 7)
struct LanguageEntry {
    SETTING_FIELDS(LanguageEntry_FIELDS)
};
#undef LanguageEntry_FIELDS

// The older language record (language.proto); the interface texts now come from the language_UI table.
#define Language_FIELDS(F) \
    F(List, std::optional<std::vector<std::shared_ptr<LanguageEntry>>>, Entries, 1)
struct Language {
    SETTING_FIELDS(Language_FIELDS)
};
#undef Language_FIELDS
