/*
 * Writes and reads counted and fixed-size byte arrays and texts, and the lists built from them.
 * Counted writers pass through CountFits before any byte goes out, so a refused value leaves the
 * output as it was. Fixed-size forms carry no count, so reader and writer must agree on the
 * length. The list functions hand the single-value functions to the shared list templates, which
 * add the outer count.
 */
#include "net/MessageSerializer.h"

#include <algorithm>

#include "foundation/FLogger.h"

bool MessageSerializer::CountFits(std::size_t count, const char* operation) {
    if (count <= kMaxCount) return true;
    // Cut to 16 bits it would read back as another (negative) count: refuse rather than lose the data.
    FLogger::LogError(std::string("MessageSerializer.") + operation + ": count " + std::to_string(count) +
                      " exceeds " + std::to_string(kMaxCount) + "; nothing written");
    return false;
}

MessageSerializer::Bytes MessageSerializer::Read_Bytes(BinaryReader& reader) {
    const std::int16_t count = reader.Read<std::int16_t>();
    // Stricter than texts and lists, which take a negative count as empty: here FF FF reads as -1
    // and throws.
    if (count < 0) throw MessageSerializerError("negative byte count " + std::to_string(count));
    return reader.ReadRaw(static_cast<std::size_t>(count));
}

bool MessageSerializer::Write_Bytes(BinaryWriter& writer, const Bytes& value) {
    if (!CountFits(value.size(), "Write_Bytes")) return false;
    writer.Write<std::int16_t>(static_cast<std::int16_t>(value.size()));
    writer.WriteRaw(value.data(), value.size());
    return true;
}

std::optional<MessageSerializer::Bytes> MessageSerializer::Read_BytesFixSize(BinaryReader& reader,
                                                                            std::uint16_t length) {
    // Length 0 gives none rather than an empty array, and the reader does not move.
    if (length == 0) return std::nullopt;
    return reader.ReadRaw(length);
}

void MessageSerializer::Write_BytesFixSize(BinaryWriter& writer, const Bytes& value, std::uint16_t length) {
    if (length == 0) return;
    const std::size_t size = (length == kOwnLength) ? value.size() : length;
    // The smaller of the two lengths keeps the copy inside the value and the subtraction below
    // from wrapping. Three bytes in a size of 8 give 3 copied and 5 zeros; six bytes in a size of
    // 2 give 2 copied and no zeros.
    const std::size_t copied = std::min(size, value.size());
    writer.WriteRaw(value.data(), copied);
    writer.WriteZeros(size - copied);
}

std::string MessageSerializer::Read_String(BinaryReader& reader) {
    const std::int16_t count = reader.Read<std::int16_t>();
    // Zero and negative counts both give an empty text, with only the two count bytes consumed.
    if (count < 1) return {};
    const Bytes bytes = reader.ReadRaw(static_cast<std::size_t>(count));
    return std::string(bytes.begin(), bytes.end());
}

bool MessageSerializer::Write_String(BinaryWriter& writer, const std::string& value) {
    if (!CountFits(value.size(), "Write_String")) return false;
    // CountFits has capped the size at 32767, so these bits read back as the same value through
    // the signed read in Read_String.
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(value.size()));
    writer.WriteRaw(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
    return true;
}

std::string MessageSerializer::Read_StringFixSize(BinaryReader& reader, std::uint16_t length) {
    if (length == 0) return {};
    const Bytes bytes = reader.ReadRaw(length);
    std::string text(bytes.begin(), bytes.end());
    // Zeros are stripped from both ends, not just the padded tail, while zeros between other
    // characters stay. A text that starts or ends with zero bytes therefore does not come back
    // unchanged.
    const std::size_t first = text.find_first_not_of('\0');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of('\0');
    return text.substr(first, last - first + 1);
}

void MessageSerializer::Write_StringFixSize(BinaryWriter& writer, const std::string& value, std::uint16_t length) {
    Write_BytesFixSize(writer, Bytes(value.begin(), value.end()), length);
}

std::optional<std::vector<MessageSerializer::Bytes>> MessageSerializer::ReadList_Bytes(BinaryReader& reader) {
    return ReadList<Bytes>(reader, [](BinaryReader& r) { return Read_Bytes(r); });
}

bool MessageSerializer::WriteList_Bytes(BinaryWriter& writer, const std::optional<std::vector<Bytes>>& value) {
    // The result of Write_Bytes must be passed on: a false makes WriteList truncate back to where
    // the list began.
    return WriteList<Bytes>(writer, value, "WriteList_Bytes",
                            [](BinaryWriter& w, const Bytes& v) { return Write_Bytes(w, v); });
}

std::optional<std::vector<std::string>> MessageSerializer::ReadList_String(BinaryReader& reader) {
    return ReadList<std::string>(reader, [](BinaryReader& r) { return Read_String(r); });
}

bool MessageSerializer::WriteList_String(BinaryWriter& writer, const std::optional<std::vector<std::string>>& value) {
    return WriteList<std::string>(writer, value, "WriteList_String",
                                  [](BinaryWriter& w, const std::string& v) { return Write_String(w, v); });
}
