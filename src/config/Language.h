#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/SettingFields.h"
#include "foundation/Fields.h"

// One key of the older language file with its texts.
SETTING_RECORD(LanguageEntry,
    (String, std::string, Key, 1)
    (String, std::string, CN, 2)
    (String, std::string, EN, 3)
    (String, std::string, FR, 4)
    (String, std::string, DE, 5)
    (String, std::string, RU, 6)
    (String, std::string, ita, 7));

// The older language record (language.proto); the interface texts now come from the language_UI table.
SETTING_RECORD(Language, (List, std::optional<std::vector<std::shared_ptr<LanguageEntry>>>, Entries, 1));
