#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "engine/runtime/Errors.h"

// A bare growable array with a count, used as a fast stack. It owns its storage: growth goes straight to
// 32 elements and then doubles. The indexer reaches the whole storage (also at or past Count) and refuses
// an index outside it. Main thread only.
template <class T>
class QuickList {
public:
    QuickList() : QuickList(8) {}
    explicit QuickList(std::int32_t capacity) {
        if (capacity < 0) throw engine::ArgumentRangeError("capacity");
        _buffer = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        _capacity = capacity;
    }

    void Add(const T& item) {
        if (!_buffer || _size == _capacity) AllocateMore();
        _buffer[static_cast<std::size_t>(_size++)] = item;
    }

    // 32 without storage, else twice the capacity but at least 32; the old storage is copied over.
    void AllocateMore() {
        const std::int32_t capacity = _buffer ? std::max(_capacity * 2, 32) : 32;
        auto grown = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        if (_buffer && _size > 0) std::copy(_buffer.get(), _buffer.get() + _capacity, grown.get());
        _buffer = std::move(grown);
        _capacity = capacity;
    }

    // The storage keeps its contents.
    void Clear() { _size = 0; }
    // Drops the storage.
    void Release() {
        _buffer.reset();
        _capacity = 0;
        _size = 0;
    }

    // The first live element equal to `item`, removed; the later ones move down.
    void Remove(const T& item) {
        if (!_buffer) return;
        for (std::int32_t i = 0; i < _size; ++i) {
            if (_buffer[static_cast<std::size_t>(i)] == item) {
                RemoveAt(i);
                return;
            }
        }
    }

    // The last live element, its slot cleared; a default value when there is none.
    T Pop() {
        if (!_buffer || _size <= 0) return T();
        --_size;
        T item = std::move(_buffer[static_cast<std::size_t>(_size)]);
        _buffer[static_cast<std::size_t>(_size)] = T();
        return item;
    }

    void RemoveAt(std::int32_t index) {
        if (!_buffer || index < 0 || index >= _size) return;
        _buffer[static_cast<std::size_t>(index)] = T();
        --_size;
        if (index < _size) {
            std::move(_buffer.get() + index + 1, _buffer.get() + _size + 1, _buffer.get() + index);
        }
    }

    // Count 0 drops the storage; a count below the capacity cuts it to exactly the live elements.
    void Trim() {
        if (_size == 0) {
            Release();
        } else if (_size < _capacity) {
            auto trimmed = std::make_unique<T[]>(static_cast<std::size_t>(_size));
            std::move(_buffer.get(), _buffer.get() + _size, trimmed.get());
            _buffer = std::move(trimmed);
            _capacity = _size;
        }
    }

    // Trims, then gives the storage itself: shared with the list until it next changes; empty (no data)
    // for an empty list.
    std::span<T> ToArray() {
        Trim();
        if (!_buffer) return {};
        return std::span<T>(_buffer.get(), static_cast<std::size_t>(_capacity));
    }

    std::int32_t Count() const { return _size; }
    std::int32_t Capacity() const { return _capacity; }
    bool HasStorage() const { return _buffer != nullptr; }

    // IndexRangeError outside the storage.
    T& operator[](std::int32_t i) {
        Check(i);
        return _buffer[static_cast<std::size_t>(i)];
    }
    const T& operator[](std::int32_t i) const {
        Check(i);
        return _buffer[static_cast<std::size_t>(i)];
    }

private:
    void Check(std::int32_t i) const {
        if (!_buffer || i < 0 || i >= _capacity) throw engine::IndexRangeError();
    }

    std::unique_ptr<T[]> _buffer;
    std::int32_t _capacity = 0;
    std::int32_t _size = 0;
};
