#include "net/WireWriter.h"

void WireWriter::WriteString(ByteBuffer& buf, const std::string& value) {
    if (value.empty()) {
        buf.Put(static_cast<std::uint8_t>(0));
        return;
    }
    ProtobufUtil::WriteRawVaruint32(buf, static_cast<std::uint32_t>(value.size()));
    buf.Put(reinterpret_cast<const std::uint8_t*>(value.data()), 0, static_cast<std::int32_t>(value.size()));
}

void WireWriter::WriteBytes(ByteBuffer& buf, const std::vector<std::uint8_t>& value) {
    if (value.empty()) {
        buf.Put(static_cast<std::uint8_t>(0));
        return;
    }
    ProtobufUtil::WriteRawVaruint32(buf, static_cast<std::uint32_t>(value.size()));
    buf.Put(value.data(), 0, static_cast<std::int32_t>(value.size()));
}
