#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The buff module (112): buffs that ended.

// The ids (rows of t_toolsbuf) of buffs that ended.
class ResDelBuffMessage : public MessageOf<ResDelBuffMessage, 112102> {
public:
    const std::vector<std::int32_t>& BuffIds() const { return buffIds; }
    std::vector<std::int32_t>& BuffIds() { return buffIds; }
    void BuffIds(std::vector<std::int32_t> in) { buffIds = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("buffIds", buffIds);
    }

    std::vector<std::int32_t> buffIds;
};

// Registers 112102 with its handler.
void RegisterBuffMessages(MessageCatalogue& catalogue);
