#include "config/BeanExcel.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "config/JsonCell.h"
#include "config/JsonCellScan.h"
#include "config/TableLoadContext.h"
#include "engine/console/Console.h"

std::string CellSite::Describe() const {
    std::string out(table.empty() ? TableLoadContext::Current() : table);
    if (out.empty()) out = "table";
    if (intKey) out += " row " + std::to_string(*intKey);
    if (textKey) out += " row " + *textKey;
    if (!column.empty()) {
        out += " column ";
        out += column;
    }
    return out;
}

std::int32_t BeanExcel::ReadInt(ByteBuffer& buffer) { return buffer.GetInt(); }

std::string BeanExcel::ReadString(ByteBuffer& buffer) {
    const std::int32_t at = buffer.Position();
    const std::int32_t count = buffer.GetInt();
    if (count < 1) return {};
    if (count > buffer.Remain()) {
        // Reading on would take the next cells from the wrong bytes: a cut or damaged file.
        throw TableDataError("text cell at byte " + std::to_string(at) + " announces " + std::to_string(count) +
                             " bytes, " + std::to_string(buffer.Remain()) + " left");
    }
    // Made straight from the bytes in the buffer: no zero fill, no second pass.
    const auto bytes = buffer.Unread().first(static_cast<std::size_t>(count));
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    buffer.Position(buffer.Position() + count);
    return text;
}

std::int64_t BeanExcel::ReadLong(ByteBuffer& buffer) { return buffer.GetLong(); }
std::int16_t BeanExcel::ReadShort(ByteBuffer& buffer) { return buffer.GetShort(); }
std::int8_t BeanExcel::ReadSbyte(ByteBuffer& buffer) { return static_cast<std::int8_t>(buffer.Get()); }
std::uint8_t BeanExcel::ReadByte(ByteBuffer& buffer) { return buffer.Get(); }

std::vector<std::uint8_t> BeanExcel::ReadBytes(ByteBuffer& buffer) {
    const std::int32_t count = buffer.GetInt();
    if (count <= 0) return {};
    // A count past the end fails in Get below; checking first keeps a huge count from allocating.
    if (count > buffer.Remain()) {
        buffer.Position(buffer.Limit());
        throw ByteBufferOverflowError();
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    buffer.Get(bytes);
    return bytes;
}

void BeanExcel::WriteInt(ByteBuffer& buffer, std::int32_t value) { buffer.PutInt(value); }

void BeanExcel::WriteString(ByteBuffer& buffer, const std::string& value) {
    buffer.PutInt(static_cast<std::int32_t>(value.size()));
    buffer.Put(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

void BeanExcel::WriteLong(ByteBuffer& buffer, std::int64_t value) { buffer.PutLong(value); }
void BeanExcel::WriteShort(ByteBuffer& buffer, std::int16_t value) { buffer.PutShort(value); }
void BeanExcel::WriteSbyte(ByteBuffer& buffer, std::int8_t value) { buffer.Put(static_cast<std::uint8_t>(value)); }
void BeanExcel::WriteByte(ByteBuffer& buffer, std::uint8_t value) { buffer.Put(value); }

void BeanExcel::WriteBytes(ByteBuffer& buffer, const std::vector<std::uint8_t>& value) {
    buffer.PutInt(static_cast<std::int32_t>(value.size()));
    buffer.Put(value);
}

namespace beanexcel {

void WarnCellShape(const CellSite& site, std::string_view what) {
    engine::Console::Warning("config cell " + site.Describe() + ": " + std::string(what));
}

namespace {

bool ParseArrayCellWith(JsonCell (*parse)(std::string_view), const std::string& text, const CellSite& site,
                        JsonCell& out) {
    if (text.empty()) return false;
    try {
        out = parse(text);
    } catch (const engine::FormatError& e) {
        throw engine::FormatError(site.Describe() + ": " + e.Message());
    }
    if (!out.IsArray()) {
        WarnCellShape(site, "top level is not a JSON array, read as an empty list");
        return false;
    }
    return true;
}

// On an array at nesting `depth`: its first out.size() elements by the float rule into `out` (an array
// among them counts 0, a missing one leaves its 0).
bool ScanLeadingFloats(JsonCellScan& scan, int depth, std::span<float> out) {
    std::size_t index = 0;
    return scan.Elements(depth, [&] {
        JsonCellScan::Scalar value;
        const bool ok = scan.AtArray() ? scan.Skip(depth + 1) : scan.ReadScalar(value);
        if (index < out.size()) out[index] = value.AsFloat();
        ++index;
        return ok;
    });
}

// One value of a list (the reader on its first byte, `depth` the nesting of an array there): an array
// counts as the none value.
[[gnu::always_inline]] inline bool ScanIntValue(JsonCellScan& scan, int depth, std::int32_t& out) {
    if (scan.AtArray()) {
        out = 0;
        return scan.Skip(depth);
    }
    return scan.ReadInt(out);
}

// As ScanIntValue by the text rule; the view is into the cell's text (or a literal for true and false).
bool ScanTextValue(JsonCellScan& scan, int depth, std::string_view& out) {
    if (scan.AtArray()) {
        out = {};
        return scan.Skip(depth);
    }
    JsonCellScan::Scalar value;
    if (!scan.ReadScalar(value)) return false;
    out = value.AsText();
    return true;
}

// A point of a list of points: an array whose first two values are x and y (an array among them counts 0,
// a missing one 0); `point` is false for anything else, which is no point.
bool ScanPointValue(JsonCellScan& scan, int depth, CfgVector2& out, bool& point) {
    point = scan.AtArray();
    if (!point) return scan.Skip(depth);
    float xy[2] = {0.0f, 0.0f};
    const bool read = ScanLeadingFloats(scan, depth, xy);
    out = CfgVector2{xy[0], xy[1]};
    return read;
}

// A cell is read whole into storage kept from cell to cell on this thread before any list is made, so
// each list of the result is allocated once, at its final size.
struct ListScratch {
    std::vector<std::int32_t> ints;
    std::vector<std::string_view> texts;
    std::vector<CfgVector2> points;
    // Where each inner list ends in the flat storage.
    std::vector<std::size_t> ends;
};

ListScratch& Scratch() {
    thread_local ListScratch scratch;
    return scratch;
}

// The values of the array at nesting `depth` (the reader on its '[') appended to `store`.
template <class T, class Read>
[[gnu::always_inline]] inline bool ScanValues(JsonCellScan& scan, int depth, std::vector<T>& store, Read&& read) {
    return scan.Elements(depth, [&] { return read(scan, depth + 1, store.emplace_back()); });
}

// The array at nesting `depth` as a list of lists into `store` and `ends`: an element that is not an array
// gives an empty inner list.
template <class T, class Read>
[[gnu::always_inline]] inline bool ScanLists(JsonCellScan& scan, int depth, std::vector<T>& store, std::vector<std::size_t>& ends, Read&& read) {
    return scan.Elements(depth, [&] {
        const bool ok = scan.AtArray() ? ScanValues(scan, depth + 1, store, read) : scan.Skip(depth + 1);
        ends.push_back(store.size());
        return ok;
    });
}

// Runs `scan(reader)` over the whole text, which must be one top-level array and nothing else.
template <class Scan>
[[gnu::always_inline]] inline bool ScanCell(const std::string& text, Scan&& scan) {
    JsonCellScan reader(text);
    return reader.StartsArray() && scan(reader) && reader.Finish();
}

template <class Out, class T>
std::vector<Out> MakeList(const std::vector<T>& store, std::size_t begin, std::size_t end) {
    if constexpr (std::is_same_v<Out, T>) {
        return std::vector<Out>(store.begin() + static_cast<std::ptrdiff_t>(begin),
                                store.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
        std::vector<Out> list;
        list.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) list.emplace_back(store[i]);
        return list;
    }
}

template <class Out, class T>
std::vector<std::vector<Out>> MakeLists(const std::vector<T>& store, const std::vector<std::size_t>& ends) {
    std::vector<std::vector<Out>> lists;
    lists.reserve(ends.size());
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        lists.push_back(MakeList<Out>(store, begin, end));
        begin = end;
    }
    return lists;
}

// A flat list cell: the single pass where it takes the text, else the library parser `fallback`.
template <class Out, class T, class Read>
std::vector<Out> ParseFlat(const std::string& text, const CellSite& site, std::vector<T>& store, Read&& read,
                           std::vector<Out> (*fallback)(const std::string&, const CellSite&)) {
    if (text.empty()) return {};
    store.clear();
    if (ScanCell(text, [&](JsonCellScan& scan) { return ScanValues(scan, 1, store, read); })) {
        return MakeList<Out>(store, 0, store.size());
    }
    return fallback(text, site);
}

// A list-of-lists cell, as ParseFlat.
template <class Out, class T, class Read>
std::vector<std::vector<Out>> ParseNested(const std::string& text, const CellSite& site, std::vector<T>& store,
                                          Read&& read,
                                          std::vector<std::vector<Out>> (*fallback)(const std::string&, const CellSite&)) {
    if (text.empty()) return {};
    store.clear();
    std::vector<std::size_t>& ends = Scratch().ends;
    ends.clear();
    if (ScanCell(text, [&](JsonCellScan& scan) { return ScanLists(scan, 1, store, ends, read); })) {
        return MakeLists<Out>(store, ends);
    }
    return fallback(text, site);
}

}  // namespace

bool ParseArrayCell(const std::string& text, const CellSite& site, JsonCell& out) {
    return ParseArrayCellWith(&JsonCell::Parse, text, site, out);
}

bool ParseArrayCellWithLibrary(const std::string& text, const CellSite& site, JsonCell& out) {
    return ParseArrayCellWith(&JsonCell::ParseWithLibrary, text, site, out);
}

void ParseLeadingFloats(const std::string& text, const CellSite& site, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (text.empty()) return;
    JsonCellScan scan(text);
    if (scan.StartsArray() && ScanLeadingFloats(scan, 1, out) && scan.Finish()) return;
    std::fill(out.begin(), out.end(), 0.0f);
    JsonCell cell;
    if (!ParseArrayCell(text, site, cell)) return;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = cell.At(i).AsFloat();
}

namespace {

// The library's tree of an array cell, each element handed to `add` with the result.
template <class T, class Add>
std::vector<T> LibraryItems(const std::string& text, const CellSite& site, const Add& add) {
    std::vector<T> result;
    JsonCell cell;
    if (ParseArrayCellWithLibrary(text, site, cell)) {
        for (const JsonCell& e : cell.Items()) add(result, e);
    }
    return result;
}

// One inner list per element, each of the element's items handed to `add` with that list.
template <class T, class Add>
std::vector<std::vector<T>> LibraryLists(const std::string& text, const CellSite& site, const Add& add) {
    return LibraryItems<std::vector<T>>(text, site, [&add](std::vector<std::vector<T>>& result, const JsonCell& e) {
        auto& inner = result.emplace_back();
        for (const JsonCell& v : e.Items()) add(inner, v);
    });
}

constexpr auto kAddInt = [](std::vector<std::int32_t>& out, const JsonCell& v) { out.push_back(v.AsInt()); };
constexpr auto kAddText = [](std::vector<std::string>& out, const JsonCell& v) { out.push_back(v.AsText()); };

}  // namespace

std::vector<std::int32_t> LibraryParsers::ParseJsonList(const std::string& text, const CellSite& site) {
    return LibraryItems<std::int32_t>(text, site, kAddInt);
}

std::vector<std::vector<std::int32_t>> LibraryParsers::ParseJsonLists(const std::string& text, const CellSite& site) {
    return LibraryLists<std::int32_t>(text, site, kAddInt);
}

std::vector<std::string> LibraryParsers::ParseStringJson(const std::string& text, const CellSite& site) {
    return LibraryItems<std::string>(text, site, kAddText);
}

std::vector<std::vector<std::string>> LibraryParsers::ParseJsonStringLists(const std::string& text,
                                                                           const CellSite& site) {
    return LibraryLists<std::string>(text, site, kAddText);
}

std::vector<std::vector<CfgVector2>> LibraryParsers::ParseCfgVector2Lists(const std::string& text,
                                                                          const CellSite& site) {
    // An innermost value that is not an array gives no point.
    return LibraryLists<CfgVector2>(text, site, [](std::vector<CfgVector2>& out, const JsonCell& p) {
        if (p.IsArray()) out.push_back(CfgVector2{p.At(0).AsFloat(), p.At(1).AsFloat()});
    });
}

}  // namespace beanexcel

std::vector<std::int32_t> BeanExcel::ParseJsonList(const std::string& text, const CellSite& site) {
    return beanexcel::ParseFlat<std::int32_t>(text, site, beanexcel::Scratch().ints, beanexcel::ScanIntValue,
                                              &beanexcel::LibraryParsers::ParseJsonList);
}

std::vector<std::vector<std::int32_t>> BeanExcel::ParseJsonLists(const std::string& text, const CellSite& site) {
    return beanexcel::ParseNested<std::int32_t>(text, site, beanexcel::Scratch().ints, beanexcel::ScanIntValue,
                                                &beanexcel::LibraryParsers::ParseJsonLists);
}

std::vector<std::string> BeanExcel::ParseStringJson(const std::string& text, const CellSite& site) {
    return beanexcel::ParseFlat<std::string>(text, site, beanexcel::Scratch().texts, beanexcel::ScanTextValue,
                                             &beanexcel::LibraryParsers::ParseStringJson);
}

std::vector<std::vector<std::string>> BeanExcel::ParseJsonStringLists(const std::string& text,
                                                                      const CellSite& site) {
    return beanexcel::ParseNested<std::string>(text, site, beanexcel::Scratch().texts, beanexcel::ScanTextValue,
                                               &beanexcel::LibraryParsers::ParseJsonStringLists);
}

std::vector<std::vector<CfgVector2>> BeanExcel::ParseCfgVector2Lists(const std::string& text,
                                                                     const CellSite& site) {
    // Only the points of an inner list are kept: its other values are read past.
    auto readPoints = [](JsonCellScan& scan, int depth, std::vector<CfgVector2>& store) {
        return scan.Elements(depth, [&] {
            CfgVector2 value;
            bool point = false;
            const bool ok = beanexcel::ScanPointValue(scan, depth + 1, value, point);
            if (point) store.push_back(value);
            return ok;
        });
    };
    if (text.empty()) return {};
    beanexcel::ListScratch& scratch = beanexcel::Scratch();
    scratch.points.clear();
    scratch.ends.clear();
    const bool read = beanexcel::ScanCell(text, [&](JsonCellScan& scan) {
        return scan.Elements(1, [&] {
            const bool ok = scan.AtArray() ? readPoints(scan, 2, scratch.points) : scan.Skip(2);
            scratch.ends.push_back(scratch.points.size());
            return ok;
        });
    });
    if (read) return beanexcel::MakeLists<CfgVector2>(scratch.points, scratch.ends);
    return beanexcel::LibraryParsers::ParseCfgVector2Lists(text, site);
}

namespace beanexcel {

bool ScanFirstElementLists(const std::string& text, std::vector<std::vector<std::int32_t>>& out) {
    if (text.empty()) return false;
    ListScratch& scratch = Scratch();
    scratch.ints.clear();
    scratch.ends.clear();
    std::size_t index = 0;
    const bool read = ScanCell(text, [&](JsonCellScan& scan) {
        return scan.Elements(1, [&] {
            if (index++ > 0) return scan.Skip(2);
            // Element 0 that is not an array is the caller's to warn about, from the tree.
            return scan.AtArray() && ScanLists(scan, 2, scratch.ints, scratch.ends, ScanIntValue);
        });
    });
    if (!read || index == 0) return false;
    out = MakeLists<std::int32_t>(scratch.ints, scratch.ends);
    return true;
}

}  // namespace beanexcel
