#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/head/HeadRecords.h"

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

// ---- the owned heads, a new head and a head change ----

// Shows another head (a t_head row).
class ReqSetHeadMessage : public MessageOf<ReqSetHeadMessage, 108201> {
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

// The head the player shows and the heads the player owns.
class ResHeadInfoMessage : public MessageOf<ResHeadInfoMessage, 108101> {
public:
    std::int32_t HeadId() const { return headId; }
    void HeadId(std::int32_t in) { headId = in; }
    const std::vector<std::shared_ptr<::HeadInfo>>& Heads() const { return heads; }
    std::vector<std::shared_ptr<::HeadInfo>>& Heads() { return heads; }
    void Heads(std::vector<std::shared_ptr<::HeadInfo>> in) { heads = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("headId", headId);
        v.List("heads", heads);
    }

    std::int32_t headId = 0;
    std::vector<std::shared_ptr<::HeadInfo>> heads;
};

// A head newly owned.
class ResAddHeadMessage : public MessageOf<ResAddHeadMessage, 108102> {
public:
    const std::shared_ptr<::HeadInfo>& Head() const { return head; }
    void Head(std::shared_ptr<::HeadInfo> in) { head = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("head", head);
    }

    std::shared_ptr<::HeadInfo> head;
};

// A head change's answer: `result` 0 the head is now shown, any other value refused.
class ResSetHeadResultMessage : public MessageOf<ResSetHeadResultMessage, 108104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int32_t HeadId() const { return headId; }
    void HeadId(std::int32_t in) { headId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Int("headId", headId);
    }

    std::int32_t result = 0;
    std::int32_t headId = 0;
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterHeadMessages(MessageCatalogue& catalogue);
