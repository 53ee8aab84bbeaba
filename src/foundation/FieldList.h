#pragma once

#include <utility>

#include "foundation/Fields.h"

// A record declared once: one line a field, in wire order, and the member, its accessors and the
// `Fields(v)` entry every codec reads all come from that line.
//
//     #define ResBooksMessage_FIELDS(F)
//         F(List, std::vector<std::shared_ptr<::BooksInfo>>, books, Books)
//         F(Int, std::int32_t, jifenTime, JifenTime)
//     class ResBooksMessage : public MessageOf<ResBooksMessage, 134101> {
//         RECORD_FIELDS(ResBooksMessage_FIELDS)
//     };
//     #undef ResBooksMessage_FIELDS
//
// (the list's lines joined by backslashes).
// A line is F(kind, C++ type, member, Accessor): the kind is the visitor's call (`v.Int("jifenTime", …)`,
// the member's name is the field's key) and picks the accessors: Int, Id and Long a getter by value and a
// setter; String and Bean a const reference getter and a moving setter; List both reference getters and a
// moving setter. Options of the field follow the accessor's name (`F(String, std::string, token, Token,
// Secret)`). Members start value-initialised (0, empty, none). The macro leaves the class's access
// private. A record whose accessors are of another shape writes them out.

#define RECORD_FIELDS(LIST)                      \
public:                                          \
    LIST(RECORD_FIELD_ACCESSORS_)                \
                                                 \
private:                                         \
    friend struct FieldAccess;                   \
    template <class V>                           \
    void Fields(V& v) { LIST(RECORD_FIELD_VISIT_) } \
    LIST(RECORD_FIELD_MEMBER_)

#define RECORD_FIELD_VISIT_(kind, type, member, Accessor, ...) v.kind(#member, member __VA_OPT__(, ) __VA_ARGS__);
#define RECORD_FIELD_MEMBER_(kind, type, member, Accessor, ...) type member{};
#define RECORD_FIELD_ACCESSORS_(kind, type, member, Accessor, ...) RECORD_ACCESSORS_##kind(type, member, Accessor)

#define RECORD_ACCESSORS_BY_VALUE_(type, member, Accessor) \
    type Accessor() const { return member; }               \
    void Accessor(type in) { member = in; }
#define RECORD_ACCESSORS_BY_REF_(type, member, Accessor) \
    const type& Accessor() const { return member; }      \
    void Accessor(type in) { member = std::move(in); }

#define RECORD_ACCESSORS_Int RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_Id RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_Long RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_String RECORD_ACCESSORS_BY_REF_
#define RECORD_ACCESSORS_Bean RECORD_ACCESSORS_BY_REF_
#define RECORD_ACCESSORS_List(type, member, Accessor) \
    const type& Accessor() const { return member; }   \
    type& Accessor() { return member; }               \
    void Accessor(type in) { member = std::move(in); }
