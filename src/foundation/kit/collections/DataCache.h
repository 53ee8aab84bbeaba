#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/kit/Utils.h"
#include "foundation/kit/collections/Dictionary.h"

namespace Common {

// What a collect callback answers for an item a sweep may drop. Bits combine.
enum class DataCacheCollectableFlag : std::int32_t {
    None = 0,          // no opinion: collected
    No = 1,            // stays
    Yes = 2,           // collected
    Touching = 4,      // with No: also touched
    BreakCollect = 8,  // the sweep ends after this item
};

constexpr DataCacheCollectableFlag operator|(DataCacheCollectableFlag a, DataCacheCollectableFlag b) {
    return static_cast<DataCacheCollectableFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(DataCacheCollectableFlag value, DataCacheCollectableFlag bit) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(bit)) != 0;
}

// How items age: when a touch raises an item's generation and when an untouched item may go.
class IGcGenerationStrategy {
public:
    virtual ~IGcGenerationStrategy() = default;
    virtual std::int32_t GetMaxGenerationCount() = 0;
    virtual std::int32_t GetGenerationDelta() = 0;
    virtual bool NextGeneration(std::int32_t gen, std::int32_t lived) = 0;
    virtual bool Collectable(std::int32_t gen, std::int32_t last) = 0;
};

// Whether a sweep asked for may run now.
class IGcSweepingStrategy {
public:
    virtual ~IGcSweepingStrategy() = default;
    virtual bool Sweepable() = 0;
};

namespace datacachedetail {
// Milliseconds from `since` to `now` on the kit's 32-bit clock, right across its wrap.
inline std::int64_t Elapsed(std::int32_t now, std::int32_t since) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(since));
}
}  // namespace datacachedetail

// Generation g lasts g minutes: a touch raises an item once it has lived longer than that, and an item
// untouched for longer than that may go.
class GcGenerationStrategy : public IGcGenerationStrategy {
public:
    static constexpr std::int32_t MAX_GENERATION_INDEX = 32;

    // The instance every cache made without its own strategy uses.
    static const std::shared_ptr<GcGenerationStrategy>& sharedInstance();
    // The kit's process clock in milliseconds.
    static std::int32_t Now() { return Utils::GetSystemTicksMS(); }

    void EnableForcedCollect(bool force) { _forced.store(force, std::memory_order_relaxed); }

    std::int32_t GetMaxGenerationCount() override { return MAX_GENERATION_INDEX; }
    std::int32_t GetGenerationDelta() override { return _genDelta; }
    bool NextGeneration(std::int32_t gen, std::int32_t lived) override {
        return static_cast<std::int64_t>(gen) * _genDelta < lived;
    }
    bool Collectable(std::int32_t gen, std::int32_t last) override {
        if (_forced.load(std::memory_order_relaxed)) return true;
        return static_cast<std::int64_t>(gen) * _genDelta < datacachedetail::Elapsed(Now(), last);
    }

private:
    std::atomic<bool> _forced{false};
    std::int32_t _genDelta = 60000;
};

// Lets a sweep run at most once per interval.
class GcSweepingStrategy : public IGcSweepingStrategy {
public:
    static constexpr std::int32_t DefaultInterval = 8000;

    // Intervals below 1 ms give the default.
    explicit GcSweepingStrategy(std::int32_t intervalMS)
        : _past(GcGenerationStrategy::Now()), _interval(intervalMS < 1 ? DefaultInterval : intervalMS) {}

    void EnableForcedSweep(bool force) { _forced = force; }

    bool Sweepable() override {
        const std::int32_t now = GcGenerationStrategy::Now();
        if (!_forced && datacachedetail::Elapsed(now, _past) <= _interval) return false;
        _past = now;
        return true;
    }

    std::int32_t Interval() const { return _interval; }

private:
    std::int32_t _past;
    std::int32_t _interval;
    bool _forced = false;
};

// Values under keys, forgotten once nobody has asked for them for longer than their generation allows.
// Sweeps run only when asked for, and then at most once per sweep interval, so a caller may ask on every
// read. Dropped values go through the release callback. No lock inside.
template <class TKey, class TValue>
class DataCache {
public:
    using ReleaseFunc = std::function<void(const TValue&)>;
    using CollectableFunc = std::function<DataCacheCollectableFlag(const TValue&)>;

    class Item {
    public:
        std::int32_t Generation() const { return generation; }

    private:
        friend class DataCache;
        TValue value{};
        std::int32_t lastTouchedTime = 0;
        std::int32_t livedTime = 0;
        std::int32_t generation = 1;
        std::int32_t immortalCount = 0;
        bool justTouched = false;
        DataCache* owner = nullptr;
    };

    struct CacheValueInfo {
        TKey key{};
        TValue value{};
        std::int32_t lastTouchedTime = 0;
        std::int32_t livedTime = 0;
        std::int32_t generation = 0;
        std::int32_t immortalCount = 0;
        std::int32_t refCount = 0;
    };

    // A negative interval and no sweeping strategy give 8000 ms between sweeps; no generation strategy
    // gives the shared one.
    explicit DataCache(std::int32_t sweepIntervalMS = -1, std::shared_ptr<IGcSweepingStrategy> sweeper = nullptr,
                       std::shared_ptr<IGcGenerationStrategy> gen = nullptr, ReleaseFunc valueReleaser = {},
                       CollectableFunc collectableFunc = {})
        : _sweeper(sweeper ? std::move(sweeper)
                           : std::make_shared<GcSweepingStrategy>(sweepIntervalMS < 0 ? GcSweepingStrategy::DefaultInterval
                                                                                      : sweepIntervalMS)),
          _gen(gen ? std::move(gen) : GcGenerationStrategy::sharedInstance()),
          _releaseValueFunc(std::move(valueReleaser)),
          _collectableFunc(std::move(collectableFunc)) {}

    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;
    virtual ~DataCache() { Clear(); }

    // False, with the item touched and its value kept, for a present key.
    bool Add(const TKey& key, const TValue& value) {
        Tank();
        std::shared_ptr<Item> item;
        if (_tank->TryGetValue(key, item)) {
            Touch(*item);
            return false;
        }
        _tank->Add(key, NewItem(value));
        return true;
    }

    // Replaces a present key's value without releasing the old one, and touches the item.
    bool Set(const TKey& key, const TValue& value) {
        Tank();
        std::shared_ptr<Item> item;
        if (_tank->TryGetValue(key, item)) {
            item->value = value;
            Touch(*item);
        } else {
            _tank->Add(key, NewItem(value));
        }
        return true;
    }

    // A hit touches the item, then sweeps when asked; a miss never sweeps.
    bool TryGetValue(const TKey& key, TValue& value, bool sweep = false) {
        std::shared_ptr<Item> item;
        if (!_tank || !_tank->TryGetValue(key, item)) {
            value = TValue{};
            return false;
        }
        Touch(*item);
        value = item->value;
        if (sweep) Sweep(false);
        return true;
    }

    // The value or the default; sweeps when asked, on a miss as well.
    TValue Get(const TKey& key, bool sweep = false) {
        TValue value{};
        std::shared_ptr<Item> item;
        if (_tank && _tank->TryGetValue(key, item)) {
            Touch(*item);
            value = item->value;
        }
        if (sweep) Sweep(false);
        return value;
    }

    bool Remove(const TKey& key) {
        std::shared_ptr<Item> item;
        if (!_tank || !_tank->TryGetValue(key, item)) return false;
        if (_releaseValueFunc) _releaseValueFunc(item->value);
        return _tank->Remove(key);
    }

    // The generation without touching; 0 and no sweep on a miss.
    std::int32_t GetGenerationCount(const TKey& key, bool sweep = false) {
        std::shared_ptr<Item> item;
        if (!_tank || !_tank->TryGetValue(key, item)) return 0;
        const std::int32_t generation = item->generation;
        if (sweep) Sweep(false);
        return generation;
    }

    bool IncreaseImmortalCount(const TKey& key) { return AddImmortal(key, 1); }
    bool DecreaseImmortalCount(const TKey& key) { return AddImmortal(key, -1); }

    TKey GetFirst() const {
        if (!_tank) return TKey{};
        const auto it = _tank->Begin();
        return it ? it.Key() : TKey{};
    }

    void ResetGeneration() {
        if (!_tank) return;
        const std::int32_t now = GcGenerationStrategy::Now();
        for (auto it = _tank->Begin(); it; it.Next()) {
            Item& item = *it.Value();
            item.generation = 1;
            item.lastTouchedTime = now;
            item.livedTime = 0;
        }
    }

    std::int32_t GetGenerationDelta() const { return _gen ? _gen->GetGenerationDelta() : 0; }
    std::int32_t Count() const { return _tank ? _tank->Count() : 0; }

    // Sweeps when forced (without asking the strategy) or when the strategy allows; the items removed.
    std::int32_t Sweep(bool force) {
        if (force || _sweeper->Sweepable()) return RunSweep();
        return 0;
    }

    void Clear() {
        if (!_tank) return;
        if (_releaseValueFunc) {
            for (auto it = _tank->Begin(); it; it.Next()) _releaseValueFunc(it.Value()->value);
        }
        _tank.reset();
    }

    // Drops, with release, every item for which `func` answers false; the items removed.
    std::int32_t Clear(const std::function<bool(const CacheValueInfo&)>& func) {
        if (!_tank) return 0;
        std::vector<TKey> noted;
        for (auto it = _tank->Begin(); it; it.Next()) {
            const std::shared_ptr<Item> item = it.Value();
            const CacheValueInfo info{it.Key(), item->value, item->lastTouchedTime, item->livedTime,
                                      item->generation, item->immortalCount, 0};
            if (!func(info)) {
                if (_releaseValueFunc) _releaseValueFunc(item->value);
                noted.push_back(it.Key());
            }
        }
        return RemoveNoted(noted);
    }

    // Walks in slot order without touching. An action returning bool stops the walk at its first false
    // and the count is of the calls that returned true; any other action sees every item.
    template <class F>
    std::int32_t ForEachItem(F&& action) const {
        return Walk([&](const TKey&, const Item& item) { return Call(action, item); });
    }
    template <class F>
    std::int32_t ForEachValue(F&& action) const {
        return Walk([&](const TKey&, const Item& item) { return Call(action, item.value); });
    }
    template <class TCtx, class F>
    std::int32_t ForEach(F&& action, TCtx&& ctx) const {
        return Walk([&](const TKey& key, const Item& item) { return Call(action, key, item.value, ctx); });
    }

private:
    void Tank() {
        if (!_tank) _tank = std::make_unique<Common::Collections::Generic::Dictionary<TKey, std::shared_ptr<Item>>>();
    }

    std::shared_ptr<Item> NewItem(const TValue& value) {
        auto item = std::make_shared<Item>();
        item->value = value;
        item->lastTouchedTime = GcGenerationStrategy::Now();
        item->owner = this;
        return item;
    }

    // The life time grows by the time since the last touch (held at the int maximum), and the generation
    // by one step at most.
    void Touch(Item& item) {
        const std::int32_t now = GcGenerationStrategy::Now();
        const std::int64_t lived = item.livedTime + datacachedetail::Elapsed(now, item.lastTouchedTime);
        item.livedTime = lived > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(lived);
        item.lastTouchedTime = now;
        item.justTouched = true;
        if (_gen->NextGeneration(item.generation, item.livedTime) && item.generation + 1 <= _gen->GetMaxGenerationCount()) {
            ++item.generation;
        }
    }

    bool AddImmortal(const TKey& key, std::int32_t delta) {
        std::shared_ptr<Item> item;
        if (!_tank || !_tank->TryGetValue(key, item)) return false;
        Touch(*item);
        item->immortalCount += delta;
        return true;
    }

    // Keys are noted during the walk and removed after it; the list is made only for the first key.
    std::int32_t RunSweep() {
        if (!_tank) return 0;
        std::vector<TKey> noted;
        for (auto it = _tank->Begin(); it; it.Next()) {
            const std::shared_ptr<Item> item = it.Value();
            const bool touched = item->justTouched;
            item->justTouched = false;
            if (touched || item->immortalCount > 0 || !_gen->Collectable(item->generation, item->lastTouchedTime)) continue;
            DataCacheCollectableFlag answer = DataCacheCollectableFlag::None;
            if (_collectableFunc) answer = _collectableFunc(item->value);
            if (HasFlag(answer, DataCacheCollectableFlag::No)) {
                if (HasFlag(answer, DataCacheCollectableFlag::Touching)) Touch(*item);
            } else {
                if (_releaseValueFunc) _releaseValueFunc(item->value);
                noted.push_back(it.Key());
            }
            if (HasFlag(answer, DataCacheCollectableFlag::BreakCollect)) break;
        }
        return RemoveNoted(noted);
    }

    std::int32_t RemoveNoted(const std::vector<TKey>& noted) {
        std::int32_t removed = 0;
        for (const TKey& key : noted) {
            if (_tank->Remove(key)) ++removed;
        }
        return removed;
    }

    template <class F, class... A>
    static bool Call(F& action, A&&... args) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&, A&&...>, bool>) {
            return action(std::forward<A>(args)...);
        } else {
            action(std::forward<A>(args)...);
            return true;
        }
    }

    template <class Visit>
    std::int32_t Walk(Visit&& visit) const {
        if (!_tank) return 0;
        std::int32_t calls = 0;
        for (auto it = _tank->Begin(); it; it.Next()) {
            const std::shared_ptr<Item> item = it.Value();
            if (!visit(it.Key(), *item)) break;
            ++calls;
        }
        return calls;
    }

    std::shared_ptr<IGcSweepingStrategy> _sweeper;
    std::shared_ptr<IGcGenerationStrategy> _gen;
    ReleaseFunc _releaseValueFunc;
    CollectableFunc _collectableFunc;
    std::unique_ptr<Common::Collections::Generic::Dictionary<TKey, std::shared_ptr<Item>>> _tank;
};

// The cache over untyped values, read back typed.
template <class TKey, class TValue>
class DataCacheLit : public DataCache<TKey, std::any> {
public:
    using Base = DataCache<TKey, std::any>;

    DataCacheLit() : Base(0) {}

    bool Add(const TKey& key, const TValue& value) { return Base::Add(key, std::any(value)); }
    using Base::Set;

    // False, with the default value, for a missing key and for a stored value of another type.
    bool TryGetValue(const TKey& key, TValue& value, bool sweep = false) {
        value = TValue{};
        std::any stored;
        if (!Base::TryGetValue(key, stored, sweep)) return false;
        if (const TValue* typed = std::any_cast<TValue>(&stored)) {
            value = *typed;
            return true;
        }
        return false;
    }
};

}  // namespace Common
