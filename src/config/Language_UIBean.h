#pragma once

#include <string>

#include "config/LanguageColumns.h"
#include "config/TableCells.h"

// One interface text in every client language, keyed by `key` (mostly "brul_..."). The columns are in
// file order, which is not the language enumeration's (ita is sixth here).
class Language_UIBean : public TableRow<Language_UIBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return key; }

    TABLE_COLUMNS(LANGUAGE_TEXT_COLUMNS)
};
