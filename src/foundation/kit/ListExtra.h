#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/MathLib.h"
#include "foundation/kit/Utils.h"

// Search, removal, resizing and shuffling on lists. Removal and search take a context value handed to the
// match function (bool(const T&, const Ctx&)), so matching needs no captured state. The "null" forms remove
// empty pointer-like elements (raw, shared or unique pointers, or anything that compares equal to nullptr).
class ListExtra {
public:
    template <class List, class Ctx, class Match>
    static std::int32_t FindIndex(const List& list, const Ctx& context, Match&& match) {
        const auto count = static_cast<std::int32_t>(std::size(list));
        for (std::int32_t i = 0; i < count; ++i) {
            if (match(list[static_cast<std::size_t>(i)], context)) return i;
        }
        return -1;
    }

    template <class List, class Ctx, class Match>
    static std::int32_t FindLastIndex(const List& list, const Ctx& context, Match&& match) {
        for (auto i = static_cast<std::int32_t>(std::size(list)) - 1; i >= 0; --i) {
            if (match(list[static_cast<std::size_t>(i)], context)) return i;
        }
        return -1;
    }

    template <class T, class Ctx, class Match>
    static bool RemoveFirstOf(std::vector<T>& list, const Ctx& context, Match&& match) {
        const std::int32_t index = FindIndex(list, context, match);
        if (index < 0) return false;
        list.erase(list.begin() + index);
        return true;
    }

    template <class T, class Ctx, class Match>
    static bool RemoveLastOf(std::vector<T>& list, const Ctx& context, Match&& match) {
        const std::int32_t index = FindLastIndex(list, context, match);
        if (index < 0) return false;
        list.erase(list.begin() + index);
        return true;
    }

    // Keeps the order of the others; each element is tested once.
    template <class T, class Ctx, class Match>
    static std::int32_t RemoveAll(std::vector<T>& list, const Ctx& context, Match&& match) {
        const std::size_t count = list.size();
        std::size_t write = 0;
        while (write < count && !match(list[write], context)) ++write;
        if (write == count) return 0;
        for (std::size_t read = write + 1; read < count; ++read) {
            if (!match(list[read], context)) list[write++] = std::move(list[read]);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(write), list.end());
        return static_cast<std::int32_t>(count - write);
    }

    // Fills each gap with an element from the end.
    template <class T, class Ctx, class Match>
    static std::int32_t RemoveAllUnordered(std::vector<T>& list, const Ctx& context, Match&& match) {
        std::ptrdiff_t last = static_cast<std::ptrdiff_t>(list.size()) - 1;
        if (last < 0) return 0;
        std::ptrdiff_t i = 0;
        std::int32_t removed = 0;
        while (i <= last) {
            if (match(list[static_cast<std::size_t>(i)], context)) {
                if (i != last) list[static_cast<std::size_t>(i)] = std::move(list[static_cast<std::size_t>(last)]);
                ++removed;
                --last;
            } else {
                ++i;
            }
        }
        if (removed > 0) list.erase(list.end() - removed, list.end());
        return removed;
    }

    template <class T>
    static std::int32_t RemoveAllNull(std::vector<T>& list) {
        return RemoveAll(list, 0, [](const T& item, int) { return IsNull(item); });
    }

    template <class T>
    static std::int32_t RemoveAllNullUnordered(std::vector<T>& list) {
        return RemoveAllUnordered(list, 0, [](const T& item, int) { return IsNull(item); });
    }

    template <class T>
    static void Resize(std::vector<T>& list, std::size_t size, const T& fill = T()) {
        if (size < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
        } else if (size > list.size()) {
            if (list.capacity() < size) list.reserve(size);
            list.resize(size, fill);
        }
    }

    // Fisher-Yates from the end, drawing from Common::Utils::Rand(n).
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        for (auto n = static_cast<std::int32_t>(std::size(list)); n >= 2; --n) {
            const std::int32_t k = Common::Utils::Rand(n);
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

private:
    template <class T>
    static bool IsNull(const T& item) {
        if constexpr (requires { item == nullptr; }) {
            return item == nullptr;
        } else {
            static_assert(sizeof(T) == 0, "the null forms take pointer-like elements");
            return false;
        }
    }
};

namespace DequeUtility {

class Utility {
public:
    // The element count of a sequence: a sized range answers by size(), any other is walked. A null
    // source throws ArgumentNullError "source"; past INT32_MAX, OverflowError.
    template <class Range>
    static std::int32_t Count(const Range* source) {
        if (!source) throw engine::ArgumentNullError("source");
        if constexpr (std::ranges::sized_range<const Range>) {
            const auto size = std::ranges::size(*source);
            if (static_cast<std::uint64_t>(size) > static_cast<std::uint64_t>(INT32_MAX)) throw engine::OverflowError();
            return static_cast<std::int32_t>(size);
        } else {
            std::uint32_t count = 0;
            for (auto it = std::ranges::begin(*source); it != std::ranges::end(*source); ++it) {
                if (count == static_cast<std::uint32_t>(INT32_MAX)) throw engine::OverflowError();
                ++count;
            }
            return static_cast<std::int32_t>(count);
        }
    }

    // The smallest power of two not below x, for x from 1 to 2^30; 0 for 0.
    static std::int32_t ClosestPowerOfTwoGreaterThan(std::int32_t x) { return MathLib::CeilPowerOfTwo(x); }
};

}  // namespace DequeUtility

// A pair value. C++ cannot name a class and a class template alike, so the factory is STuple<A, B>::Create
// or MakeSTuple(a, b).
template <class T1, class T2>
struct STuple {
    T1 m_Item1{};
    T2 m_Item2{};
    static STuple Create(T1 item1, T2 item2) { return {std::move(item1), std::move(item2)}; }
    const T1& Item1() const { return m_Item1; }
    const T2& Item2() const { return m_Item2; }
    friend bool operator==(const STuple&, const STuple&) = default;
};

template <class T1, class T2>
STuple<std::decay_t<T1>, std::decay_t<T2>> MakeSTuple(T1&& item1, T2&& item2) {
    return {std::forward<T1>(item1), std::forward<T2>(item2)};
}
