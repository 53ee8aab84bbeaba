#pragma once

#include <string>

#include "config/TableCells.h"

// One interface text in every client language, keyed by `key` (mostly "brul_..."). The columns are in
// file order, which is not the language enumeration's (ita is sixth here).
class Language_UIBean : public TableRow<Language_UIBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return key; }

    template <class V>
    void Fields(V& v) {
        v.String("key", key);
        v.String("cn", cn);
        v.String("en", en);
        v.String("fr", fr);
        v.String("de", de);
        v.String("ru", ru);
        v.String("ita", ita);
        v.String("spanish", spanish);
        v.String("portuguese", portuguese);
        v.String("thailand", thailand);
        v.String("indonesia", indonesia);
        v.String("tc", tc);
    }

    CFG_TEXT(Key, key)
    CFG_TEXT(Cn, cn)
    CFG_TEXT(En, en)
    CFG_TEXT(Fr, fr)
    CFG_TEXT(De, de)
    CFG_TEXT(Ru, ru)
    CFG_TEXT(Ita, ita)
    CFG_TEXT(Spanish, spanish)
    CFG_TEXT(Portuguese, portuguese)
    CFG_TEXT(Thailand, thailand)
    CFG_TEXT(Indonesia, indonesia)
    CFG_TEXT(Tc, tc)
};
