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
RECORD_MESSAGE(ResDelBuffMessage, 112102, (List, std::vector<std::int32_t>, buffIds, BuffIds));

// ---- one buff's new state and the buff list ----

// One buff's new state.
RECORD_MESSAGE(ResAddBuffMessage, 112101, (Bean, std::shared_ptr<::BuffInfo>, buff, Buff));

// The player's buffs.
RECORD_MESSAGE(ResBuffMessage, 112103, (List, std::vector<std::shared_ptr<::BuffInfo>>, buffs, Buffs));

// Registers the messages of this file (with the handlers of its answers).
void RegisterBuffMessages(MessageCatalogue& catalogue);
