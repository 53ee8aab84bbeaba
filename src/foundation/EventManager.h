#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/EnumValue.h"
#include "foundation/Callback.h"
#include "foundation/Singleton.h"
#include "hashmap/Map.h"

// The UI event bus: handler lists under integer keys and, separately, under enumeration keys (a
// UIEventDefine value and the equal integer are different keys). A handler is any Callback of 0 to 4
// arguments; registering one equal to a handler already in the key's list does nothing. Broadcasts with
// arguments, and the integer broadcast without, run last-registered-first over the handlers present when
// they began; the enumeration broadcast without arguments runs first-registered-first and also runs
// handlers added during it. A broadcast's argument types must equal the handler's parameter types
// exactly (engine::InvalidCastError otherwise); what a handler throws passes to the broadcaster and ends
// the pass.
//
// A handler removed during a pass is marked and skipped, and the lists are compacted when the last pass
// ends, so a pass never runs a handler twice nor skips one that is still registered. One lock guards the
// maps and the lists; it is never held while a handler runs, so a broadcast from another thread (the
// heartbeat's) is safe against registrations on the main thread.
class EventManager : public Singleton<EventManager> {
public:
    using HandlerList = std::vector<Delegate>;
    using HandlerListPtr = std::shared_ptr<HandlerList>;

    EventManager() = default;

    // ---- integer keys ----
    void RegisterEventHandle(std::int32_t eventType, const Delegate& action) { Register(mEevents, eventType, action); }
    // Removes the first handler equal to `action`; nothing when the key or the handler is absent.
    void UnRegisterEventHandle(std::int32_t eventType, const Delegate& action) {
        Unregister(mEevents, eventType, action);
    }
    // Empties the key's list; nothing when the key is absent.
    void UnRegisterType(std::int32_t eventType) { UnregisterType(mEevents, eventType); }
    void Broadcast(std::int32_t eventType) { RunBackward(mEevents, eventType); }
    template <class T1>
    void Broadcast(std::int32_t eventType, T1 param1) {
        RunBackward(mEevents, eventType, param1);
    }
    template <class T1, class T2>
    void Broadcast(std::int32_t eventType, T1 param1, T2 param2) {
        RunBackward(mEevents, eventType, param1, param2);
    }
    template <class T1, class T2, class T3>
    void Broadcast(std::int32_t eventType, T1 param1, T2 param2, T3 param3) {
        RunBackward(mEevents, eventType, param1, param2, param3);
    }
    template <class T1, class T2, class T3, class T4>
    void Broadcast(std::int32_t eventType, T1 param1, T2 param2, T3 param3, T4 param4) {
        RunBackward(mEevents, eventType, param1, param2, param3, param4);
    }

    // ---- enumeration keys (a null value fails with engine::ArgumentNullError "key") ----
    void RegisterEventHandle(const engine::EnumValue& eventType, const Delegate& action) {
        Register(mEeventEx, eventType, action);
    }
    void UnRegisterEventHandle(const engine::EnumValue& eventType, const Delegate& action) {
        Unregister(mEeventEx, eventType, action);
    }
    void UnRegisterType(const engine::EnumValue& eventType) { UnregisterType(mEeventEx, eventType); }
    // True when the key's list held a handler when the broadcast began.
    bool Broadcast(const engine::EnumValue& eventType) { return RunForward(mEeventEx, eventType); }
    template <class T1>
    void Broadcast(const engine::EnumValue& eventType, T1 param1) {
        RunBackward(mEeventEx, eventType, param1);
    }
    template <class T1, class T2>
    void Broadcast(const engine::EnumValue& eventType, T1 param1, T2 param2) {
        RunBackward(mEeventEx, eventType, param1, param2);
    }
    template <class T1, class T2, class T3>
    void Broadcast(const engine::EnumValue& eventType, T1 param1, T2 param2, T3 param3) {
        RunBackward(mEeventEx, eventType, param1, param2, param3);
    }
    template <class T1, class T2, class T3, class T4>
    void Broadcast(const engine::EnumValue& eventType, T1 param1, T2 param2, T3 param3, T4 param4) {
        RunBackward(mEeventEx, eventType, param1, param2, param3, param4);
    }

    // The same for a value of any enumeration type E (UIEventDefine above all).
    template <class E>
        requires std::is_enum_v<E>
    void RegisterEventHandle(E eventType, const Delegate& action) {
        RegisterEventHandle(engine::EnumValue(eventType), action);
    }
    template <class E>
        requires std::is_enum_v<E>
    void UnRegisterEventHandle(E eventType, const Delegate& action) {
        UnRegisterEventHandle(engine::EnumValue(eventType), action);
    }
    template <class E>
        requires std::is_enum_v<E>
    void UnRegisterType(E eventType) {
        UnRegisterType(engine::EnumValue(eventType));
    }
    template <class E>
        requires std::is_enum_v<E>
    bool Broadcast(E eventType) {
        return Broadcast(engine::EnumValue(eventType));
    }
    template <class T1, class E>
        requires std::is_enum_v<E>
    void Broadcast(E eventType, T1 param1) {
        RunBackward(mEeventEx, engine::EnumValue(eventType), param1);
    }
    template <class T1, class T2, class E>
        requires std::is_enum_v<E>
    void Broadcast(E eventType, T1 param1, T2 param2) {
        RunBackward(mEeventEx, engine::EnumValue(eventType), param1, param2);
    }
    template <class T1, class T2, class T3, class E>
        requires std::is_enum_v<E>
    void Broadcast(E eventType, T1 param1, T2 param2, T3 param3) {
        RunBackward(mEeventEx, engine::EnumValue(eventType), param1, param2, param3);
    }
    template <class T1, class T2, class T3, class T4, class E>
        requires std::is_enum_v<E>
    void Broadcast(E eventType, T1 param1, T2 param2, T3 param3, T4 param4) {
        RunBackward(mEeventEx, engine::EnumValue(eventType), param1, param2, param3, param4);
    }

    // Clears both maps. A pass in progress goes on over the list it started with.
    void UnRegisterAll();

    // Whether the key has a list (possibly empty), and how many handlers it holds. For tests and diagnostics.
    bool HasList(std::int32_t eventType) const { return Lists(mEevents, eventType).first; }
    bool HasList(const engine::EnumValue& eventType) const { return Lists(mEeventEx, eventType).first; }
    std::size_t HandlerCount(std::int32_t eventType) const { return Lists(mEevents, eventType).second; }
    std::size_t HandlerCount(const engine::EnumValue& eventType) const { return Lists(mEeventEx, eventType).second; }

private:
    // Ends a pass: the lists are compacted when the last pass of the bus ends.
    struct PassGuard {
        EventManager& bus;
        ~PassGuard() { bus.EndPass(); }
    };

    static std::size_t LiveCount(const HandlerList& list) {
        std::size_t n = 0;
        for (const Delegate& d : list) n += d.IsNull() ? 0 : 1;
        return n;
    }

    template <class K>
    std::pair<bool, std::size_t> Lists(const Map<K, HandlerListPtr>& map, const K& key) const {
        std::lock_guard lock(mLock);
        HandlerListPtr list;
        if (!map.TryGetValue(key, list)) return {false, 0};
        return {true, LiveCount(*list)};
    }

    template <class K>
    void Register(Map<K, HandlerListPtr>& map, const K& key, const Delegate& action) {
        std::lock_guard lock(mLock);
        HandlerListPtr list;
        if (!map.TryGetValue(key, list)) {
            // A null action still makes the key's list, as a first registration would.
            map.Add(key, std::make_shared<HandlerList>());
            if (action) map.Item(key)->push_back(action);
            return;
        }
        if (!action) return;
        for (const Delegate& d : *list) {
            if (d == action) return;
        }
        list->push_back(action);
    }

    template <class K>
    void Unregister(Map<K, HandlerListPtr>& map, const K& key, const Delegate& action) {
        Delegate removed;  // freed after the lock is released: its closure may reach the bus
        std::lock_guard lock(mLock);
        HandlerListPtr list;
        if (!action || !map.TryGetValue(key, list)) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].IsNull() || !((*list)[i] == action)) continue;
            removed = std::move((*list)[i]);
            if (passes_ > 0) {
                (*list)[i] = Delegate();
                dirty_.push_back(list);
            } else {
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    template <class K>
    void UnregisterType(Map<K, HandlerListPtr>& map, const K& key) {
        HandlerList removed;
        std::lock_guard lock(mLock);
        HandlerListPtr list;
        if (!map.TryGetValue(key, list)) return;
        if (passes_ > 0) {
            removed.reserve(list->size());
            for (Delegate& d : *list) {
                if (!d.IsNull()) removed.push_back(std::exchange(d, Delegate()));
            }
            dirty_.push_back(list);
        } else {
            removed.swap(*list);
        }
    }

    // The next handler at or before `i` (counting down), or null when none is left.
    Delegate NextBackward(const HandlerList& list, std::size_t& i) {
        std::lock_guard lock(mLock);
        while (i > 0) {
            const Delegate& d = list[--i];
            if (!d.IsNull()) return d;
        }
        return Delegate();
    }

    Delegate NextForward(const HandlerList& list, std::size_t& i) {
        std::lock_guard lock(mLock);
        while (i < list.size()) {
            const Delegate& d = list[i++];
            if (!d.IsNull()) return d;
        }
        return Delegate();
    }

    // Starts a pass over the key's list; null when it has no handler.
    template <class K>
    HandlerListPtr BeginPass(const Map<K, HandlerListPtr>& map, const K& key, std::size_t& length) {
        std::lock_guard lock(mLock);
        HandlerListPtr list;
        if (!map.TryGetValue(key, list) || LiveCount(*list) == 0) return nullptr;
        length = list->size();
        ++passes_;
        return list;
    }

    template <class K, class... T>
    void RunBackward(const Map<K, HandlerListPtr>& map, const K& key, const T&... params) {
        std::size_t i = 0;
        HandlerListPtr list = BeginPass(map, key, i);
        if (!list) return;
        PassGuard guard{*this};
        for (Delegate d = NextBackward(*list, i); d; d = NextBackward(*list, i)) {
            Callback<T...>::InvokeAs(d, params...);
        }
    }

    template <class K>
    bool RunForward(const Map<K, HandlerListPtr>& map, const K& key) {
        std::size_t length = 0;
        HandlerListPtr list = BeginPass(map, key, length);
        if (!list) return false;
        PassGuard guard{*this};
        std::size_t i = 0;
        for (Delegate d = NextForward(*list, i); d; d = NextForward(*list, i)) {
            Callback<>::InvokeAs(d);
        }
        return true;
    }

    void EndPass();

    mutable std::mutex mLock;
    Map<std::int32_t, HandlerListPtr> mEevents;
    Map<engine::EnumValue, HandlerListPtr> mEeventEx;
    // Passes in progress on any key and thread; while there are any, removals only mark.
    int passes_ = 0;
    std::vector<HandlerListPtr> dirty_;
};
