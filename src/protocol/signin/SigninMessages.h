#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The sign-in module (109): the daily sign-in and the welfare hub's stay reward.

// Signs in for today; `choose` holds the cards picked when the reward lets the player choose, else nothing.
class ReqDealSignMessage : public MessageOf<ReqDealSignMessage, 109201> {
public:
    const std::vector<std::int32_t>& Choose() const { return choose; }
    std::vector<std::int32_t>& Choose() { return choose; }
    void Choose(std::vector<std::int32_t> in) { choose = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("choose", choose);
    }

    std::vector<std::int32_t> choose;
};

// Claims the stay reward.
class ReqGetStayRewardMessage : public MessageOf<ReqGetStayRewardMessage, 109202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers the requests of this file.
void RegisterSigninMessages(MessageCatalogue& catalogue);
