#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/runtime/Errors.h"

// A first-in, first-out queue whose every operation runs under one private lock, so one thread can put
// items in while another takes them out. Count followed by Dequeue is two operations: safe for a single
// consumer; TryDequeue is one, for several. The enumerator walks a copy taken under the lock, so it never
// races with the queue.
template <class T>
class SyncQueue {
public:
    // A walk over a copy of the items, head first.
    class Enumerator {
    public:
        explicit Enumerator(std::vector<T> items) : items_(std::move(items)) {}
        bool MoveNext() {
            if (next_ >= items_.size()) return false;
            current_ = next_++;
            return true;
        }
        const T& Current() const { return items_.at(current_); }
        typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
        typename std::vector<T>::const_iterator end() const { return items_.end(); }

    private:
        std::vector<T> items_;
        std::size_t next_ = 0;
        std::size_t current_ = 0;
    };

    SyncQueue() = default;
    SyncQueue(const SyncQueue&) = delete;
    SyncQueue& operator=(const SyncQueue&) = delete;

    std::int32_t Count() const {
        std::lock_guard lock(_obj);
        return static_cast<std::int32_t>(_queue.size());
    }

    void Enqueue(T arg) {
        std::lock_guard lock(_obj);
        _queue.push_back(std::move(arg));
    }

    // Throws engine::InvalidOperationError on an empty queue.
    T Peek() const {
        std::lock_guard lock(_obj);
        if (_queue.empty()) throw engine::InvalidOperationError("Queue empty.");
        return _queue.front();
    }

    // Throws engine::InvalidOperationError on an empty queue.
    T Dequeue() {
        std::lock_guard lock(_obj);
        if (_queue.empty()) throw engine::InvalidOperationError("Queue empty.");
        T item = std::move(_queue.front());
        _queue.pop_front();
        return item;
    }

    // The head, taken in one step under the lock; none on an empty queue.
    std::optional<T> TryDequeue() {
        std::lock_guard lock(_obj);
        if (_queue.empty()) return std::nullopt;
        T item = std::move(_queue.front());
        _queue.pop_front();
        return item;
    }

    bool Contains(const T& arg) const {
        std::lock_guard lock(_obj);
        for (const T& item : _queue) {
            if (item == arg) return true;
        }
        return false;
    }

    Enumerator GetEnumerator() const { return Enumerator(ToArray()); }

    std::vector<T> ToArray() const {
        std::lock_guard lock(_obj);
        return std::vector<T>(_queue.begin(), _queue.end());
    }

    // Copies the items, head first, into `array` from `idx`. Throws engine::ArgumentRangeError for a
    // negative or too large `idx` and engine::ArgumentError when the items do not fit.
    void CopyTo(std::span<T> array, std::int32_t idx) const {
        std::lock_guard lock(_obj);
        if (idx < 0 || static_cast<std::size_t>(idx) > array.size()) {
            throw engine::ArgumentRangeError("arrayIndex", "Index was out of range.");
        }
        if (array.size() - static_cast<std::size_t>(idx) < _queue.size()) {
            throw engine::ArgumentError(
                "Destination array is not long enough to copy all the items in the collection. Check array index "
                "and length.");
        }
        std::size_t at = static_cast<std::size_t>(idx);
        for (const T& item : _queue) array[at++] = item;
    }

    void Clear() {
        std::lock_guard lock(_obj);
        _queue.clear();
    }

private:
    mutable std::mutex _obj;
    std::deque<T> _queue;
};
