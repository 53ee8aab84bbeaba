#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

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

// ---- one buff's new state and the buff list ----

// One buff's new state.
class ResAddBuffMessage : public MessageOf<ResAddBuffMessage, 112101> {
public:
    const std::shared_ptr<::BuffInfo>& Buff() const { return buff; }
    void Buff(std::shared_ptr<::BuffInfo> in) { buff = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("buff", buff);
    }

    std::shared_ptr<::BuffInfo> buff;
};

// The player's buffs.
class ResBuffMessage : public MessageOf<ResBuffMessage, 112103> {
public:
    const std::vector<std::shared_ptr<::BuffInfo>>& Buffs() const { return buffs; }
    std::vector<std::shared_ptr<::BuffInfo>>& Buffs() { return buffs; }
    void Buffs(std::vector<std::shared_ptr<::BuffInfo>> in) { buffs = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("buffs", buffs);
    }

    std::vector<std::shared_ptr<::BuffInfo>> buffs;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterBuffMessages(MessageCatalogue& catalogue);
