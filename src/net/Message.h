#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// Base of every main-link message: a record with an id of six decimal digits MMMKNN (module, direction
// 1 response / 2 request, number).
class Message : public Bean {
public:
    virtual std::int32_t GetId() const = 0;
    // The name of a dispatch queue: none for every message (dispatch goes by id).
    virtual std::optional<std::string> GetQueue() const { return std::nullopt; }
};

// `class ResErrorMessage : public MessageOf<ResErrorMessage, 100102>`. Nested in another record through
// v.Bean, a message is written as its fields only, without id or header.
template <class T, std::int32_t MsgId>
class MessageOf : public BeanOf<T, Message> {
public:
    static constexpr std::int32_t ID = MsgId;
    std::int32_t GetId() const override { return MsgId; }
};

// A message declared once, its name, its id, then its field lines (foundation/FieldList.h):
// `RECORD_MESSAGE(ResKickedMessage, 136107, (Id, std::int64_t, playerId, PlayerId));`.
#define RECORD_MESSAGE(Name, MsgId, SEQ) \
    class Name : public MessageOf<Name, MsgId> { RECORD_FIELDS(SEQ) }

// A message that carries no fields, declared in one line: `class ReqQuitPlayerMessage : public
// EmptyMessageOf<ReqQuitPlayerMessage, 101202> {};`.
template <class T, std::int32_t MsgId>
class EmptyMessageOf : public MessageOf<T, MsgId> {
public:
    template <class V>
    void Fields(V&) {}
};
