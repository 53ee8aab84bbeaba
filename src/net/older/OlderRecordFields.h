#pragma once

#include "engine/runtime/FieldSeq.h"
#include "foundation/Fields.h"

// An older-link record declared once: its name, then one parenthesised line a field in wire order, gives the
// public members and their `Fields(v)` entries with the fields' numbers in net/proto/OlderLinkRecords.proto.
//
//     OLDER_LINK_RECORD(MsgHeartbeat,
//         (String, std::string, TestText, 1)
//         (Int64, std::int64_t, Counter, 2));
//
// A line is (kind, C++ type, member, number, options…): the kind is the visitor's call, the member's name is
// the field's key, number 0 a field that never travels, and options (Secret) follow the number. Members
// start value-initialised (0, empty, none). A record with more in its struct (a constructor, where a member
// starts elsewhere, or helpers) writes the struct and puts `OLDER_LINK_FIELDS(Message, lines)` in it; the
// message is olderlink.<Message>. A C++ type with a comma is named by an alias.

#define OLDER_LINK_RECORD(Name, SEQ)             \
    struct Name { OLDER_LINK_FIELDS(Name, SEQ) }
#define OLDER_LINK_FIELDS(Message, SEQ)                             \
    static constexpr const char* ProtoName = "olderlink." #Message; \
    PB_RECORD_FIELDS(SEQ)

// A record of this form that is no message of its own: `PB_RECORD(Name, lines)`, or `PB_RECORD_FIELDS(lines)`
// in a struct of its own.
#define PB_RECORD(Name, SEQ)              \
    struct Name { PB_RECORD_FIELDS(SEQ) }
#define PB_RECORD_FIELDS(SEQ)                                        \
    FIELD_SEQ_EACH(PB_RECORD_FIELD_MEMBER, SEQ)                      \
    template <class V>                                               \
    void Fields(V& v) { FIELD_SEQ_EACH(PB_RECORD_FIELD_VISIT, SEQ) }

#define PB_RECORD_FIELD_MEMBER_(kind, type, member, number, ...) type member{};
#define PB_RECORD_FIELD_VISIT_(kind, type, member, number, ...)     \
    v.kind(#member, member, Pb{number} __VA_OPT__(, ) __VA_ARGS__);
#define PB_RECORD_FIELD_MEMBER_A(...) __VA_OPT__(PB_RECORD_FIELD_MEMBER_(__VA_ARGS__) PB_RECORD_FIELD_MEMBER_B)
#define PB_RECORD_FIELD_MEMBER_B(...) __VA_OPT__(PB_RECORD_FIELD_MEMBER_(__VA_ARGS__) PB_RECORD_FIELD_MEMBER_A)
#define PB_RECORD_FIELD_VISIT_A(...) __VA_OPT__(PB_RECORD_FIELD_VISIT_(__VA_ARGS__) PB_RECORD_FIELD_VISIT_B)
#define PB_RECORD_FIELD_VISIT_B(...) __VA_OPT__(PB_RECORD_FIELD_VISIT_(__VA_ARGS__) PB_RECORD_FIELD_VISIT_A)
