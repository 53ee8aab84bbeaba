#pragma once

#include <cstdint>
#include <span>

namespace Common {

// A view of an array whose indexer never fails: reads outside give T's default value, and writes outside,
// or any write through a read-only view, are ignored. The array is wrapped, not copied.
template <class T>
class TArray {
public:
    // Writes through the indexer: `view[i] = value`.
    class Slot {
    public:
        Slot& operator=(const T& value) {
            _view->Set(_index, value);
            return *this;
        }
        operator T() const { return _view->Get(_index); }  // NOLINT(google-explicit-constructor)

    private:
        friend class TArray;
        Slot(TArray* view, std::int32_t index) : _view(view), _index(index) {}
        TArray* _view;
        std::int32_t _index;
    };

    TArray() = default;
    explicit TArray(std::span<T> raw, bool readOnly = false) : _items(raw), _readOnly(readOnly) {}

    std::int32_t Length() const { return static_cast<std::int32_t>(_items.size()); }

    T Get(std::int32_t index) const {
        return index >= 0 && index < Length() ? _items[static_cast<std::size_t>(index)] : T{};
    }
    void Set(std::int32_t index, const T& value) {
        if (!_readOnly && index >= 0 && index < Length()) _items[static_cast<std::size_t>(index)] = value;
    }

    T operator[](std::int32_t index) const { return Get(index); }
    Slot operator[](std::int32_t index) { return Slot(this, index); }

private:
    std::span<T> _items;
    bool _readOnly = false;
};

}  // namespace Common
