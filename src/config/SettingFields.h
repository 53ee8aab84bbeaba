#pragma once

#include "engine/runtime/FieldSeq.h"
#include "foundation/Fields.h"

// A settings record declared once: its name, then one parenthesised line a field in wire order, and the
// public members and their `Fields(v)` entries come from that declaration.
//
//     SETTING_RECORD(OpenTimeSetting,
//         (Int, std::int32_t, FirstOpenUtcTime, 1)
//         (Double, double, IntervalMinutes, 2, 120.0));
//
// A line is (kind, C++ type, Name, wire number[, default]): the kind is the visitor's call
// (`v.Int("FirstOpenUtcTime", FirstOpenUtcTime, Pb{1})`); the member starts at the default, else
// value-initialised (0, empty, none). A record with more in its struct writes the struct and puts
// `SETTING_FIELDS(lines)` in it.
#define SETTING_RECORD(Name, SEQ)       \
    struct Name { SETTING_FIELDS(SEQ) }
#define SETTING_FIELDS(SEQ)                      \
    FIELD_SEQ_EACH(SETTING_FIELD_MEMBER, SEQ)    \
    template <class V>                           \
    void Fields(V& v) {                          \
        FIELD_SEQ_EACH(SETTING_FIELD_VISIT, SEQ) \
    }

#define SETTING_FIELD_MEMBER_(kind, type, Name, number, ...) type Name{__VA_ARGS__};
#define SETTING_FIELD_VISIT_(kind, type, Name, number, ...) v.kind(#Name, Name, Pb{number});
#define SETTING_FIELD_MEMBER_A(...) __VA_OPT__(SETTING_FIELD_MEMBER_(__VA_ARGS__) SETTING_FIELD_MEMBER_B)
#define SETTING_FIELD_MEMBER_B(...) __VA_OPT__(SETTING_FIELD_MEMBER_(__VA_ARGS__) SETTING_FIELD_MEMBER_A)
#define SETTING_FIELD_VISIT_A(...) __VA_OPT__(SETTING_FIELD_VISIT_(__VA_ARGS__) SETTING_FIELD_VISIT_B)
#define SETTING_FIELD_VISIT_B(...) __VA_OPT__(SETTING_FIELD_VISIT_(__VA_ARGS__) SETTING_FIELD_VISIT_A)
