#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/LanguageColumns.h"
#include "config/TableCells.h"

// Tables of texts: mail texts, the hall-of-fame book, the blocked words and the older language table.
// Columns in file order.

// A system mail text in every client language, keyed by `key`. The columns are not in the language
// enumeration's order; LanguageColumn picks one. Texts are formats ({0}, {1}) for the project's formatter.
class T_emailUIBean : public TableRow<T_emailUIBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return key; }

    TABLE_COLUMNS(LANGUAGE_TEXT_COLUMNS)
};

class T_emailUIContainer : public TableContainer<T_emailUIBean> {};

// An entry of the hall-of-fame book (1 to 3); time is a language key of a format for year and month.
#define T_bookBean_COLUMNS(F) \
    F(Int, Id, id)            \
    F(Text, Value, value)     \
    F(Text, Time, time)       \
    F(Int, Isopen, isopen)
TABLE_ROW(T_bookBean, std::int32_t, id);
#undef T_bookBean_COLUMNS

class T_bookContainer : public TableContainer<T_bookBean> {};

// A month of the hall-of-fame book (1 to 12).
#define T_bookdescriptionBean_COLUMNS(F) \
    F(Int, Id, id)                       \
    F(Text, Value, value)
TABLE_ROW(T_bookdescriptionBean, std::int32_t, id);
#undef T_bookdescriptionBean_COLUMNS

class T_bookdescriptionContainer : public TableContainer<T_bookdescriptionBean> {};

// A blocked word or phrase of the chat filter, which takes every row in file order. An absent word reads
// as the empty text; the filter skips it.
#define T_sensitiveWordsBean_COLUMNS(F)     \
    F(Int, Id, id)                          \
    F(Text, SensitiveWords, sensitiveWords)
TABLE_ROW(T_sensitiveWordsBean, std::int32_t, id);
#undef T_sensitiveWordsBean_COLUMNS

class T_sensitiveWordsContainer : public TableContainer<T_sensitiveWordsBean> {};

// The older language table: the classes exist, but the table is not loaded (the interface texts come
// from language_UI).
#define T_languageBean_COLUMNS(F) \
    F(Text, Id, id)               \
    F(Text, Newkey, newkey)       \
    F(Text, Cn, cn)               \
    F(Text, En, en)               \
    F(Text, Fr, fr)               \
    F(Text, De, de)               \
    F(Text, Ru, ru)
TABLE_ROW(T_languageBean, std::string, id);
#undef T_languageBean_COLUMNS

class T_languageContainer : public TableContainer<T_languageBean> {};
