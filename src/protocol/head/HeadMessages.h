#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The head module (108): a head (avatar) the player no longer owns.

// A head the player no longer has.
class ResDelHeadMessage : public MessageOf<ResDelHeadMessage, 108103> {
public:
    std::int32_t HeadId() const { return headId; }
    void HeadId(std::int32_t in) { headId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("headId", headId);
    }

    std::int32_t headId = 0;
};

// Registers 108103 with its handler.
void RegisterHeadMessages(MessageCatalogue& catalogue);
