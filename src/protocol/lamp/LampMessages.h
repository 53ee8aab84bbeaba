#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/lamp/LampRecords.h"

// The marquee module (122): single marquee lines and the guild's news feed; it has no requests.

// One marquee line.
RECORD_MESSAGE(ResLampMessage, 122101, (Bean, std::shared_ptr<::LampMessageInfo>, lamp, Lamp));

// The guild's news entries.
RECORD_MESSAGE(ResGuildUpdatingsMessage, 122102,
    (List, std::vector<std::shared_ptr<::LampMessageInfo>>, updatings, Updatings));

// Registers the messages of this file with their handlers.
void RegisterLampMessages(MessageCatalogue& catalogue);
