#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The platform module (133): the account binding's state, its reward request and its answer.

// Whether the account is bound to a platform account: `bind` 1 bound, any other value not.
class ResFaceBookInfoMessage : public MessageOf<ResFaceBookInfoMessage, 133103> {
public:
    std::int32_t Bind() const { return bind; }
    void Bind(std::int32_t in) { bind = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("bind", bind);
    }

    std::int32_t bind = 0;
};

// The answer to the binding-reward request: `result` 0 with the rewards, else already bound.
class ResFaceBookBindResultMessage : public MessageOf<ResFaceBookBindResultMessage, 133104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.List("rewards", rewards);
    }

    std::int32_t result = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Asks for the account-binding reward after the platform reported the account bound.
class ReqBindFaceBookMessage : public MessageOf<ReqBindFaceBookMessage, 133204> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterQQMessages(MessageCatalogue& catalogue);
