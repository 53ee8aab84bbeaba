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
#define ResLampMessage_FIELDS(F)                            \
    F(Bean, std::shared_ptr<::LampMessageInfo>, lamp, Lamp)
class ResLampMessage : public MessageOf<ResLampMessage, 122101> {
    RECORD_FIELDS(ResLampMessage_FIELDS)
};
#undef ResLampMessage_FIELDS

// The guild's news entries.
#define ResGuildUpdatingsMessage_FIELDS(F)                                         \
    F(List, std::vector<std::shared_ptr<::LampMessageInfo>>, updatings, Updatings)
class ResGuildUpdatingsMessage : public MessageOf<ResGuildUpdatingsMessage, 122102> {
    RECORD_FIELDS(ResGuildUpdatingsMessage_FIELDS)
};
#undef ResGuildUpdatingsMessage_FIELDS

// Registers the messages of this file with their handlers.
void RegisterLampMessages(MessageCatalogue& catalogue);
