#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/runtime/Errors.h"
#include "foundation/kit/bitmsger/BaseMessage.h"
#include "foundation/kit/bitmsger/BitMsgCodecs.h"
#include "foundation/kit/io/FastBinaryReader.h"
#include "foundation/kit/io/FastBinaryWriter.h"
#include "foundation/kit/io/MemoryStream.h"

namespace Common::BitMsger {

namespace bitmsgdetail {

// The bytes a value takes in the kit encoding, so a write can be refused before its first byte.
template <class T>
std::size_t EncodedSize(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return 2 + value.size();
    } else if constexpr (std::is_same_v<T, engine::Quaternion> || std::is_same_v<T, engine::Vector4>) {
        return 16;
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return 12;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return 8;
    } else {
        return sizeof(T);
    }
}

}  // namespace bitmsgdetail

// A bus message with three free ids and a fixed 64-byte payload, written from the front by the sender and
// read from the front by each handler (PreCall rewinds the reader). Values use the kit encoding through
// the kit's fast writer and reader, each over its own fixed stream on the payload. A value that does not
// fit in what is left of the payload fails with engine::IoError and writes nothing.
class BitMsg final : public BaseMessage {
public:
    static constexpr std::int32_t BUFFER_SIZE = 64;

    BitMsg();

    std::array<std::uint8_t, BUFFER_SIZE> binary{};
    std::int32_t id = 0;
    std::uint64_t fromId = 0;
    std::uint64_t toId = 0;

    Common::FastBinaryWriter& writer() { return _writer; }
    Common::FastBinaryReader& reader() { return _reader; }

    template <class T>
    BitMsg& Write(const T& value) {
        const auto& codec = Writer<T>::invoke();
        if (codec.IsNull()) throw engine::InvalidOperationError("BitMsg has no codec for this value type.");
        const std::size_t room = BUFFER_SIZE - static_cast<std::size_t>(m_writerStream.Position());
        if (bitmsgdetail::EncodedSize(value) > room) {
            throw engine::IoError("The value does not fit in what is left of the message's 64 bytes.");
        }
        codec.Invoke(_writer, value);
        return *this;
    }

    template <class T>
    T Read() {
        const auto& codec = Reader<T>::invoke();
        if (codec.IsNull()) throw engine::InvalidOperationError("BitMsg has no codec for this value type.");
        return codec.Invoke(_reader);
    }

    Common::FastBinaryWriter& ResetWriter();
    Common::FastBinaryReader& ResetReader();

    // Rewinds both positions and zeroes the payload; the ids stay.
    void Dispose() override;
    std::unique_ptr<BaseMessage> Clone() const override;
    void PreCall() override;

private:
    Common::MemoryStream m_writerStream;
    Common::MemoryStream m_readerStream;
    Common::FastBinaryWriter _writer;
    Common::FastBinaryReader _reader;
};

}  // namespace Common::BitMsger
