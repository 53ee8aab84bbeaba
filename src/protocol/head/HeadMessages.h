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
RECORD_MESSAGE(ResDelHeadMessage, 108103, (Int, std::int32_t, headId, HeadId));

// ---- the owned heads, a new head and a head change ----

// Shows another head (a t_head row).
RECORD_MESSAGE(ReqSetHeadMessage, 108201, (Int, std::int32_t, headId, HeadId));

// The head the player shows and the heads the player owns.
RECORD_MESSAGE(ResHeadInfoMessage, 108101,
    (Int, std::int32_t, headId, HeadId)
    (List, std::vector<std::shared_ptr<::HeadInfo>>, heads, Heads));

// A head newly owned.
RECORD_MESSAGE(ResAddHeadMessage, 108102, (Bean, std::shared_ptr<::HeadInfo>, head, Head));

// A head change's answer: `result` 0 the head is now shown, any other value refused.
RECORD_MESSAGE(ResSetHeadResultMessage, 108104,
    (Int, std::int32_t, result, Result)
    (Int, std::int32_t, headId, HeadId));

// Registers the messages of this file (with the handlers of its answers).
void RegisterHeadMessages(MessageCatalogue& catalogue);
