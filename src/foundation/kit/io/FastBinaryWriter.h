#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/kit/io/BinaryWriter.h"
#include "foundation/kit/io/LittleEndian.h"

namespace fastbinarydetail {

// The fast writer's numeric writes, shared by the kit's copy and the game's: each value is stored into the
// writer's 32-byte scratch and handed to the stream in one block write. `Self` owns the scratch (the two
// copies name it differently) and exposes it through Scratch().
template <class Self>
class FastWriterCore : public Common::BinaryWriter {
public:
    using Common::BinaryWriter::BinaryWriter;
    using Common::BinaryWriter::Write;

    void Write(double value) override { Put(value); }
    void Write(std::int16_t value) override { Put(value); }
    void Write(std::int32_t value) override { Put(value); }
    void Write(std::int64_t value) override { Put(value); }
    void Write(float value) override { Put(value); }
    void Write(std::uint16_t value) override { Put(value); }
    void Write(std::uint32_t value) override { Put(value); }
    void Write(std::uint64_t value) override { Put(value); }

private:
    template <class T>
    void Put(T value) {
        std::array<std::uint8_t, 32>& scratch = static_cast<Self&>(*this).Scratch();
        Common::LittleEndian::Store(value, scratch.data());
        Common::BinaryWriter::Write(std::span<const std::uint8_t>(scratch.data(), sizeof(T)));
    }
};

}  // namespace fastbinarydetail

namespace Common {

// The kit's fast binary writer: the same bytes as BinaryWriter, one stream call per number.
class FastBinaryWriter final : public fastbinarydetail::FastWriterCore<FastBinaryWriter> {
public:
    explicit FastBinaryWriter(Stream& output) : FastWriterCore(output) {}

private:
    friend class fastbinarydetail::FastWriterCore<FastBinaryWriter>;
    std::array<std::uint8_t, 32>& Scratch() { return m_buffer; }

    std::array<std::uint8_t, 32> m_buffer{};
};

}  // namespace Common

// The game's own copy of the fast writer; it writes the kit copy's bytes.
class FastBinaryWriter final : public fastbinarydetail::FastWriterCore<FastBinaryWriter> {
public:
    explicit FastBinaryWriter(Common::Stream& output) : FastWriterCore(output) {}

private:
    friend class fastbinarydetail::FastWriterCore<FastBinaryWriter>;
    std::array<std::uint8_t, 32>& Scratch() { return _buffer; }

    std::array<std::uint8_t, 32> _buffer{};
};
