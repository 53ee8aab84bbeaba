#pragma once

#include "foundation/Fields.h"

// A settings record declared once: one line a field, in wire order, and the public member and its `Fields(v)`
// entry come from that line.
//
//     #define RarityWeight_FIELDS(F)
//         F(Int, std::int32_t, Legendary, 1)
//         F(Double, double, IntervalMinutes, 2, 120.0)
//     struct RarityWeight {
//         SETTING_FIELDS(RarityWeight_FIELDS)
//     };
//     #undef RarityWeight_FIELDS
//
// (the list's lines joined by backslashes). A line is F(kind, C++ type, Name, wire number[, default]): the
// kind is the visitor's call (`v.Int("Legendary", Legendary, Pb{1})`); the member starts at the default,
// else value-initialised (0, empty, none).
#define SETTING_FIELDS(LIST)       \
    LIST(SETTING_FIELD_MEMBER_)    \
    template <class V>             \
    void Fields(V& v) {            \
        LIST(SETTING_FIELD_VISIT_) \
    }

#define SETTING_FIELD_MEMBER_(kind, type, Name, number, ...) type Name{__VA_ARGS__};
#define SETTING_FIELD_VISIT_(kind, type, Name, number, ...) v.kind(#Name, Name, Pb{number});
