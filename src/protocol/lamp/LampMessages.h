#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/lamp/LampRecords.h"

// The marquee module (122): single marquee lines and the guild's news feed; it has no requests.

// One marquee line.
class ResLampMessage : public MessageOf<ResLampMessage, 122101> {
public:
    const std::shared_ptr<::LampMessageInfo>& Lamp() const { return lamp; }
    void Lamp(std::shared_ptr<::LampMessageInfo> in) { lamp = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("lamp", lamp);
    }

    std::shared_ptr<::LampMessageInfo> lamp;
};

// The guild's news entries.
class ResGuildUpdatingsMessage : public MessageOf<ResGuildUpdatingsMessage, 122102> {
public:
    const std::vector<std::shared_ptr<::LampMessageInfo>>& Updatings() const { return updatings; }
    std::vector<std::shared_ptr<::LampMessageInfo>>& Updatings() { return updatings; }
    void Updatings(std::vector<std::shared_ptr<::LampMessageInfo>> in) { updatings = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("updatings", updatings);
    }

    std::vector<std::shared_ptr<::LampMessageInfo>> updatings;
};

// Registers the messages of this file with their handlers.
void RegisterLampMessages(MessageCatalogue& catalogue);
