#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/LittleEndian.h"

namespace fastbinarydetail {

// The fast reader's numeric reads, shared by the kit's copy and the game's: one block read of the value's
// bytes into the 32-byte scratch, then the value straight from it.
template <class Self>
class FastReaderCore : public Common::BinaryReader {
public:
    using Common::BinaryReader::BinaryReader;

    double ReadDouble() override { return Get<double>(); }
    std::int16_t ReadInt16() override { return Get<std::int16_t>(); }
    std::int32_t ReadInt32() override { return Get<std::int32_t>(); }
    std::int64_t ReadInt64() override { return Get<std::int64_t>(); }
    float ReadSingle() override { return Get<float>(); }
    std::uint16_t ReadUInt16() override { return Get<std::uint16_t>(); }
    std::uint32_t ReadUInt32() override { return Get<std::uint32_t>(); }
    std::uint64_t ReadUInt64() override { return Get<std::uint64_t>(); }

private:
    template <class T>
    T Get() {
        std::array<std::uint8_t, 32>& scratch = static_cast<Self&>(*this).Scratch();
        if (Common::BinaryReader::Read(std::span<std::uint8_t>(scratch.data(), sizeof(T))) !=
            static_cast<std::int32_t>(sizeof(T))) {
            throw engine::EndOfStreamError();
        }
        return Common::LittleEndian::Load<T>(scratch.data());
    }
};

}  // namespace fastbinarydetail

namespace Common {

// The kit's fast binary reader: reads what either writer wrote, one stream call per number.
class FastBinaryReader final : public fastbinarydetail::FastReaderCore<FastBinaryReader> {
public:
    explicit FastBinaryReader(Stream& input) : FastReaderCore(input) {}

private:
    friend class fastbinarydetail::FastReaderCore<FastBinaryReader>;
    std::array<std::uint8_t, 32>& Scratch() { return m_buffer; }

    std::array<std::uint8_t, 32> m_buffer{};
};

}  // namespace Common

// The game's own copy of the fast reader.
class FastBinaryReader final : public fastbinarydetail::FastReaderCore<FastBinaryReader> {
public:
    explicit FastBinaryReader(Common::Stream& input) : FastReaderCore(input) {}

private:
    friend class fastbinarydetail::FastReaderCore<FastBinaryReader>;
    std::array<std::uint8_t, 32>& Scratch() { return _buffer; }

    std::array<std::uint8_t, 32> _buffer{};
};
