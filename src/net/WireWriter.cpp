#include "net/WireWriter.h"

namespace {

// A text or a byte array: 00 when empty, else a varint count and the bytes.
void WriteCounted(ByteBuffer& buf, const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        buf.Put(static_cast<std::uint8_t>(0));
        return;
    }
    ProtobufUtil::WriteRawVaruint32(buf, static_cast<std::uint32_t>(size));
    buf.Put(data, 0, static_cast<std::int32_t>(size));
}

}  // namespace

void WireWriter::WriteString(ByteBuffer& buf, const std::string& value) {
    WriteCounted(buf, reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

void WireWriter::WriteBytes(ByteBuffer& buf, const std::vector<std::uint8_t>& value) {
    WriteCounted(buf, value.data(), value.size());
}
