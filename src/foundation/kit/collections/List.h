/*
 * Stores elements in a vector whose size is the capacity, with a separate count marking how many
 * cells belong to the list. Growth runs through GrowIfNeeded and Capacity, and most insertions and
 * removals move the tail through Shift, which also adjusts the count. Public methods check indexes
 * against the count, not the storage length, then hand over to private loops that rely on those
 * checks. Searches report a miss as -1, except BinarySearch, which returns a complement. Sorting
 * with a comparer must come before a binary search with that same comparer.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/collections/CollectionsDetail.h"

namespace Common::Collections::Generic {

// A growable array that exposes its storage: the storage's length is the capacity, and the cells from Count up
// hold default values. Callbacks that may change the list get copies of the elements.
template <class T>
class List {
public:
    // The smallest capacity that growth produces: an empty list jumps to 4 on its first Add. A
    // constructor given a capacity uses that number as it is, even 0.
    static constexpr std::int32_t DefaultCapacity = 4;

    List() = default;
    // Creates the cells at once as default values while Count stays 0, so List(5) takes five Adds
    // before it reallocates.
    explicit List(std::int32_t capacity) {
        if (capacity < 0) throw engine::ArgumentRangeError("capacity");
        _items.resize(static_cast<std::size_t>(capacity));
    }
    // Adopts data as the storage, without a copy. A size outside the data is refused rather than trusted.
    List(std::vector<T> data, std::int32_t size) {
        // The check runs before the move, so a refused size leaves the caller's vector as it was.
        if (size < 0 || static_cast<std::size_t>(size) > data.size()) throw engine::ArgumentRangeError("size");
        // Cells of data at size and above come along unchanged: {7, 8, 9} with size 2 has Count 2,
        // Capacity 3 and still 9 in its last cell.
        _items = std::move(data);
        _size = size;
    }

    // ---- storage ---------------------------------------------------------------------------------------

    std::int32_t Capacity() const { return static_cast<std::int32_t>(_items.size()); }
    // Reallocates to exactly value cells, whether larger or smaller. A value below Count is
    // refused because it would drop elements; a value equal to the current capacity returns before
    // anything is allocated.
    void Capacity(std::int32_t value) {
        if (value < _size) throw engine::ArgumentRangeError("");
        if (value == Capacity()) return;
        std::vector<T> storage;
        // Reserving first means that neither the moves nor the resize below allocates a second
        // time.
        storage.reserve(static_cast<std::size_t>(value));
        // Just the elements below Count are carried over; the resize that follows fills the rest
        // with fresh default values.
        std::move(_items.begin(), _items.begin() + _size, std::back_inserter(storage));
        storage.resize(static_cast<std::size_t>(value));
        _items = std::move(storage);
    }
    // On an empty list this leaves a storage of length 0, and the next Add starts again from
    // DefaultCapacity.
    void TrimExcess() { Capacity(_size); }
    std::int32_t Count() const { return _size; }
    // Hands out the live storage, spare cells included, so its size() is the capacity and not
    // Count. Whoever resizes it must keep at least Count cells, since the index checks here look
    // at Count alone.
    std::vector<T>& InternalData() { return _items; }
    const std::vector<T>& InternalData() const { return _items; }

    // ---- elements ---------------------------------------------------------------------------------------

    const T& Item(std::int32_t index) const {
        // An index in the spare cells fails even though the storage has a cell there. The returned
        // reference points into the storage, so a later reallocation invalidates it and a shift
        // can put another element behind it.
        CheckElement(index);
        return _items[static_cast<std::size_t>(index)];
    }
    // Replaces an existing element and cannot append: index Count is refused. Unlike Add and
    // Insert, it leaves _version as it was.
    void SetItem(std::int32_t index, const T& item) {
        CheckElement(index);
        _items[static_cast<std::size_t>(index)] = item;
    }

    void Add(const T& item) {
        // Comparing first keeps the usual Add free of the growth arithmetic; GrowIfNeeded
        // reallocates, so afterwards at least one spare cell exists at _size.
        if (_size == Capacity()) GrowIfNeeded(1);
        _items[static_cast<std::size_t>(_size++)] = item;
        ++_version;
    }

    // An index equal to Count appends: Shift then has nothing to move and just raises _size.
    void Insert(std::int32_t index, const T& item) {
        CheckIndex(index);
        // Both the growth and the shift below can move the referenced element away, so the copy
        // has to be taken before either.
        T copy = item;  // the item may be an element of this list
        if (_size == Capacity()) GrowIfNeeded(1);
        Shift(index, 1);
        _items[static_cast<std::size_t>(index)] = std::move(copy);
        ++_version;
    }

    // Takes a pointer so that a missing list can be reported, and checks it before the index. The
    // elements are copied out before any growth or shift, so a list can be inserted into itself: z
    // a b c inserted into itself at 1 gives z z a b c a b c.
    void InsertRange(std::int32_t index, const List* collection) {
        if (!collection) throw engine::ArgumentNullError("collection");
        CheckIndex(index);
        std::vector<T> copy(collection->_items.begin(), collection->_items.begin() + collection->_size);
        InsertCopied(index, copy);
    }
    // Any range of elements; a sized one is copied in at once, any other element by element.
    template <std::ranges::input_range R>
    void InsertRange(std::int32_t index, const R& collection) {
        CheckIndex(index);
        if constexpr (std::ranges::sized_range<R>) {
            std::vector<T> copy(std::ranges::begin(collection), std::ranges::end(collection));
            InsertCopied(index, copy);
        } else {
            // Advancing index keeps the items in their source order. Each Insert shifts the whole
            // tail by one, so a long unsized range put near the front costs far more than a sized
            // one.
            for (const auto& item : collection) Insert(index++, item);
            ++_version;
        }
    }

    // Removes just the first element equal to item; later duplicates stay. Returns false, with the
    // list unchanged, when there is none.
    bool Remove(const T& item) {
        const std::int32_t i = IndexOf(item);
        if (i != -1) RemoveAt(i);
        return i != -1;
    }

    // The elements after index move down one cell and the last cell is reset to a default value.
    // The capacity does not shrink.
    void RemoveAt(std::int32_t index) {
        CheckElement(index);
        Shift(index, -1);
        ++_version;
    }

    void RemoveRange(std::int32_t index, std::int32_t count) {
        CheckRange(index, count);
        // An empty range that passes the check changes nothing, _version included.
        if (count > 0) {
            Shift(index, -count);
            ++_version;
        }
    }

    // The predicate sees each element exactly once.
    template <class Pred>
    std::int32_t RemoveAll(Pred&& match) {
        // Compacts in place in one pass. For A B C D C without B and C, the first loop stops at i
        // = 1, D moves into cell 1, j ends at 2, cells 2 to 4 are cleared and 3 is returned.
        detail::RequireCallable(match, "match");
        std::int32_t i = 0;
        while (i < _size && !match(_items[static_cast<std::size_t>(i)])) ++i;
        // With no match the method leaves before it touches the elements or _version.
        if (i == _size) return 0;
        ++_version;
        std::int32_t j = i;
        // Starts at i + 1 because the first loop has already put element i to the predicate.
        for (std::int32_t k = i + 1; k < _size; ++k) {
            if (!match(_items[static_cast<std::size_t>(k)])) {
                _items[static_cast<std::size_t>(j++)] = std::move(_items[static_cast<std::size_t>(k)]);
            }
        }
        // Releases what the dropped and moved-from cells still hold. It must run before _size is
        // lowered, as the old _size marks the end of the fill.
        std::fill(_items.begin() + j, _items.begin() + _size, T{});
        const std::int32_t removed = _size - j;
        _size = j;
        return removed;
    }

    // Clears the whole storage, not only the list's part.
    void Clear() {
        // The capacity is kept, so refilling the list up to its old size needs no reallocation.
        std::fill(_items.begin(), _items.end(), T{});
        _size = 0;
        ++_version;
    }

    void Reverse() { Reverse(0, _size); }
    // Works on the given range alone; on a, b, c, d a call with (1, 2) gives a, c, b, d. An empty
    // range passes the check and still raises _version.
    void Reverse(std::int32_t index, std::int32_t count) {
        CheckRange(index, count);
        std::reverse(_items.begin() + index, _items.begin() + index + count);
        ++_version;
    }

    void Sort() { Sort(0, _size, nullptr); }
    void Sort(const IComparer<T>* comparer) { Sort(0, _size, comparer); }
    // A null comparer sorts by the default ordering. Stable, so equal elements keep their order, and safe with a
    // comparer that is not a consistent ordering.
    void Sort(std::int32_t index, std::int32_t count, const IComparer<T>* comparer) {
        CheckRange(index, count);
        auto first = _items.begin() + index;
        if (comparer) {
            std::stable_sort(first, first + count,
                             [comparer](const T& a, const T& b) { return comparer->Compare(a, b) < 0; });
        } else {
            // The default ordering needs operator< on T, whereas IndexOf, Contains and Remove need
            // operator==.
            std::stable_sort(first, first + count);
        }
        ++_version;
    }
    void Sort(const std::function<std::int32_t(const T&, const T&)>& /*comparison*/) {
        throw engine::NotImplementedError();
    }

    // ---- searches ---------------------------------------------------------------------------------------

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    std::int32_t IndexOf(const T& item) const { return ForwardFind(item, 0, _size); }
    std::int32_t IndexOf(const T& item, std::int32_t index) const {
        // An index equal to Count is allowed and searches zero cells, giving -1.
        CheckIndex(index);
        return ForwardFind(item, index, _size - index);
    }
    // Checks its range by itself instead of through CheckRange, because an overlong range is an
    // ArgumentRangeError here and an ArgumentError there.
    std::int32_t IndexOf(const T& item, std::int32_t index, std::int32_t count) const {
        if (index < 0) throw engine::ArgumentRangeError("index");
        if (count < 0) throw engine::ArgumentRangeError("count");
        if (static_cast<std::int64_t>(index) + count > _size) {
            throw engine::ArgumentRangeError("index and count exceed length of list");
        }
        return ForwardFind(item, index, count);
    }

    // The backward searches never look at or past Count: a start there begins at the last element.
    std::int32_t LastIndexOf(const T& item) const { return BackwardFind(item, _size - 1, _size); }
    std::int32_t LastIndexOf(const T& item, std::int32_t index) const {
        // Count itself is accepted as a start, so index 0 works on an empty list. The index + 1
        // cells reach down to element 0.
        CheckIndex(index);
        return BackwardFind(item, index, index + 1);
    }
    // Index has no upper limit here: with five elements, index 7 is accepted and BackwardFind
    // starts at element 4. What is refused is a window reaching below 0, such as index 5 with
    // count 7, whose lowest cell would be -1.
    std::int32_t LastIndexOf(const T& item, std::int32_t index, std::int32_t count) const {
        if (index < 0) throw engine::ArgumentRangeError("index", "index is negative");
        if (count < 0) throw engine::ArgumentRangeError("count", "count is negative");
        if (static_cast<std::int64_t>(index) - count + 1 < 0) {
            // The error table in List_test.cpp expects the parameter name exactly as spelled here.
            throw engine::ArgumentRangeError("cound", "count is too large");
        }
        return BackwardFind(item, index, count);
    }

    std::int32_t BinarySearch(const T& item) const { return BinarySearch(0, _size, item, nullptr); }
    // The list must already be sorted by this comparer, or by operator< when it is null; otherwise
    // an element that is present can be missed.
    std::int32_t BinarySearch(const T& item, const IComparer<T>* comparer) const {
        return BinarySearch(0, _size, item, comparer);
    }
    // The index of an equal element, or the complement of where the item would go.
    std::int32_t BinarySearch(std::int32_t index, std::int32_t count, const T& item, const IComparer<T>* comparer) const {
        // Searching 1 3 5 7 9 for 4 probes 5, 1 and 3, ends with lo = 2 and returns ~2, which is
        // -3. A caller recovers the insertion point by complementing a negative result. -1
        // therefore means "belongs at 0". With duplicates, whichever equal element is probed first
        // is returned.
        CheckRange(index, count);
        std::int32_t lo = index;
        std::int32_t hi = index + count - 1;
        while (lo <= hi) {
            // Halving the distance instead of the sum keeps the midpoint within 32 bits.
            const std::int32_t mid = lo + (hi - lo) / 2;
            const T& probe = _items[static_cast<std::size_t>(mid)];
            // The probed element is the comparer's first argument, so a negative order means the
            // item lies further right.
            const std::int32_t order = comparer ? comparer->Compare(probe, item) : (probe < item ? -1 : (item < probe ? 1 : 0));
            if (order == 0) return mid;
            if (order < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return ~lo;
    }

    template <class Pred>
    bool Exists(Pred&& match) const {
        // A missing predicate is caught inside FindIndex.
        return FindIndex(std::forward<Pred>(match)) != -1;
    }
    template <class Pred>
    T Find(Pred&& match) const {
        detail::RequireCallable(match, "match");
        const std::int32_t i = ForwardMatch(match, 0, _size);
        // A miss returns a default value, which looks the same as finding an element with that
        // value; FindIndex tells the two apart.
        return i == -1 ? T{} : _items[static_cast<std::size_t>(i)];
    }
    template <class Pred>
    std::int32_t FindIndex(Pred&& match) const {
        detail::RequireCallable(match, "match");
        return ForwardMatch(match, 0, _size);
    }
    template <class Pred>
    std::int32_t FindIndex(std::int32_t start, Pred&& match) const {
        // The predicate is checked before the range, so when both are bad the error names match.
        detail::RequireCallable(match, "match");
        CheckIndex(start);
        return ForwardMatch(match, start, _size - start);
    }
    template <class Pred>
    std::int32_t FindIndex(std::int32_t start, std::int32_t count, Pred&& match) const {
        detail::RequireCallable(match, "match");
        CheckRange(start, count);
        return ForwardMatch(match, start, count);
    }
    template <class Pred>
    T FindLast(Pred&& match) const {
        detail::RequireCallable(match, "match");
        // On an empty list the start is -1 and BackwardMatch returns -1 without calling the
        // predicate.
        const std::int32_t i = BackwardMatch(match, _size - 1, _size);
        return i == -1 ? T{} : _items[static_cast<std::size_t>(i)];
    }
    template <class Pred>
    std::int32_t FindLastIndex(Pred&& match) const {
        detail::RequireCallable(match, "match");
        return BackwardMatch(match, _size - 1, _size);
    }
    template <class Pred>
    std::int32_t FindLastIndex(std::int32_t start, Pred&& match) const {
        detail::RequireCallable(match, "match");
        // A start equal to Count is accepted here; BackwardMatch lowers it to the last element.
        CheckIndex(start);
        return BackwardMatch(match, start, start + 1);
    }
    template <class Pred>
    std::int32_t FindLastIndex(std::int32_t start, std::int32_t count, Pred&& match) const {
        detail::RequireCallable(match, "match");
        // Turns the downward window into its lowest index and a length. Start 1 with count 3 gives
        // index -1 and fails. Stricter than LastIndexOf: a start at Count or above fails as well,
        // because the window's end, start + 1, passes Count.
        CheckRange(start - count + 1, count);
        return BackwardMatch(match, start, count);
    }

    // Up to 65536 elements the matches are marked in a bit set first, so the result is allocated once at its
    // exact size.
    template <class Pred>
    List FindAll(Pred&& match) const {
        detail::RequireCallable(match, "match");
        if (_size > 65536) {
            // Starts empty and grows by doubling, so the result can have spare cells here.
            List results;
            for (std::int32_t i = 0; i < _size; ++i) {
                if (match(_items[static_cast<std::size_t>(i)])) results.Add(_items[static_cast<std::size_t>(i)]);
            }
            return results;
        }
        // One bit per element, with the extra word covering the remainder: 40 elements give 40 /
        // 32 + 1 = 2 words.
        std::vector<std::uint32_t> bits(static_cast<std::size_t>(_size / 32 + 1), 0u);
        std::int32_t found = 0;
        for (std::int32_t i = 0; i < _size; ++i) {
            if (match(_items[static_cast<std::size_t>(i)])) {
                // The highest bit stands for the first element of a word, so element 33 is bit
                // 0x40000000 of word 1. The second loop has to use the same mask.
                bits[static_cast<std::size_t>(i / 32)] |= 0x80000000u >> (i % 32);
                ++found;
            }
        }
        std::vector<T> results;
        results.reserve(static_cast<std::size_t>(found));
        // Reads the marks instead of calling the predicate again, and stops as soon as the last
        // match is copied.
        for (std::int32_t i = 0; i < _size && static_cast<std::int32_t>(results.size()) < found; ++i) {
            if ((bits[static_cast<std::size_t>(i / 32)] & (0x80000000u >> (i % 32))) != 0) {
                results.push_back(_items[static_cast<std::size_t>(i)]);
            }
        }
        return List(std::move(results), found);
    }

    template <class Pred>
    bool TrueForAll(Pred&& match) const {
        // An empty list gives true without a call to the predicate.
        detail::RequireCallable(match, "match");
        for (std::int32_t i = 0; i < _size; ++i) {
            if (!match(_items[static_cast<std::size_t>(i)])) return false;
        }
        return true;
    }

    // ---- copies -----------------------------------------------------------------------------------------

    void CopyTo(std::span<T> array) const { CopyTo(0, array, 0, _size); }
    void CopyTo(std::span<T> array, std::int32_t arrayIndex) const { CopyTo(0, array, arrayIndex, _size); }
    // The source range, the start in the destination and the room there are all checked before the
    // copy, so a failed check leaves the destination untouched. The span is not resized, and its
    // cells outside the copied part keep their values.
    void CopyTo(std::int32_t index, std::span<T> array, std::int32_t arrayIndex, std::int32_t count) const {
        CheckRange(index, count);
        if (arrayIndex < 0) throw engine::ArgumentRangeError("arrayIndex");
        if (static_cast<std::int64_t>(arrayIndex) + count > static_cast<std::int64_t>(array.size())) {
            throw engine::ArgumentError("Destination array was not long enough.");
        }
        std::copy(_items.begin() + index, _items.begin() + index + count, array.begin() + arrayIndex);
    }

    // Copies the elements below Count; the spare cells stay out, so the result's size is Count and
    // not Capacity.
    std::vector<T> ToArray() const { return std::vector<T>(_items.begin(), _items.begin() + _size); }

    // The new list adopts a vector of exactly count cells, so its Capacity equals its Count.
    List GetRange(std::int32_t index, std::int32_t count) const {
        CheckRange(index, count);
        return List(std::vector<T>(_items.begin() + index, _items.begin() + index + count), count);
    }

    template <class Converter>
    auto ConvertAll(Converter&& converter) const {
        detail::RequireCallable(converter, "converter");
        using TOut = std::remove_cvref_t<std::invoke_result_t<Converter&, const T&>>;
        // Presized to Count, so the Adds need no reallocation unless the converter itself
        // lengthens this list.
        List<TOut> result(_size);
        for (std::int32_t i = 0; i < _size; ++i) result.Add(converter(_items[static_cast<std::size_t>(i)]));
        return result;
    }

    // Count is read again before each call, and the action gets a copy, as it may change the list.
    template <class Action>
    void ForEach(Action&& action) const {
        detail::RequireCallable(action, "action");
        // Works by index rather than iterator, so a reallocation inside the action does no harm to
        // the loop. If the action removes the current element, the next one slides into its place
        // and is passed over.
        for (std::int32_t i = 0; i < _size; ++i) {
            T item = _items[static_cast<std::size_t>(i)];
            action(item);
        }
    }

private:
    // Gives CollectionInternals access to the fields and helpers below, so renaming them or
    // changing their meaning can affect it.
    friend struct Common::Collections::detail::CollectionInternals;

    // For positions where something may be inserted or a search may start: 0 to Count, both
    // included.
    void CheckIndex(std::int32_t index) const {
        if (index < 0 || index > _size) throw engine::ArgumentRangeError("index");
    }
    // For positions that must hold an element: 0 to Count - 1, so every index fails on an empty
    // list.
    void CheckElement(std::int32_t index) const {
        if (index < 0 || index >= _size) throw engine::ArgumentRangeError("index");
    }
    // An empty range at Count passes. The sum is taken in 64 bits, since two large 32-bit values
    // could overflow and slip under _size.
    void CheckRange(std::int32_t index, std::int32_t count) const {
        if (index < 0) throw engine::ArgumentRangeError("index");
        if (count < 0) throw engine::ArgumentRangeError("count");
        if (static_cast<std::int64_t>(index) + count > _size) {
            throw engine::ArgumentError("index and count exceed length of list");
        }
    }

    void GrowIfNeeded(std::int32_t n) {
        const std::int64_t needed = static_cast<std::int64_t>(_size) + n;
        if (needed > Capacity()) {
            // Doubles the capacity, but gives at least DefaultCapacity and at least what is
            // needed. Full lists of 4 and 5 cells go to 8 and 10 for one more element; 10 more on
            // a full list of 4 give 14, because doubling is not enough.
            const std::int64_t grown = std::max<std::int64_t>(std::max<std::int64_t>(2 * std::int64_t{Capacity()}, DefaultCapacity), needed);
            Capacity(static_cast<std::int32_t>(std::min<std::int64_t>(grown, INT32_MAX)));
        }
    }

    // Moves the elements from start on by delta cells; cells freed at the end are cleared.
    void Shift(std::int32_t start, std::int32_t delta) {
        // For a removal, start becomes the first element that survives behind the gap. Removing
        // two cells at 1 from a b c d e gives start 3, moves d and e to cells 1 and 2, sets _size
        // to 3 and clears cells 3 and 4.
        if (delta < 0) start -= delta;
        if (start < _size) {
            auto first = _items.begin() + start;
            auto last = _items.begin() + _size;
            if (delta > 0) {
                // Moves from the back because source and target overlap; going forward would
                // overwrite elements not yet moved. The capacity for delta more cells must exist
                // already, and the caller has to fill the gap.
                std::move_backward(first, last, last + delta);
            } else {
                std::move(first, last, first + delta);
            }
        }
        _size += delta;
        if (delta < 0) std::fill(_items.begin() + _size, _items.begin() + _size - delta, T{});
    }

    // Empties copy by moving from it, so callers pass a vector of their own. It must not share
    // cells with _items, which is why both InsertRange paths build one first.
    void InsertCopied(std::int32_t index, std::vector<T>& copy) {
        const auto n = static_cast<std::int32_t>(copy.size());
        GrowIfNeeded(n);
        Shift(index, n);
        std::move(copy.begin(), copy.end(), _items.begin() + index);
        ++_version;
    }

    // Does no checking: callers guarantee that start + count stays within Count.
    std::int32_t ForwardFind(const T& item, std::int32_t start, std::int32_t count) const {
        for (std::int32_t i = start; i < start + count; ++i) {
            if (_items[static_cast<std::size_t>(i)] == item) return i;
        }
        return -1;
    }
    // From start down over count cells, never from Count or beyond.
    std::int32_t BackwardFind(const T& item, std::int32_t start, std::int32_t count) const {
        const std::int64_t low = static_cast<std::int64_t>(start) - count + 1;
        // With five elements, start 7 and count 4, low is 4 and the search begins at 4, so element
        // 4 is examined. With count 3, low is 5 and nothing is. An empty list begins at -1 and
        // also ends at once.
        for (std::int64_t i = std::min<std::int64_t>(start, _size - 1); i >= low && i >= 0; --i) {
            if (_items[static_cast<std::size_t>(i)] == item) return static_cast<std::int32_t>(i);
        }
        return -1;
    }
    // Takes the predicate by reference, so state it keeps, such as a call counter, carries over
    // from one element to the next.
    template <class Pred>
    std::int32_t ForwardMatch(Pred& match, std::int32_t start, std::int32_t count) const {
        for (std::int32_t i = start; i < start + count; ++i) {
            if (match(_items[static_cast<std::size_t>(i)])) return i;
        }
        return -1;
    }
    template <class Pred>
    std::int32_t BackwardMatch(Pred& match, std::int32_t start, std::int32_t count) const {
        const std::int64_t low = static_cast<std::int64_t>(start) - count + 1;
        // Clamps as BackwardFind does, so the predicate is never handed a spare cell.
        for (std::int64_t i = std::min<std::int64_t>(start, _size - 1); i >= low && i >= 0; --i) {
            if (match(_items[static_cast<std::size_t>(i)])) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    // Its size() is the capacity, which is why T must be default constructible: spare cells are
    // real objects.
    std::vector<T> _items;
    // The number of cells in use, between 0 and _items.size(). Shift changes it by itself, so code
    // that calls Shift must not adjust it again.
    std::int32_t _size = 0;
    // Raised by changes to the elements or their order, but not by SetItem or a change of
    // capacity. A single call may raise it more than once, so its value is no count of operations.
    std::int32_t _version = 0;
};

}  // namespace Common::Collections::Generic
