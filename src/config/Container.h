#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/BeanExcel.h"
#include "config/RowArena.h"
#include "config/TableCells.h"
#include "engine/runtime/Errors.h"
#include "hashmap/HashPrimeNumbers.h"
#include "hashmap/Map.h"

// Base of every table: writes nothing. Init is the after-read step (empty in plain tables).
class Container : public BeanExcel {
public:
    bool WriteBuff(ByteBuffer&) override { return true; }
    virtual void Init() {}
    // The rows GetList gives, for code that holds a table only by this base.
    virtual std::size_t RowCount() const = 0;
};

namespace containerdetail {

// A text key that is absent is the map's none-key failure; the map itself takes "" as a key.
template <class K>
void CheckKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        if (key.empty()) throw engine::ArgumentNullError("key");
    } else {
        (void)key;
    }
}

template <class K>
bool IsAbsent(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key.empty();
    } else {
        (void)key;
        return false;
    }
}

template <class K, class V>
void AddKeyed(Map<K, V>& map, const K& key, const V& value) {
    CheckKey(key);
    map.Add(key, value);
}

template <class K, class V>
V Find(const Map<K, V>& map, const K& key) {
    if (IsAbsent(key)) return nullptr;
    V found;
    map.TryGetValue(key, found);
    return found;
}

// The row count word; a negative count is damaged data, not an empty table.
inline std::int32_t ReadRowCount(ByteBuffer& buffer) {
    const std::int32_t at = buffer.Position();
    const std::int32_t count = BeanExcel::ReadInt(buffer);
    if (count < 0) {
        throw TableDataError("row count " + std::to_string(count) + " at byte " + std::to_string(at) + " is negative");
    }
    return count;
}

// The rows to make room for up front: the count, but no more than the bytes left can hold (every column
// of a row takes at least four bytes: an int, or a text's count) nor a bound past which a table grows as
// it reads, so a damaged count reserves little.
inline constexpr std::size_t kMaxReservedRows = 16384;
template <class TBean>
std::size_t RowsToReserve(std::int32_t count, const ByteBuffer& buffer) {
    static const std::size_t minRowBytes = 4 * tablecells::Columns<TBean>().size();
    if (minRowBytes == 0 || count <= 0 || buffer.Remain() <= 0) return 0;
    return std::min({static_cast<std::size_t>(count), static_cast<std::size_t>(buffer.Remain()) / minRowBytes,
                     kMaxReservedRows});
}

// An empty keyed map made ready for `rows` keys without growing on the way (growth rehashes every key).
template <class K, class V>
void Presize(Map<K, V>& map, std::size_t rows) {
    constexpr std::size_t kDefaultRoom = 10;  // what a new map holds before it first grows
    if (rows <= kDefaultRoom || map.Count() != 0) return;
    const auto slots = static_cast<std::int32_t>(static_cast<double>(rows) / Map<K, V>::DEFAULT_LOAD_FACTOR) + 2;
    map.Reset(HashPrimeNumbers::ToPrime(slots));
}

// The first block of a table's row arena: the rows reserved for (later blocks double).
inline std::size_t FirstRowBlock(std::size_t reserved) { return std::max<std::size_t>(reserved, 1); }

// Reads one row into `arena` and hands it over shared; a row whose read fails is dropped again.
template <class TBean>
std::shared_ptr<TBean> ReadArenaRow(const std::shared_ptr<RowArena<TBean>>& arena, TableCellReader& cells) {
    TBean& row = arena->Emplace();
    try {
        row.ReadRow(cells);
    } catch (...) {
        arena->DropLast();
        throw;
    }
    return RowArena<TBean>::Share(arena, row);
}

// The resolved row of `row` made in `arena` by TResolve::Take (which moves the row's texts and lists);
// a Take that throws leaves no row behind.
template <class TResolve, class TBean>
std::shared_ptr<TResolve> TakeArenaRow(const std::shared_ptr<RowArena<TResolve>>& arena, TBean& row) {
    TResolve& resolved = arena->Emplace();
    try {
        TResolve::Take(resolved, row);
    } catch (...) {
        arena->DropLast();
        throw;
    }
    return RowArena<TResolve>::Share(arena, resolved);
}

// Runs `readRow(cells)` for each row, all through one cell reader; damaged data inside a row is reported
// with the row's number (from 1). The buffer's position moves once, after the last row, or on the way out
// of a failure: then it stands where it did when each row moved it (after the rows read whole, or where
// the old readers left it inside a damaged cell).
template <class ReadRow>
void ReadRowsWith(ByteBuffer& buffer, std::int32_t count, ReadRow&& readRow) {
    TableCellReader cells(buffer);
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            try {
                readRow(cells);
            } catch (const TableDataError& e) {
                throw TableDataError("row " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + e.Message());
            }
        }
    } catch (...) {
        cells.Finish();
        throw;
    }
    cells.Finish();
}

}  // namespace containerdetail

// Reads version, count, then rows: each row reads itself, goes to `list` and under its key to `dict`. A
// repeated key (or an absent text key) throws out of ReadBuff with the rows before it kept and the
// repeated row in `list` only; data that ends inside a row throws the buffer's overflow; a negative count
// or a text running past the end throws TableDataError naming the row. The count only bounds the loop:
// nothing is reserved past what the bytes left can hold (RowsToReserve).
//
// Rows live in a row arena shared by every row of the table: each row is still its own shared_ptr,
// which keeps the arena alive while any row is held.
//
// TBean provides `using KeyType = ...;` and `KeyType TableKey() const`.
template <class TBean>
class TableContainer : public Container {
public:
    using Bean = TBean;
    using Key = typename TBean::KeyType;
    using BeanPtr = std::shared_ptr<TBean>;

    bool ReadBuff(ByteBuffer& buffer) override {
        version = ReadInt(buffer);
        const std::int32_t count = containerdetail::ReadRowCount(buffer);
        const std::size_t reserved = containerdetail::RowsToReserve<TBean>(count, buffer);
        list.reserve(list.size() + reserved);
        containerdetail::Presize(dict, reserved);
        auto arena = std::make_shared<RowArena<TBean>>(containerdetail::FirstRowBlock(reserved));
        containerdetail::ReadRowsWith(buffer, count, [&](TableCellReader& cells) {
            AddRow(containerdetail::ReadArenaRow(arena, cells));
        });
        AfterRows();
        return true;
    }

    const std::vector<BeanPtr>& GetList() const { return list; }
    std::size_t RowCount() const override { return list.size(); }
    // The table's own list: readers that sort or edit it change it for every later reader.
    std::vector<BeanPtr>& GetList() { return list; }
    // None for a key that no row has (and for an absent text key); never fails.
    BeanPtr GetBean(const Key& key) const { return containerdetail::Find(dict, key); }
    std::int32_t Version() const { return version; }

protected:
    // By value, so a new row's pointer moves into the list: the map's copy is the only count taken.
    virtual void AddRow(BeanPtr row) {
        list.push_back(std::move(row));
        const BeanPtr& added = list.back();
        containerdetail::AddKeyed(dict, added->TableKey(), added);
    }
    // After the last row; a plain table that runs its Init on reading overrides this.
    virtual void AfterRows() {}

    std::vector<BeanPtr> list;
    Map<Key, BeanPtr> dict;
    std::int32_t version = 0;
};

// A table with JSON cells: after reading, Init builds one resolved row per raw row (TResolve's
// `static std::shared_ptr<TResolve> From(const TBean&)`, keyed by its `Id()`), then empties the raw rows.
// GetList and GetBean then give resolved rows. Tables with extra indexes override Init and use
// BeginResolve / AddResolved / EndResolve.
//
// A table with the default Init resolves each row as soon as it is read instead (ResolvesWhileReading):
// the raw row lives only for its resolve, and no raw list, raw map or raw arena is built. The resolved
// rows are made by TResolve::Take, which moves the raw row's texts and lists, in one row arena shared by
// the table's resolved rows (each still its own shared_ptr). What a failed read leaves is the same as
// the two-step way: a damaged row or a repeated key throws before any resolved row is shown (the ones
// made so far are dropped), and a failing resolve throws only after every row has been read, with the
// rows before it resolved.
template <class TBean, class TResolve>
class ResolvedTableContainer : public Container {
public:
    using Bean = TBean;
    using Resolve = TResolve;
    using Key = typename TBean::KeyType;
    using BeanPtr = std::shared_ptr<TBean>;
    using ResolvePtr = std::shared_ptr<TResolve>;

    bool ReadBuff(ByteBuffer& buffer) override {
        version = ReadInt(buffer);
        const std::int32_t count = containerdetail::ReadRowCount(buffer);
        const std::size_t reserved = containerdetail::RowsToReserve<TBean>(count, buffer);
        if constexpr (kHasFrom) {
            if (ResolvesWhileReading()) {
                ReadResolving(buffer, count, reserved);
                return true;
            }
        }
        list.reserve(list.size() + reserved);
        containerdetail::Presize(dict, reserved);
        // The raw rows last until Init has resolved them: the arena goes with the last of them.
        auto arena = std::make_shared<RowArena<TBean>>(containerdetail::FirstRowBlock(reserved));
        containerdetail::ReadRowsWith(buffer, count, [&](TableCellReader& cells) {
            list.push_back(containerdetail::ReadArenaRow(arena, cells));
            const BeanPtr& row = list.back();
            containerdetail::AddKeyed(dict, row->TableKey(), row);
        });
        arena.reset();
        Init();
        return true;
    }

    // A resolved row without From belongs to a table whose own Init builds it.
    void Init() override {
        if constexpr (kHasFrom) {
            BeginResolve();
            for (const BeanPtr& row : list) AddResolved(ResolveRow(*row));
            EndResolve();
        }
    }

    const std::vector<ResolvePtr>& GetList() const { return listResolve; }
    std::size_t RowCount() const override { return listResolve.size(); }
    std::vector<ResolvePtr>& GetList() { return listResolve; }
    ResolvePtr GetBean(const Key& key) const { return containerdetail::Find(dictResolve, key); }
    std::int32_t Version() const { return version; }

protected:
    static constexpr bool kHasFrom = requires(const TBean& row) { TResolve::From(row); };
    static constexpr bool kTakes = requires(TResolve& resolved, TBean& row) { TResolve::Take(resolved, row); };
    static constexpr bool kTakesAsItStands = requires(TResolve& resolved, const TBean& row) {
        TResolve::Take(resolved, row);
    };

    // False for a table whose own Init reads the raw rows, or that shows them, or whose rows log while
    // read as well as in From (resolving as read would interleave those lines): it reads every row first.
    virtual bool ResolvesWhileReading() const { return true; }

    void BeginResolve() {
        listResolve.clear();
        dictResolve.Clear();
        listResolve.reserve(list.size());
        containerdetail::Presize(dictResolve, list.size());
        if constexpr (kTakesAsItStands) {
            resolveArena = std::make_shared<RowArena<TResolve>>(containerdetail::FirstRowBlock(list.size()));
        }
    }
    // The resolved row of a raw row that stays (an Init between BeginResolve and EndResolve): made in the
    // table's arena of resolved rows where Take reads the row as it stands, else by From.
    ResolvePtr ResolveRow(const TBean& row) {
        if constexpr (kTakesAsItStands) {
            if (resolveArena) return containerdetail::TakeArenaRow(resolveArena, row);
        }
        return TResolve::From(row);
    }
    // By value, so a new row's pointer moves into the list: the map's copy is the only count taken.
    void AddResolved(ResolvePtr resolved) {
        listResolve.push_back(std::move(resolved));
        const ResolvePtr& added = listResolve.back();
        containerdetail::AddKeyed(dictResolve, added->Id(), added);
    }
    // From here on only the resolved rows exist (and they alone keep their arena).
    void EndResolve() {
        list.clear();
        dict.Clear();
        resolveArena.reset();
    }

    // Reads and resolves row by row into a new list and map, shown only once every row is read. The
    // first From failure is kept, and the rows after it are still read (a damaged row or repeated key
    // there wins, as when Init ran after the read); then the rows before it are shown and it is thrown.
    void ReadResolving(ByteBuffer& buffer, std::int32_t count, std::size_t reserved) {
        std::vector<ResolvePtr> rows;
        rows.reserve(reserved);
        Map<Key, ResolvePtr> keyed;
        containerdetail::Presize(keyed, reserved);
        std::shared_ptr<RowArena<TResolve>> arena;
        if constexpr (kTakes) arena = std::make_shared<RowArena<TResolve>>(containerdetail::FirstRowBlock(reserved));
        std::exception_ptr fromError;
        containerdetail::ReadRowsWith(buffer, count, [&](TableCellReader& cells) {
            TBean row;
            row.ReadRow(cells);
            // Taken before the resolve, which may move the row's texts.
            const Key key = row.TableKey();
            ResolvePtr resolved;
            if (!fromError) {
                try {
                    if constexpr (kTakes) {
                        resolved = containerdetail::TakeArenaRow(arena, row);
                    } else {
                        resolved = TResolve::From(row);
                    }
                } catch (...) {
                    fromError = std::current_exception();
                }
            }
            containerdetail::AddKeyed(keyed, key, resolved);
            if (resolved) rows.push_back(std::move(resolved));
        });
        if (fromError) {
            BeginResolve();
            for (const ResolvePtr& resolved : rows) AddResolved(resolved);
            std::rethrow_exception(fromError);
        }
        listResolve = std::move(rows);
        dictResolve = std::move(keyed);
    }

    std::vector<BeanPtr> list;
    Map<Key, BeanPtr> dict;
    std::vector<ResolvePtr> listResolve;
    Map<Key, ResolvePtr> dictResolve;
    std::int32_t version = 0;

private:
    std::shared_ptr<RowArena<TResolve>> resolveArena;
};
