// The mailbox's full-list update (SetEmailInfo) over 100, 500 and 2,000 mails: the system sorts on keys
// computed once per mail, so each mail's attachment JSON is parsed once per sort. The obvious alternative
// sorts with the plain comparer, which parses both mails' attachments on every comparison. The two orders
// are checked equal before timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/DateTime.h"
#include "foundation/TimeUtils.h"
#include "social/EmailSystem.h"

namespace {

std::vector<std::shared_ptr<MailInfo>> MakeMails(std::int64_t count) {
    std::mt19937 rng(11);
    const std::int32_t now = TimeUtils::ConvertDateTimeInt(DateTime::UtcNow());
    std::vector<std::shared_ptr<MailInfo>> mails;
    for (std::int64_t i = 0; i < count; ++i) {
        auto m = std::make_shared<MailInfo>();
        m->MailId(i + 1);
        m->MailRead(static_cast<std::int32_t>(rng() % 2));
        m->MailGetItems(static_cast<std::int32_t>(rng() % 2));
        // Few distinct send times, so the earlier keys often tie and the order rests on every key.
        m->SendTime(now - static_cast<std::int32_t>(rng() % 20) * 3600);
        if (rng() % 3 != 0) {
            std::string items = "[";
            const int entries = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < entries; ++e) {
                if (e > 0) items += ",";
                items += "[" + std::to_string(1 + rng() % 5) + "," + std::to_string(rng() % 1000) + "," +
                         std::to_string(rng() % 300) + "]";
            }
            m->Items(items + "]");
        }
        mails.push_back(std::move(m));
    }
    return mails;
}

// The same update with the comparer that parses attachments inside every comparison.
std::vector<std::shared_ptr<MailInfo>> SortParsingEachTime(const std::vector<std::shared_ptr<MailInfo>>& mails) {
    std::vector<std::shared_ptr<MailInfo>> out;
    for (const auto& m : mails) {
        if (!EmailSystem::HasExpired(*m)) out.push_back(m);
    }
    for (const auto& m : mails) {
        if (EmailSystem::GetMailRewardInfo(*m).empty()) m->MailGetItems(1);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& x, const auto& y) { return EmailSystem::EmailSortFunc(*x, *y) < 0; });
    return out;
}

std::shared_ptr<ResMailsMessage> ListOf(const std::vector<std::shared_ptr<MailInfo>>& mails) {
    auto msg = std::make_shared<ResMailsMessage>();
    msg->Mails(mails);
    return msg;
}

class BenchRuntime {
public:
    BenchRuntime() : runtime_(engine::RuntimeConfig{}) {}
    ~BenchRuntime() { engine::StaticResets::ResetAll(); }
    BenchRuntime(const BenchRuntime&) = delete;
    BenchRuntime& operator=(const BenchRuntime&) = delete;

private:
    engine::Runtime runtime_;
};

bool SameOrder(const std::vector<std::shared_ptr<MailInfo>>& mails) {
    EmailSystem system;
    system.SetEmailInfo(ListOf(mails));
    return system.MailDatas == SortParsingEachTime(mails);
}

void BM_SetEmailInfoPrecomputedKeys(benchmark::State& state) {
    BenchRuntime runtime;
    const auto mails = MakeMails(state.range(0));
    if (!SameOrder(mails)) {
        state.SkipWithError("the two sorts disagree");
        return;
    }
    EmailSystem system;
    const auto list = ListOf(mails);
    for (auto _ : state) {
        system.SetEmailInfo(list);
        benchmark::DoNotOptimize(system.MailDatas.data());
    }
}
BENCHMARK(BM_SetEmailInfoPrecomputedKeys)->Arg(100)->Arg(500)->Arg(2000);

void BM_SortParsingOnEveryComparison(benchmark::State& state) {
    BenchRuntime runtime;
    const auto mails = MakeMails(state.range(0));
    if (!SameOrder(mails)) {
        state.SkipWithError("the two sorts disagree");
        return;
    }
    for (auto _ : state) {
        auto sorted = SortParsingEachTime(mails);
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortParsingOnEveryComparison)->Arg(100)->Arg(500)->Arg(2000);

}  // namespace
BENCHMARK_MAIN();
