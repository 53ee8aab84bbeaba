#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/records/RewardRecords.h"

// The weekly match (127): its responses and the state request. `forbidden` lists the races no longer usable in the run.

// The weekly-match run: wins, losses and the forbidden races.
class ResZhousaiWinTimesMessage : public MessageOf<ResZhousaiWinTimesMessage, 127101> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }
    const std::vector<std::int32_t>& Forbidden() const { return forbidden; }
    std::vector<std::int32_t>& Forbidden() { return forbidden; }
    void Forbidden(std::vector<std::int32_t> in) { forbidden = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("failTimes", failTimes);
        v.List("forbidden", forbidden);
    }

    std::int32_t winTimes = 0;
    std::int32_t failTimes = 0;
    std::vector<std::int32_t> forbidden;
};

// A weekly-match battle's result: `relive` a race usable again (11 and more: none), `win` 1 for a won
// battle.
class ResZhousaiRewardMessage : public MessageOf<ResZhousaiRewardMessage, 127102> {
public:
    std::int32_t WinTimes() const { return winTimes; }
    void WinTimes(std::int32_t in) { winTimes = in; }
    std::int32_t FailTimes() const { return failTimes; }
    void FailTimes(std::int32_t in) { failTimes = in; }
    const std::vector<std::int32_t>& Forbidden() const { return forbidden; }
    std::vector<std::int32_t>& Forbidden() { return forbidden; }
    void Forbidden(std::vector<std::int32_t> in) { forbidden = std::move(in); }
    std::int32_t Relive() const { return relive; }
    void Relive(std::int32_t in) { relive = in; }
    std::int32_t Win() const { return win; }
    void Win(std::int32_t in) { win = in; }
    const std::vector<std::shared_ptr<::Reward>>& Rewards() const { return rewards; }
    std::vector<std::shared_ptr<::Reward>>& Rewards() { return rewards; }
    void Rewards(std::vector<std::shared_ptr<::Reward>> in) { rewards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("winTimes", winTimes);
        v.Int("failTimes", failTimes);
        v.List("forbidden", forbidden);
        v.Int("relive", relive);
        v.Int("win", win);
        v.List("rewards", rewards);
    }

    std::int32_t winTimes = 0;
    std::int32_t failTimes = 0;
    std::vector<std::int32_t> forbidden;
    std::int32_t relive = 0;
    std::int32_t win = 0;
    std::vector<std::shared_ptr<::Reward>> rewards;
};

// Asks for the weekly-match state.
class ReqZhousaiWinTimesMessage : public MessageOf<ReqZhousaiWinTimesMessage, 127201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers 127101 and 127102 with their handlers and the request of this file.
void RegisterZhousaiMessages(MessageCatalogue& catalogue);
