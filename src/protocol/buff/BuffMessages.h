#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The buff module (112): buffs that ended.

// The ids (rows of t_toolsbuf) of buffs that ended.
#define ResDelBuffMessage_FIELDS(F)                      \
    F(List, std::vector<std::int32_t>, buffIds, BuffIds)
class ResDelBuffMessage : public MessageOf<ResDelBuffMessage, 112102> {
    RECORD_FIELDS(ResDelBuffMessage_FIELDS)
};
#undef ResDelBuffMessage_FIELDS

// ---- one buff's new state and the buff list ----

// One buff's new state.
#define ResAddBuffMessage_FIELDS(F)                  \
    F(Bean, std::shared_ptr<::BuffInfo>, buff, Buff)
class ResAddBuffMessage : public MessageOf<ResAddBuffMessage, 112101> {
    RECORD_FIELDS(ResAddBuffMessage_FIELDS)
};
#undef ResAddBuffMessage_FIELDS

// The player's buffs.
#define ResBuffMessage_FIELDS(F)                                    \
    F(List, std::vector<std::shared_ptr<::BuffInfo>>, buffs, Buffs)
class ResBuffMessage : public MessageOf<ResBuffMessage, 112103> {
    RECORD_FIELDS(ResBuffMessage_FIELDS)
};
#undef ResBuffMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterBuffMessages(MessageCatalogue& catalogue);
