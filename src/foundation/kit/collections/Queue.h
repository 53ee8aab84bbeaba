#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/collections/CollectionsDetail.h"

namespace Common::Collections::Generic {

// A first-in-first-out queue in a ring over one array, that can also take its newest element. Iterators are
// plain values; an iterator stepped past the last element is invalid but not equal to End(), so walks loop
// while the iterator converts to true.
template <class T>
class Queue {
public:
    template <bool Reversed>
    class BasicIterator {
    public:
        BasicIterator() = default;

        BasicIterator& Next() {
            if (_this && i < _this->_size) {
                ++i;
                const auto cap = static_cast<std::int32_t>(_this->_array.size());
                index = Reversed ? (cap + index - 1) % cap : (index + 1) % cap;
            }
            return *this;
        }
        // Never fails: the default value when the iterator is not valid, or stands on no cell of the storage.
        T Value() const {
            if (!IsValid() || index < 0 || index >= static_cast<std::int32_t>(_this->_array.size())) return T{};
            return _this->_array[static_cast<std::size_t>(index)];
        }
        explicit operator bool() const { return IsValid(); }
        friend bool operator==(const BasicIterator& a, const BasicIterator& b) {
            return a.index == b.index && a.i == b.i && a._this == b._this;
        }
        bool Equals(const BasicIterator& other) const { return *this == other; }
        std::int32_t GetHashCode() const { return index ^ i ^ (_this ? detail::IdentityHash(_this) : 0); }

    private:
        friend class Queue;
        BasicIterator(std::int32_t index_, std::int32_t i_, const Queue* q) : index(index_), i(i_), _this(q) {}
        bool IsValid() const { return _this && i >= 0 && i < _this->_size; }

        std::int32_t index = -1;
        std::int32_t i = 0;
        const Queue* _this = nullptr;
    };
    using Iterator = BasicIterator<false>;
    using Reversed_Iterator = BasicIterator<true>;

    Queue() = default;
    explicit Queue(std::int32_t count) {
        if (count < 0) throw engine::ArgumentRangeError("count");
        _array.resize(static_cast<std::size_t>(count));
    }
    // Every element of the range, in its order; a sized range sets the capacity first.
    template <std::ranges::input_range R>
    explicit Queue(const R& collection) {
        if constexpr (std::ranges::sized_range<R>) _array.resize(std::ranges::size(collection));
        for (const auto& item : collection) Enqueue(item);
    }
    template <class R>
    explicit Queue(const R* collection) : Queue(Require(collection)) {}

    std::int32_t Count() const { return _size; }

    void Clear() {
        std::fill(_array.begin(), _array.end(), T{});
        _head = 0;
        _size = 0;
        _tail = 0;
        ++_version;
    }

    bool Contains(const T& item) const {
        for (Iterator it = Begin(); it; it.Next()) {
            if (item == _array[static_cast<std::size_t>(it.index)]) return true;
        }
        return false;
    }

    // Oldest first from idx on. A destination that is too short fails at the first element that does not fit,
    // after those before it are written.
    void CopyTo(std::span<T> array, std::int32_t idx) const {
        std::int64_t at = idx;
        for (Iterator it = Begin(); it; it.Next(), ++at) {
            if (at < 0 || at >= static_cast<std::int64_t>(array.size())) throw engine::IndexRangeError();
            array[static_cast<std::size_t>(at)] = _array[static_cast<std::size_t>(it.index)];
        }
    }

    T Dequeue() {
        if (_size == 0) throw engine::InvalidOperationError(detail::kInvalidStateText);
        T item = std::move(_array[static_cast<std::size_t>(_head)]);
        _array[static_cast<std::size_t>(_head)] = T{};
        if (++_head == Capacity()) _head = 0;
        --_size;
        ++_version;
        return item;
    }

    // Takes the newest element; its cell keeps the value until it is overwritten or cleared.
    T DequeueEnd() {
        if (_size == 0) throw engine::InvalidOperationError(detail::kInvalidStateText);
        const std::int32_t cap = Capacity();
        T item = _array[static_cast<std::size_t>((cap + _tail - 1) % cap)];
        if (--_tail < 0) _tail = cap - 1;
        --_size;
        ++_version;
        return item;
    }

    void Enqueue(const T& item) {
        if (_size == Capacity() || _tail == Capacity()) {
            T copy = item;  // the item may live in the storage that is about to move
            SetCapacity(std::max(std::max(_size, _tail) * 2, 4));
            Store(std::move(copy));
        } else {
            Store(item);
        }
    }

    const T& Peek() const {
        if (_size == 0) throw engine::InvalidOperationError(detail::kInvalidStateText);
        return _array[static_cast<std::size_t>(_head)];
    }

    std::vector<T> ToArray() const {
        std::vector<T> array(static_cast<std::size_t>(_size));
        CopyTo(array, 0);
        return array;
    }

    // Only when less than 90 % of the storage is used.
    void TrimExcess() {
        if (_size < static_cast<double>(Capacity()) * 0.9) SetCapacity(_size);
    }

    T First() const { return _size == 0 ? T{} : _array[static_cast<std::size_t>(_head)]; }
    T Last() const {
        if (_size == 0) return T{};
        const std::int32_t cap = Capacity();
        return _array[static_cast<std::size_t>((cap + _tail - 1) % cap)];
    }

    // The action must not change the queue.
    template <class Action>
    void ForEach(Action&& action) const {
        Walk(action, _head, +1);
    }
    template <class Action>
    void Reversed_ForEach(Action&& action) const {
        if (_size == 0) return;
        Walk(action, (Capacity() + _tail - 1) % Capacity(), -1);
    }

    Iterator Begin() const { return _size == 0 ? End() : Iterator(_head, 0, this); }
    Iterator End() const { return Iterator(-1, _size, this); }
    Reversed_Iterator RBegin() const {
        return _size == 0 ? REnd() : Reversed_Iterator((_tail + Capacity() - 1) % Capacity(), 0, this);
    }
    Reversed_Iterator REnd() const { return Reversed_Iterator(-1, _size, this); }

private:
    friend struct Common::Collections::detail::CollectionInternals;

    template <class R>
    static const R& Require(const R* collection) {
        if (!collection) throw engine::ArgumentNullError("collection");
        return *collection;
    }

    std::int32_t Capacity() const { return static_cast<std::int32_t>(_array.size()); }

    template <class U>
    void Store(U&& item) {
        _array[static_cast<std::size_t>(_tail)] = std::forward<U>(item);
        if (++_tail == Capacity()) _tail = 0;
        ++_size;
        ++_version;
    }

    void SetCapacity(std::int32_t new_size) {
        if (new_size == Capacity()) return;
        if (new_size < _size) throw engine::InvalidOperationError("shouldnt happen");
        std::vector<T> storage(static_cast<std::size_t>(new_size));
        const std::int32_t cap = Capacity();
        for (std::int32_t k = 0; k < _size; ++k) {
            storage[static_cast<std::size_t>(k)] = std::move(_array[static_cast<std::size_t>((_head + k) % cap)]);
        }
        _array = std::move(storage);
        _head = 0;
        _tail = _size;
        ++_version;
    }

    template <class Action>
    void Walk(Action& action, std::int32_t start, std::int32_t direction) const {
        if (_size == 0) return;
        const std::int32_t cap = Capacity();
        std::int32_t idx = start;
        for (std::int32_t calls = 0;;) {
            action(_array[static_cast<std::size_t>(idx)]);
            if (++calls >= _size) break;
            idx = (cap + idx + direction) % cap;
        }
    }

    std::vector<T> _array;
    std::int32_t _head = 0;
    std::int32_t _size = 0;
    std::int32_t _tail = 0;
    std::int32_t _version = 0;
};

}  // namespace Common::Collections::Generic
