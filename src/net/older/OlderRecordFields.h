#pragma once

#include "foundation/Fields.h"

// An older-link record declared once: one line a field, in wire order, gives the public member and its
// `Fields(v)` entry with the field's number in net/proto/OlderLinkRecords.proto.
//
//     #define MsgHeartbeat_FIELDS(F)
//         F(String, std::string, TestText, 1)
//         F(Int64, std::int64_t, Counter, 2)
//     struct MsgHeartbeat {
//         OLDER_LINK_RECORD(MsgHeartbeat)
//     };
//     #undef MsgHeartbeat_FIELDS
//
// (the list's lines joined by backslashes). A line is F(kind, C++ type, member, number, options…): the kind
// is the visitor's call, the member's name is the field's key, number 0 a field that never travels, and
// options (Secret) follow the number. Members start value-initialised (0, empty, none); one that starts
// elsewhere is set by the record's constructor. The message is olderlink.<record> unless
// OLDER_LINK_RECORD_AS names another. A C++ type with a comma is named by an alias.

#define OLDER_LINK_RECORD(Name) OLDER_LINK_RECORD_AS(Name, Name)
#define OLDER_LINK_RECORD_AS(Name, Message)                         \
    static constexpr const char* ProtoName = "olderlink." #Message; \
    PB_RECORD_FIELDS(Name##_FIELDS)

// The members and the `Fields(v)` list alone, for a record of this form that is no message of its own.
#define PB_RECORD_FIELDS(LIST)   \
    LIST(PB_RECORD_FIELD_MEMBER_) \
    template <class V>            \
    void Fields(V& v) { LIST(PB_RECORD_FIELD_VISIT_) }

#define PB_RECORD_FIELD_MEMBER_(kind, type, member, number, ...) type member{};
#define PB_RECORD_FIELD_VISIT_(kind, type, member, number, ...) \
    v.kind(#member, member, Pb{number} __VA_OPT__(, ) __VA_ARGS__);
