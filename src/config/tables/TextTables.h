#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// Tables of texts: mail texts, the hall-of-fame book, the blocked words and the older language table.
// Columns in file order.

// A system mail text in every client language, keyed by `key`. The columns are not in the language
// enumeration's order; LanguageColumn picks one. Texts are formats ({0}, {1}) for the project's formatter.
class T_emailUIBean : public TableRow<T_emailUIBean> {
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

class T_emailUIContainer : public TableContainer<T_emailUIBean> {};

// An entry of the hall-of-fame book (1 to 3); time is a language key of a format for year and month.
class T_bookBean : public TableRow<T_bookBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("value", value);
        v.String("time", time);
        v.Int("isopen", isopen);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Value, value)
    CFG_TEXT(Time, time)
    CFG_INT(Isopen, isopen)
};

class T_bookContainer : public TableContainer<T_bookBean> {};

// A month of the hall-of-fame book (1 to 12).
class T_bookdescriptionBean : public TableRow<T_bookdescriptionBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("value", value);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Value, value)
};

class T_bookdescriptionContainer : public TableContainer<T_bookdescriptionBean> {};

// A blocked word or phrase of the chat filter, which takes every row in file order. An absent word reads
// as the empty text; the filter skips it.
class T_sensitiveWordsBean : public TableRow<T_sensitiveWordsBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("sensitiveWords", sensitiveWords);
    }

    CFG_INT(Id, id)
    CFG_TEXT(SensitiveWords, sensitiveWords)
};

class T_sensitiveWordsContainer : public TableContainer<T_sensitiveWordsBean> {};

// The older language table: the classes exist, but the table is not loaded (the interface texts come
// from language_UI).
class T_languageBean : public TableRow<T_languageBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.String("newkey", newkey);
        v.String("cn", cn);
        v.String("en", en);
        v.String("fr", fr);
        v.String("de", de);
        v.String("ru", ru);
    }

    CFG_TEXT(Id, id)
    CFG_TEXT(Newkey, newkey)
    CFG_TEXT(Cn, cn)
    CFG_TEXT(En, en)
    CFG_TEXT(Fr, fr)
    CFG_TEXT(De, de)
    CFG_TEXT(Ru, ru)
};

class T_languageContainer : public TableContainer<T_languageBean> {};
