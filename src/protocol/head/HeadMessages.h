#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/head/HeadRecords.h"

// The head module (108): a head (avatar) the player no longer owns.

// A head the player no longer has.
#define ResDelHeadMessage_FIELDS(F)      \
    F(Int, std::int32_t, headId, HeadId)
class ResDelHeadMessage : public MessageOf<ResDelHeadMessage, 108103> {
    RECORD_FIELDS(ResDelHeadMessage_FIELDS)
};
#undef ResDelHeadMessage_FIELDS

// ---- the owned heads, a new head and a head change ----

// Shows another head (a t_head row).
#define ReqSetHeadMessage_FIELDS(F)      \
    F(Int, std::int32_t, headId, HeadId)
class ReqSetHeadMessage : public MessageOf<ReqSetHeadMessage, 108201> {
    RECORD_FIELDS(ReqSetHeadMessage_FIELDS)
};
#undef ReqSetHeadMessage_FIELDS

// The head the player shows and the heads the player owns.
#define ResHeadInfoMessage_FIELDS(F)                                \
    F(Int, std::int32_t, headId, HeadId)                            \
    F(List, std::vector<std::shared_ptr<::HeadInfo>>, heads, Heads)
class ResHeadInfoMessage : public MessageOf<ResHeadInfoMessage, 108101> {
    RECORD_FIELDS(ResHeadInfoMessage_FIELDS)
};
#undef ResHeadInfoMessage_FIELDS

// A head newly owned.
#define ResAddHeadMessage_FIELDS(F)                  \
    F(Bean, std::shared_ptr<::HeadInfo>, head, Head)
class ResAddHeadMessage : public MessageOf<ResAddHeadMessage, 108102> {
    RECORD_FIELDS(ResAddHeadMessage_FIELDS)
};
#undef ResAddHeadMessage_FIELDS

// A head change's answer: `result` 0 the head is now shown, any other value refused.
#define ResSetHeadResultMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result) \
    F(Int, std::int32_t, headId, HeadId)
class ResSetHeadResultMessage : public MessageOf<ResSetHeadResultMessage, 108104> {
    RECORD_FIELDS(ResSetHeadResultMessage_FIELDS)
};
#undef ResSetHeadResultMessage_FIELDS

// Registers the messages of this file (with the handlers of its answers).
void RegisterHeadMessages(MessageCatalogue& catalogue);
