#include "config/BeanExcel.h"

#include <algorithm>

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

// Reads an array's elements into `out` through `element`; on anything the scan does not take, the
// partial result is dropped and the library parser `fallback` reads the cell.
template <class Result, class Element>
Result ScanOrFallback(const std::string& text, const CellSite& site,
                      Result (*fallback)(const std::string&, const CellSite&), Element&& element) {
    Result result;
    if (text.empty()) return result;
    JsonCellScan scan(text);
    if (scan.StartsArray() && scan.Elements(1, [&] { return element(scan, result); }) && scan.Finish()) return result;
    return fallback(text, site);
}

// Cell lists are short: room for a few elements at the first one spares the growth steps of 1, 2 and 4.
template <class T>
void RoomForFew(std::vector<T>& out) {
    if (out.empty()) out.reserve(4);
}

// An element read as one value of an inner list: an array counts as the none value.
template <class T, class Convert>
bool ScanListValue(JsonCellScan& scan, std::vector<T>& out, int depth, Convert&& convert) {
    RoomForFew(out);
    if (scan.AtArray()) {
        out.push_back(convert(JsonCellScan::Scalar{}));
        return scan.Skip(depth);
    }
    JsonCellScan::Scalar value;
    if (!scan.ReadScalar(value)) return false;
    out.push_back(convert(value));
    return true;
}

// An element read as an inner list: a value that is not an array gives an empty list.
template <class T, class Convert>
bool ScanInnerList(JsonCellScan& scan, std::vector<std::vector<T>>& out, Convert&& convert) {
    RoomForFew(out);
    auto& inner = out.emplace_back();
    if (!scan.AtArray()) return scan.Skip(2);
    return scan.Elements(2, [&] { return ScanListValue(scan, inner, 3, convert); });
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

std::int32_t ScanInt(const JsonCellScan::Scalar& v) { return v.AsInt(); }
std::string ScanText(const JsonCellScan::Scalar& v) { return std::string(v.AsText()); }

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

std::vector<std::int32_t> LibraryParsers::ParseJsonList(const std::string& text, const CellSite& site) {
    std::vector<std::int32_t> result;
    JsonCell cell;
    if (!ParseArrayCellWithLibrary(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) result.push_back(e.AsInt());
    return result;
}

std::vector<std::vector<std::int32_t>> LibraryParsers::ParseJsonLists(const std::string& text, const CellSite& site) {
    std::vector<std::vector<std::int32_t>> result;
    JsonCell cell;
    if (!ParseArrayCellWithLibrary(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) {
        auto& inner = result.emplace_back();
        for (const JsonCell& v : e.Items()) inner.push_back(v.AsInt());
    }
    return result;
}

std::vector<std::string> LibraryParsers::ParseStringJson(const std::string& text, const CellSite& site) {
    std::vector<std::string> result;
    JsonCell cell;
    if (!ParseArrayCellWithLibrary(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) result.push_back(e.AsText());
    return result;
}

std::vector<std::vector<std::string>> LibraryParsers::ParseJsonStringLists(const std::string& text,
                                                                           const CellSite& site) {
    std::vector<std::vector<std::string>> result;
    JsonCell cell;
    if (!ParseArrayCellWithLibrary(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) {
        auto& inner = result.emplace_back();
        for (const JsonCell& v : e.Items()) inner.push_back(v.AsText());
    }
    return result;
}

std::vector<std::vector<CfgVector2>> LibraryParsers::ParseCfgVector2Lists(const std::string& text,
                                                                          const CellSite& site) {
    std::vector<std::vector<CfgVector2>> result;
    JsonCell cell;
    if (!ParseArrayCellWithLibrary(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) {
        auto& inner = result.emplace_back();
        for (const JsonCell& p : e.Items()) {
            if (!p.IsArray()) continue;
            inner.push_back(CfgVector2{p.At(0).AsFloat(), p.At(1).AsFloat()});
        }
    }
    return result;
}

}  // namespace beanexcel

std::vector<std::int32_t> BeanExcel::ParseJsonList(const std::string& text, const CellSite& site) {
    return beanexcel::ScanOrFallback(text, site, &beanexcel::LibraryParsers::ParseJsonList,
                                     [](JsonCellScan& scan, std::vector<std::int32_t>& out) {
                                         return beanexcel::ScanListValue(scan, out, 2, beanexcel::ScanInt);
                                     });
}

std::vector<std::vector<std::int32_t>> BeanExcel::ParseJsonLists(const std::string& text, const CellSite& site) {
    return beanexcel::ScanOrFallback(text, site, &beanexcel::LibraryParsers::ParseJsonLists,
                                     [](JsonCellScan& scan, std::vector<std::vector<std::int32_t>>& out) {
                                         return beanexcel::ScanInnerList(scan, out, beanexcel::ScanInt);
                                     });
}

std::vector<std::string> BeanExcel::ParseStringJson(const std::string& text, const CellSite& site) {
    return beanexcel::ScanOrFallback(text, site, &beanexcel::LibraryParsers::ParseStringJson,
                                     [](JsonCellScan& scan, std::vector<std::string>& out) {
                                         return beanexcel::ScanListValue(scan, out, 2, beanexcel::ScanText);
                                     });
}

std::vector<std::vector<std::string>> BeanExcel::ParseJsonStringLists(const std::string& text,
                                                                      const CellSite& site) {
    return beanexcel::ScanOrFallback(text, site, &beanexcel::LibraryParsers::ParseJsonStringLists,
                                     [](JsonCellScan& scan, std::vector<std::vector<std::string>>& out) {
                                         return beanexcel::ScanInnerList(scan, out, beanexcel::ScanText);
                                     });
}

std::vector<std::vector<CfgVector2>> BeanExcel::ParseCfgVector2Lists(const std::string& text,
                                                                     const CellSite& site) {
    return beanexcel::ScanOrFallback(
        text, site, &beanexcel::LibraryParsers::ParseCfgVector2Lists,
        [](JsonCellScan& scan, std::vector<std::vector<CfgVector2>>& out) {
            beanexcel::RoomForFew(out);
            auto& inner = out.emplace_back();
            if (!scan.AtArray()) return scan.Skip(2);
            return scan.Elements(2, [&] {
                beanexcel::RoomForFew(inner);
                // A point is an array: its first two values are x and y (an array among them counts 0, a
                // missing one 0); anything else in the list is no point.
                if (!scan.AtArray()) return scan.Skip(3);
                float xy[2] = {0.0f, 0.0f};
                const bool read = beanexcel::ScanLeadingFloats(scan, 3, xy);
                inner.push_back(CfgVector2{xy[0], xy[1]});
                return read;
            });
        });
}
