#pragma once

#include <cstdint>
#include <string>

// The columns of a text row in every client language (language_UI, t_emailUI), in file order: the key,
// then one text a language. A row declares them with TABLE_COLUMNS (config/TableCells.h).
#define LANGUAGE_TEXT_COLUMNS(F)    \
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

// The column of a text row (language_UI, t_emailUI) for a client language value: 1 cn, 2 en, 3 fr, 4 de,
// 5 ru, 6 thailand, 7 spanish, 8 portuguese, 9 ita, 10 indonesia, 11 tc. The rows keep their columns in
// file order, which is not this one. Any other value gives the empty text, as does an absent cell; the
// caller decides what to show then.
template <class Row>
const std::string& LanguageColumn(const Row& row, std::int32_t language) {
    static const std::string empty;
    switch (language) {
        case 1: return row.Cn();
        case 2: return row.En();
        case 3: return row.Fr();
        case 4: return row.De();
        case 5: return row.Ru();
        case 6: return row.Thailand();
        case 7: return row.Spanish();
        case 8: return row.Portuguese();
        case 9: return row.Ita();
        case 10: return row.Indonesia();
        case 11: return row.Tc();
        default: return empty;
    }
}
