#pragma once

#include <string>

#include "config/TableCells.h"

// One interface text in every client language, keyed by `key` (mostly "brul_..."). The columns are in
// file order, which is not the language enumeration's (ita is sixth here).
#define Language_UIBean_COLUMNS(F)  \
    F(Text, Key, key)               \
    F(Text, Cn, cn)                 \
    F(Text, En, en)                 \
    F(Text, Fr, fr)                 \
    F(Text, De, de)                 \
    F(Text, Ru, ru)                 \
    F(Text, Ita, ita)               \
    F(Text, Spanish, spanish)       \
    F(Text, Portuguese, portuguese) \
    F(Text, Thailand, thailand)     \
    F(Text, Indonesia, indonesia)   \
    F(Text, Tc, tc)
class Language_UIBean : public TableRow<Language_UIBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return key; }

    TABLE_COLUMNS(Language_UIBean_COLUMNS)
};
#undef Language_UIBean_COLUMNS
