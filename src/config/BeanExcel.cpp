#include "config/BeanExcel.h"

#include "config/JsonCell.h"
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
    const std::int32_t count = buffer.GetInt();
    if (count < 1 || count > buffer.Remain()) return {};
    std::string text(static_cast<std::size_t>(count), '\0');
    buffer.Get(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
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

bool ParseArrayCell(const std::string& text, const CellSite& site, JsonCell& out) {
    if (text.empty()) return false;
    try {
        out = JsonCell::Parse(text);
    } catch (const engine::FormatError& e) {
        throw engine::FormatError(site.Describe() + ": " + e.Message());
    }
    if (!out.IsArray()) {
        WarnCellShape(site, "top level is not a JSON array, read as an empty list");
        return false;
    }
    return true;
}

}  // namespace beanexcel

std::vector<std::int32_t> BeanExcel::ParseJsonList(const std::string& text, const CellSite& site) {
    std::vector<std::int32_t> result;
    JsonCell cell;
    if (!beanexcel::ParseArrayCell(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) result.push_back(e.AsInt());
    return result;
}

std::vector<std::vector<std::int32_t>> BeanExcel::ParseJsonLists(const std::string& text, const CellSite& site) {
    std::vector<std::vector<std::int32_t>> result;
    JsonCell cell;
    if (!beanexcel::ParseArrayCell(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) {
        auto& inner = result.emplace_back();
        for (const JsonCell& v : e.Items()) inner.push_back(v.AsInt());
    }
    return result;
}

std::vector<std::string> BeanExcel::ParseStringJson(const std::string& text, const CellSite& site) {
    std::vector<std::string> result;
    JsonCell cell;
    if (!beanexcel::ParseArrayCell(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) result.push_back(e.AsText());
    return result;
}

std::vector<std::vector<std::string>> BeanExcel::ParseJsonStringLists(const std::string& text,
                                                                      const CellSite& site) {
    std::vector<std::vector<std::string>> result;
    JsonCell cell;
    if (!beanexcel::ParseArrayCell(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) {
        auto& inner = result.emplace_back();
        for (const JsonCell& v : e.Items()) inner.push_back(v.AsText());
    }
    return result;
}

std::vector<std::vector<CfgVector2>> BeanExcel::ParseCfgVector2Lists(const std::string& text,
                                                                     const CellSite& site) {
    std::vector<std::vector<CfgVector2>> result;
    JsonCell cell;
    if (!beanexcel::ParseArrayCell(text, site, cell)) return result;
    for (const JsonCell& e : cell.Items()) {
        auto& inner = result.emplace_back();
        for (const JsonCell& p : e.Items()) {
            if (!p.IsArray()) continue;
            inner.push_back(CfgVector2{p.At(0).AsFloat(), p.At(1).AsFloat()});
        }
    }
    return result;
}
