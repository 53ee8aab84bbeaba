#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The points match (121, the ladder): its requests.

// Asks for the ladder standing.
class ReqJifenScoreMessage : public MessageOf<ReqJifenScoreMessage, 121201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Asks for the score-reward state.
class ReqJifenScoreRewardInfoMessage : public MessageOf<ReqJifenScoreRewardInfoMessage, 121202> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Claims the score reward; nothing in the client sends it.
class ReqJifenScoreRewardMessage : public MessageOf<ReqJifenScoreRewardMessage, 121203> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Buys ladder fights; `time` the purchases already made, from 0.
class ReqBuyJifenFightTimesMessage : public MessageOf<ReqBuyJifenFightTimesMessage, 121204> {
public:
    std::int32_t Time() const { return time; }
    void Time(std::int32_t in) { time = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("time", time);
    }

    std::int32_t time = 0;
};

// Registers the requests of this file.
void RegisterJifenMessages(MessageCatalogue& catalogue);
