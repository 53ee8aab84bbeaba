#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeOf.h"

namespace Common {

// The process-wide registry of GlobalBuffer element types: their spare bytes, and clearing them all.
// Registrations are never removed.
class GlobalBufferHelper {
public:
    using InfoFunc = std::function<std::pair<engine::TypeOfFn, std::int32_t>()>;
    using ClearAction = std::function<void()>;

    static void Register(InfoFunc info, ClearAction clear);
    // Every element type's ClearAll, in registration order.
    static void Clear();
    // Bytes held by the spare buffers of every element type.
    static std::int32_t GetTotalMemoryUsed();
    // Emptied, then the element types in registration order; nothing for a missing list.
    static void GetAllTypes(std::vector<engine::TypeOfFn>* types);
};

namespace globalbufferdetail {
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
}  // namespace globalbufferdetail

// A growable list that can be given back for reuse. Each element type keeps a stack of up to 16 spare
// buffers under its own lock, so buffers may be taken and given back from any thread; a buffer's contents
// are not locked.
template <class T>
class GlobalBuffer : public std::vector<T>, public std::enable_shared_from_this<GlobalBuffer<T>> {
public:
    static constexpr std::int32_t MaxStackSize = 16;
    static constexpr std::int32_t MaxCapacity = 256;
    // References count as one pointer, as the list stores only the pointer.
    static constexpr std::int32_t ElementSize = std::is_pointer_v<T> || globalbufferdetail::IsShared<T>::value
                                                    ? static_cast<std::int32_t>(sizeof(void*))
                                                    : static_cast<std::int32_t>(sizeof(T));

    // An empty buffer: the one given back last, or a new one.
    static std::shared_ptr<GlobalBuffer> Get() {
        Spares& s = Stack();
        std::lock_guard lock(s.mutex);
        if (s._poolOnStack.empty()) return std::shared_ptr<GlobalBuffer>(new GlobalBuffer());
        std::shared_ptr<GlobalBuffer> buffer = std::move(s._poolOnStack.back());
        s._poolOnStack.pop_back();
        buffer->_dispose = false;
        return buffer;
    }

    // Gives the buffer back once per Get: emptied, and cut to 256 unless it is the first on an empty stack.
    // A buffer not made by Get is only emptied.
    void Dispose() {
        if (_dispose) return;
        _dispose = true;
        this->clear();
        std::shared_ptr<GlobalBuffer> self = this->weak_from_this().lock();
        if (!self) return;
        Spares& s = Stack();
        std::lock_guard lock(s.mutex);
        if (!s._poolOnStack.empty() && this->capacity() > static_cast<std::size_t>(MaxCapacity)) {
            std::vector<T>().swap(*this);
            this->reserve(static_cast<std::size_t>(MaxCapacity));
        }
        if (s._poolOnStack.size() < static_cast<std::size_t>(MaxStackSize)) s._poolOnStack.push_back(std::move(self));
    }

    bool IsDisposed() const { return _dispose; }

    std::vector<T> ToList() const { return std::vector<T>(this->begin(), this->end()); }

    // Bytes held by the spare buffers of T.
    static std::int32_t GetTotalMemoryUsed() {
        Spares& s = Stack();
        std::lock_guard lock(s.mutex);
        std::uint32_t total = 0;
        for (const auto& b : s._poolOnStack) {
            total += static_cast<std::uint32_t>(b->capacity()) * static_cast<std::uint32_t>(ElementSize);
        }
        return static_cast<std::int32_t>(total);
    }

    static void ClearAll() {
        std::vector<std::shared_ptr<GlobalBuffer>> dropped;
        Spares& s = Stack();
        {
            std::lock_guard lock(s.mutex);
            dropped.swap(s._poolOnStack);
        }
    }

    // Spare buffers of T, for inspection.
    static std::int32_t SpareCount() {
        Spares& s = Stack();
        std::lock_guard lock(s.mutex);
        return static_cast<std::int32_t>(s._poolOnStack.size());
    }

private:
    GlobalBuffer() = default;

    struct Spares {
        std::mutex mutex;
        std::vector<std::shared_ptr<GlobalBuffer>> _poolOnStack;
    };

    // Set up once per element type: the stack, its reset, and the registration with the helper.
    static Spares& Stack() {
        static Spares spares;
        static const bool registered = [] {
            engine::StaticResets::Register("Common.GlobalBuffer<" + engine::TypeOf<T>().fullName + ">", [] { ClearAll(); });
            GlobalBufferHelper::Register([] { return std::pair<engine::TypeOfFn, std::int32_t>(&engine::TypeOf<T>, GetTotalMemoryUsed()); },
                                         [] { ClearAll(); });
            return true;
        }();
        (void)registered;
        return spares;
    }

    bool _dispose = false;
};

}  // namespace Common
