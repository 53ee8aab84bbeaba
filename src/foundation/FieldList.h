#pragma once

#include <utility>

#include "engine/runtime/FieldSeq.h"
#include "foundation/Fields.h"

// A record declared once: its name, its base's arguments, then one parenthesised line a field in wire order,
// and the class, its members, their accessors and the `Fields(v)` entry every codec reads all come from
// that declaration.
//
//     // The player's books.
//     RECORD_MESSAGE(ResBooksMessage, 134101,
//         (List, std::vector<std::shared_ptr<::BooksInfo>>, books, Books)
//         (Int, std::int32_t, jifenTime, JifenTime));
//
// RECORD_MESSAGE (net/Message.h) makes a message with its id, RECORD_BEAN (net/Bean.h) a nested record. A
// line is (kind, C++ type, member, Accessor): the kind is the visitor's call (`v.Int("jifenTime", …)`, the
// member's name is the field's key) and picks the accessors: Int, Enum, Id and Long a getter by value and a
// setter; String and Bean a const reference getter and a moving setter; List both reference getters and a
// moving setter. Options of the field follow the accessor's name (`(String, std::string, token, Token, Secret)`;
// a key that is a C++ keyword: `(Bean, std::shared_ptr<::FriendInfo>, friend_, Friend, FieldName{"friend"})`).
// Members start value-initialised (0, empty, none); the lines are not separated by commas, and a C++ type
// with a comma is named by an alias. A record with more in its class (accessors of another shape, helpers)
// writes the class and puts `RECORD_FIELDS(lines)` in it; the macro leaves the class's access private.

#define RECORD_FIELDS(SEQ)                                        \
public:                                                           \
    FIELD_SEQ_EACH(RECORD_FIELD_ACCESSORS, SEQ)                   \
                                                                  \
private:                                                          \
    friend struct ::FieldAccess;                                  \
    template <class V>                                            \
    void Fields(V& v) { FIELD_SEQ_EACH(RECORD_FIELD_VISIT, SEQ) } \
    FIELD_SEQ_EACH(RECORD_FIELD_MEMBER, SEQ)

#define RECORD_FIELD_VISIT_(kind, type, member, Accessor, ...) v.kind(#member, member __VA_OPT__(, ) __VA_ARGS__);
#define RECORD_FIELD_MEMBER_(kind, type, member, Accessor, ...) type member{};
#define RECORD_FIELD_ACCESSORS_(kind, type, member, Accessor, ...) RECORD_ACCESSORS_##kind(type, member, Accessor)
#define RECORD_FIELD_VISIT_A(...) __VA_OPT__(RECORD_FIELD_VISIT_(__VA_ARGS__) RECORD_FIELD_VISIT_B)
#define RECORD_FIELD_VISIT_B(...) __VA_OPT__(RECORD_FIELD_VISIT_(__VA_ARGS__) RECORD_FIELD_VISIT_A)
#define RECORD_FIELD_MEMBER_A(...) __VA_OPT__(RECORD_FIELD_MEMBER_(__VA_ARGS__) RECORD_FIELD_MEMBER_B)
#define RECORD_FIELD_MEMBER_B(...) __VA_OPT__(RECORD_FIELD_MEMBER_(__VA_ARGS__) RECORD_FIELD_MEMBER_A)
#define RECORD_FIELD_ACCESSORS_A(...) __VA_OPT__(RECORD_FIELD_ACCESSORS_(__VA_ARGS__) RECORD_FIELD_ACCESSORS_B)
#define RECORD_FIELD_ACCESSORS_B(...) __VA_OPT__(RECORD_FIELD_ACCESSORS_(__VA_ARGS__) RECORD_FIELD_ACCESSORS_A)

#define RECORD_ACCESSORS_BY_VALUE_(type, member, Accessor) \
    type Accessor() const { return member; }               \
    void Accessor(type in) { member = in; }
#define RECORD_ACCESSORS_BY_REF_(type, member, Accessor) \
    const type& Accessor() const { return member; }      \
    void Accessor(type in) { member = std::move(in); }

#define RECORD_ACCESSORS_Int RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_Id RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_Long RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_Enum RECORD_ACCESSORS_BY_VALUE_
#define RECORD_ACCESSORS_String RECORD_ACCESSORS_BY_REF_
#define RECORD_ACCESSORS_Bean RECORD_ACCESSORS_BY_REF_
#define RECORD_ACCESSORS_List(type, member, Accessor) \
    const type& Accessor() const { return member; }   \
    type& Accessor() { return member; }               \
    void Accessor(type in) { member = std::move(in); }
