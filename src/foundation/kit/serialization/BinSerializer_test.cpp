#include "foundation/kit/serialization/BinSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/FastBinaryReader.h"
#include "foundation/kit/io/FastBinaryWriter.h"
#include "foundation/kit/io/MemoryStream.h"
#include "foundation/kit/serialization/BinarySerializer.h"

namespace BinSerializer_test {

using Bytes = std::vector<std::uint8_t>;

// The operations the tables use, over one serializer and one reader/writer pair.
class BinCodecUnderTest {
public:
    virtual ~BinCodecUnderTest() = default;
    virtual std::string Name() const = 0;
    virtual bool IsGameCopy() const = 0;
    virtual bool IsPinned() const = 0;
    virtual bool HasColor() const = 0;

    // Writing into a fresh target, then its bytes.
    virtual void StartWrite() = 0;
    virtual Bytes Written() = 0;
    // Reading from the given bytes, then how many were consumed.
    virtual void StartRead(const Bytes& input) = 0;
    virtual std::int64_t Consumed() = 0;

    virtual void WriteString(std::string_view v) = 0;
    virtual std::string ReadString() = 0;
    virtual void WriteStringFixSize(std::string_view v, std::uint16_t n) = 0;
    virtual std::string ReadStringFixSize(std::uint16_t n) = 0;
    virtual void WriteBytes(const Bytes& v) = 0;
    virtual Bytes ReadBytes() = 0;
    virtual void WriteBytesFixSize(const Bytes& v, std::uint16_t n) = 0;
    virtual std::optional<Bytes> ReadBytesFixSize(std::uint16_t n) = 0;
    virtual std::optional<Bytes> ReadRawString(bool cstyle) = 0;
    virtual void WriteListInt32(const std::optional<std::vector<std::int32_t>>& v) = 0;
    virtual std::optional<std::vector<std::int32_t>> ReadListInt32() = 0;
    virtual void WriteListString(const std::vector<std::string>& v) = 0;
    virtual std::optional<std::vector<std::string>> ReadListString() = 0;
    virtual void WriteListBytes(const std::vector<Bytes>& v) = 0;
    virtual void WriteVector2(engine::Vector2 v) = 0;
    virtual engine::Vector2 ReadVector2() = 0;
    virtual void WriteVector3(engine::Vector3 v) = 0;
    virtual engine::Vector3 ReadVector3() = 0;
    virtual void WriteQuaternion(engine::Quaternion v) = 0;
    virtual engine::Quaternion ReadQuaternion() = 0;
    virtual void WriteColor32(engine::Color32 v) = 0;
    virtual engine::Color32 ReadColor32() = 0;
    virtual void WriteBoolean(bool v) = 0;
    virtual bool ReadBoolean() = 0;
    virtual void WriteSByte(std::int8_t v) = 0;
    virtual std::int8_t ReadSByte() = 0;
    virtual void WriteInt16(std::int16_t v) = 0;
    virtual std::int16_t ReadInt16() = 0;
    virtual std::uint16_t ReadUInt16() = 0;
    virtual void WriteInt32(std::int32_t v) = 0;
    virtual std::int32_t ReadInt32() = 0;
    virtual void WriteUInt32(std::uint32_t v) = 0;
    virtual std::uint32_t ReadUInt32() = 0;
    virtual void WriteInt64(std::int64_t v) = 0;
    virtual std::int64_t ReadInt64() = 0;
    virtual void WriteUInt64(std::uint64_t v) = 0;
    virtual std::uint64_t ReadUInt64() = 0;
    virtual void WriteSingle(float v) = 0;
    virtual float ReadSingle() = 0;
    virtual void WriteDouble(double v) = 0;
    virtual double ReadDouble() = 0;
};

// Stream targets: a growable memory stream for writing, a fixed one over the input for reading.
template <class W, class R>
class BinCodecStreamBackend {
public:
    static constexpr bool kPinned = false;
    void StartWrite() {
        writer_.reset();
        out_ = std::make_unique<Common::MemoryStream>();
        writer_ = std::make_unique<W>(*out_);
    }
    Bytes Written() const { return out_->ToArray(); }
    void StartRead(const Bytes& input) {
        reader_.reset();
        input_ = input;
        in_ = std::make_unique<Common::MemoryStream>(std::span<std::uint8_t>(input_), false);
        reader_ = std::make_unique<R>(*in_);
    }
    std::int64_t Consumed() const { return in_->Position(); }
    W& Writer() { return *writer_; }
    R& Reader() { return *reader_; }

private:
    std::unique_ptr<Common::MemoryStream> out_;
    std::unique_ptr<W> writer_;
    Bytes input_;
    std::unique_ptr<Common::MemoryStream> in_;
    std::unique_ptr<R> reader_;
};

// The pinned target: a writer over a roomy array, a reader over exactly the input bytes.
class BinCodecPinnedBackend {
public:
    static constexpr bool kPinned = true;
    void StartWrite() { writer_ = std::make_unique<Common::FastestBinaryWriter>(std::make_shared<Bytes>(1 << 17)); }
    Bytes Written() const {
        const Bytes& all = *writer_->GetBuffer();
        return Bytes(all.begin(), all.begin() + writer_->GetOffset());
    }
    void StartRead(const Bytes& input) {
        reader_ = std::make_unique<Common::FastestBinaryReader>(std::make_shared<Bytes>(input));
    }
    std::int64_t Consumed() const { return reader_->GetOffsetL(); }
    Common::FastestBinaryWriter& Writer() { return *writer_; }
    Common::FastestBinaryReader& Reader() { return *reader_; }

private:
    std::unique_ptr<Common::FastestBinaryWriter> writer_;
    std::unique_ptr<Common::FastestBinaryReader> reader_;
};

template <class S, class Backend>
class BinCodecOf final : public BinCodecUnderTest {
    static constexpr bool kGame = std::is_same_v<S, BinarySerializer>;

public:
    explicit BinCodecOf(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    bool IsGameCopy() const override { return kGame; }
    bool IsPinned() const override { return Backend::kPinned; }
    bool HasColor() const override { return !kGame && !Backend::kPinned; }

    void StartWrite() override { b_.StartWrite(); }
    Bytes Written() override { return b_.Written(); }
    void StartRead(const Bytes& input) override { b_.StartRead(input); }
    std::int64_t Consumed() override { return b_.Consumed(); }

    void WriteString(std::string_view v) override { S::Write_String(b_.Writer(), v); }
    std::string ReadString() override { return S::Read_String(b_.Reader()); }
    void WriteStringFixSize(std::string_view v, std::uint16_t n) override { S::Write_StringFixSize(b_.Writer(), v, n); }
    std::string ReadStringFixSize(std::uint16_t n) override { return S::Read_StringFixSize(b_.Reader(), n); }
    void WriteBytes(const Bytes& v) override { S::Write_Bytes(b_.Writer(), v); }
    Bytes ReadBytes() override { return S::Read_Bytes(b_.Reader()); }
    void WriteBytesFixSize(const Bytes& v, std::uint16_t n) override { S::Write_BytesFixSize(b_.Writer(), v, n); }
    std::optional<Bytes> ReadBytesFixSize(std::uint16_t n) override { return S::Read_BytesFixSize(b_.Reader(), n); }
    std::optional<Bytes> ReadRawString(bool cstyle) override { return S::Read_RawString(b_.Reader(), cstyle); }
    void WriteListInt32(const std::optional<std::vector<std::int32_t>>& v) override {
        S::WriteList_Int32(b_.Writer(), v);
    }
    std::optional<std::vector<std::int32_t>> ReadListInt32() override { return S::ReadList_Int32(b_.Reader()); }
    void WriteListString(const std::vector<std::string>& v) override { S::WriteList_String(b_.Writer(), v); }
    std::optional<std::vector<std::string>> ReadListString() override { return S::ReadList_String(b_.Reader()); }
    void WriteListBytes(const std::vector<Bytes>& v) override { S::WriteList_Bytes(b_.Writer(), v); }
    void WriteVector2(engine::Vector2 v) override { S::Write_Vector2(b_.Writer(), v); }
    engine::Vector2 ReadVector2() override { return S::Read_Vector2(b_.Reader()); }
    void WriteVector3(engine::Vector3 v) override { S::Write_Vector3(b_.Writer(), v); }
    engine::Vector3 ReadVector3() override { return S::Read_Vector3(b_.Reader()); }
    void WriteQuaternion(engine::Quaternion v) override { S::Write_Quaternion(b_.Writer(), v); }
    engine::Quaternion ReadQuaternion() override { return S::Read_Quaternion(b_.Reader()); }
    void WriteColor32(engine::Color32 v) override {
        if constexpr (!kGame && !Backend::kPinned) S::Write_Color32(b_.Writer(), v);
    }
    engine::Color32 ReadColor32() override {
        if constexpr (!kGame && !Backend::kPinned) return S::Read_Color32(b_.Reader());
        return {};
    }
    void WriteBoolean(bool v) override { S::Write_Boolean(b_.Writer(), v); }
    bool ReadBoolean() override { return S::Read_Boolean(b_.Reader()); }
    void WriteSByte(std::int8_t v) override { S::Write_SByte(b_.Writer(), v); }
    std::int8_t ReadSByte() override { return S::Read_SByte(b_.Reader()); }
    void WriteInt16(std::int16_t v) override { S::Write_Int16(b_.Writer(), v); }
    std::int16_t ReadInt16() override { return S::Read_Int16(b_.Reader()); }
    std::uint16_t ReadUInt16() override { return S::Read_UInt16(b_.Reader()); }
    void WriteInt32(std::int32_t v) override { S::Write_Int32(b_.Writer(), v); }
    std::int32_t ReadInt32() override { return S::Read_Int32(b_.Reader()); }
    void WriteUInt32(std::uint32_t v) override { S::Write_UInt32(b_.Writer(), v); }
    std::uint32_t ReadUInt32() override { return S::Read_UInt32(b_.Reader()); }
    void WriteInt64(std::int64_t v) override { S::Write_Int64(b_.Writer(), v); }
    std::int64_t ReadInt64() override { return S::Read_Int64(b_.Reader()); }
    void WriteUInt64(std::uint64_t v) override { S::Write_UInt64(b_.Writer(), v); }
    std::uint64_t ReadUInt64() override { return S::Read_UInt64(b_.Reader()); }
    void WriteSingle(float v) override { S::Write_Single(b_.Writer(), v); }
    float ReadSingle() override { return S::Read_Single(b_.Reader()); }
    void WriteDouble(double v) override { S::Write_Double(b_.Writer(), v); }
    double ReadDouble() override { return S::Read_Double(b_.Reader()); }

private:
    std::string name_;
    Backend b_;
};

std::vector<std::unique_ptr<BinCodecUnderTest>> AllBinCodecs() {
    using Kit = Common::BinSerializer;
    std::vector<std::unique_ptr<BinCodecUnderTest>> all;
    all.push_back(std::make_unique<BinCodecOf<Kit, BinCodecStreamBackend<Common::BinaryWriter, Common::BinaryReader>>>(
        "kit stream set, platform reader and writer"));
    all.push_back(
        std::make_unique<BinCodecOf<Kit, BinCodecStreamBackend<Common::FastBinaryWriter, Common::FastBinaryReader>>>(
            "kit stream set, kit fast copy"));
    all.push_back(std::make_unique<BinCodecOf<Kit, BinCodecStreamBackend<::FastBinaryWriter, ::FastBinaryReader>>>(
        "kit stream set, game fast copy"));
    all.push_back(std::make_unique<BinCodecOf<Kit, BinCodecPinnedBackend>>("kit pinned set"));
    all.push_back(std::make_unique<
                  BinCodecOf<BinarySerializer, BinCodecStreamBackend<Common::BinaryWriter, Common::BinaryReader>>>(
        "game copy, platform reader and writer"));
    all.push_back(
        std::make_unique<BinCodecOf<BinarySerializer, BinCodecStreamBackend<::FastBinaryWriter, ::FastBinaryReader>>>(
            "game copy, game fast copy"));
    return all;
}

Bytes Repeat(std::uint8_t value, std::size_t n) { return Bytes(n, value); }
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::string Text(std::size_t n, char c = 'x') { return std::string(n, c); }

// A stream reader has taken what it found when a fixed-width read fails; the pinned reader has moved nothing.
constexpr std::int64_t kBinAnyConsumed = -2;

// One golden row: what is written (none for rows that only read), the bytes, and what reading those bytes
// gives. `consumed` is how many bytes the read takes (-1: all of them; kBinAnyConsumed: not checked).
struct BinGoldenRow {
    const char* name;
    std::function<void(BinCodecUnderTest&)> write;
    Bytes bytes;
    std::function<void(BinCodecUnderTest&)> read;
    std::int64_t consumed = -1;
    bool colorOnly = false;
};

std::vector<BinGoldenRow> BinGoldenRows() {
    const std::string s85 = Text(85), s86 = Text(86);
    return {
        {"string abc",
         [](auto& c) { c.WriteString("abc"); },
         {3, 0, 0x61, 0x62, 0x63},
         [](auto& c) { EXPECT_EQ(c.ReadString(), "abc"); }},
        {"empty string", [](auto& c) { c.WriteString(""); }, {0, 0}, [](auto& c) { EXPECT_EQ(c.ReadString(), ""); }},
        {"negative count reads as empty string and only its count",
         nullptr,
         {0xFF, 0xFF, 0x61},
         [](auto& c) { EXPECT_EQ(c.ReadString(), ""); },
         2},
        {"string of 85 units", [s85](auto& c) { c.WriteString(s85); }, Concat({85, 0}, Repeat('x', 85)),
         [s85](auto& c) { EXPECT_EQ(c.ReadString(), s85); }},
        {"string of 86 units", [s86](auto& c) { c.WriteString(s86); }, Concat({86, 0}, Repeat('x', 86)),
         [s86](auto& c) { EXPECT_EQ(c.ReadString(), s86); }},
        {"string longer than the read scratch", [](auto& c) { c.WriteString(Text(600, 'q')); },
         Concat({0x58, 0x02}, Repeat('q', 600)), [](auto& c) { EXPECT_EQ(c.ReadString(), Text(600, 'q')); }},
        {"two-byte characters count their UTF-8 bytes",
         [](auto& c) { c.WriteString("\xC3\xA9"); },
         {2, 0, 0xC3, 0xA9},
         [](auto& c) { EXPECT_EQ(c.ReadString(), "\xC3\xA9"); }},
        {"malformed UTF-8 decodes to U+FFFD",
         nullptr,
         {3, 0, 0x61, 0xFF, 0x62},
         [](auto& c) {
             EXPECT_EQ(c.ReadString(),
                       "a\xEF\xBF\xBD"
                       "b");
         }},
        {"fixed-size string zero-filled",
         [](auto& c) { c.WriteStringFixSize("ab", 4); },
         {0x61, 0x62, 0, 0},
         [](auto& c) {
             const std::string expected = c.IsGameCopy() ? std::string("ab\0\0", 4) : std::string("ab");
             EXPECT_EQ(c.ReadStringFixSize(4), expected);
         }},
        {"fixed-size string of its own length",
         [](auto& c) { c.WriteStringFixSize("ab", 0xFFFF); },
         {0x61, 0x62},
         nullptr},
        {"fixed-size string of length 0",
         [](auto& c) { c.WriteStringFixSize("ab", 0); },
         {},
         [](auto& c) { EXPECT_EQ(c.ReadStringFixSize(0), ""); }},
        {"fixed-size string cut in a character",
         [](auto& c) { c.WriteStringFixSize("\xC3\xA9z", 1); },
         {0xC3},
         nullptr},
        {"fixed-size string with a zero inside",
         nullptr,
         {0x61, 0, 0x62, 0x63, 0x64},
         [](auto& c) {
             const std::string expected = c.IsGameCopy() ? std::string("a\0bcd", 5) : std::string("a");
             EXPECT_EQ(c.ReadStringFixSize(5), expected);
         }},
        {"fixed-size bytes zero-filled",
         [](auto& c) {
             c.WriteBytesFixSize({1, 2, 3}, 5);
         },
         {1, 2, 3, 0, 0},
         [](auto& c) {
             EXPECT_EQ(c.ReadBytesFixSize(5), (Bytes{1, 2, 3, 0, 0}));
         }},
        {"fixed-size bytes cut",
         [](auto& c) {
             c.WriteBytesFixSize({1, 2, 3}, 2);
         },
         {1, 2},
         [](auto& c) {
             EXPECT_EQ(c.ReadBytesFixSize(2), (Bytes{1, 2}));
         }},
        {"fixed-size bytes of their own length",
         [](auto& c) {
             c.WriteBytesFixSize({1, 2, 3}, 0xFFFF);
         },
         {1, 2, 3},
         nullptr},
        {"fixed-size bytes of length 0",
         [](auto& c) {
             c.WriteBytesFixSize({1, 2, 3}, 0);
         },
         {},
         [](auto& c) { EXPECT_EQ(c.ReadBytesFixSize(0), std::nullopt); }},
        {"byte block",
         [](auto& c) {
             c.WriteBytes({7, 8});
         },
         {2, 0, 7, 8},
         [](auto& c) {
             EXPECT_EQ(c.ReadBytes(), (Bytes{7, 8}));
         }},
        {"empty list",
         [](auto& c) { c.WriteListInt32(std::vector<std::int32_t>{}); },
         {0, 0},
         [](auto& c) { EXPECT_EQ(c.ReadListInt32(), std::nullopt); }},
        {"no list",
         [](auto& c) { c.WriteListInt32(std::nullopt); },
         {0, 0},
         [](auto& c) { EXPECT_EQ(c.ReadListInt32(), std::nullopt); }},
        {"list of ints",
         [](auto& c) {
             c.WriteListInt32(std::vector<std::int32_t>{1, -1});
         },
         {2, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         [](auto& c) {
             EXPECT_EQ(c.ReadListInt32(), (std::vector<std::int32_t>{1, -1}));
         }},
        {"list of strings",
         [](auto& c) {
             c.WriteListString({"a", ""});
         },
         {2, 0, 1, 0, 0x61, 0, 0},
         [](auto& c) {
             EXPECT_EQ(c.ReadListString(), (std::vector<std::string>{"a", ""}));
         }},
        {"raw string, c style",
         nullptr,
         {2, 0, 0x68, 0x69},
         [](auto& c) {
             EXPECT_EQ(c.ReadRawString(true), (Bytes{0x68, 0x69, 0}));
         }},
        {"raw string",
         nullptr,
         {2, 0, 0x68, 0x69},
         [](auto& c) {
             EXPECT_EQ(c.ReadRawString(false), (Bytes{0x68, 0x69}));
         }},
        {"empty raw string, c style", nullptr, {0, 0}, [](auto& c) { EXPECT_EQ(c.ReadRawString(true), (Bytes{0})); }},
        {"empty raw string", nullptr, {0, 0}, [](auto& c) { EXPECT_EQ(c.ReadRawString(false), std::nullopt); }},
        {"vector3",
         [](auto& c) {
             c.WriteVector3({1, 2, 3});
         },
         {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40},
         [](auto& c) {
             const engine::Vector3 v = c.ReadVector3();
             EXPECT_EQ(v.x, 1.0f);
             EXPECT_EQ(v.y, 2.0f);
             EXPECT_EQ(v.z, 3.0f);
         }},
        {"color32",
         [](auto& c) {
             c.WriteColor32({1, 2, 3, 4});
         },
         {1, 2, 3, 4},
         [](auto& c) {
             const engine::Color32 v = c.ReadColor32();
             EXPECT_EQ((Bytes{v.r, v.g, v.b, v.a}), (Bytes{1, 2, 3, 4}));
         },
         -1,
         true},
        {"int16 -2", [](auto& c) { c.WriteInt16(-2); }, {0xFE, 0xFF}, [](auto& c) { EXPECT_EQ(c.ReadInt16(), -2); }},
        {"int32 1", [](auto& c) { c.WriteInt32(1); }, {1, 0, 0, 0}, [](auto& c) { EXPECT_EQ(c.ReadInt32(), 1); }},
        {"int64 -1", [](auto& c) { c.WriteInt64(-1); }, Repeat(0xFF, 8), [](auto& c) { EXPECT_EQ(c.ReadInt64(), -1); }},
        {"single 1.0",
         [](auto& c) { c.WriteSingle(1.0f); },
         {0, 0, 0x80, 0x3F},
         [](auto& c) { EXPECT_EQ(c.ReadSingle(), 1.0f); }},
        {"double 1.0",
         [](auto& c) { c.WriteDouble(1.0); },
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         [](auto& c) { EXPECT_EQ(c.ReadDouble(), 1.0); }},
        {"64-bit then 16-bit value make 10 bytes",
         [](auto& c) {
             c.WriteUInt64(0x0102030405060708ULL);
             c.WriteInt16(0x0A0B);
         },
         {8, 7, 6, 5, 4, 3, 2, 1, 0x0B, 0x0A},
         [](auto& c) {
             EXPECT_EQ(c.ReadUInt64(), 0x0102030405060708ULL);
             EXPECT_EQ(c.ReadInt16(), 0x0A0B);
         }},
        {"FF FF as unsigned 16-bit", nullptr, {0xFF, 0xFF}, [](auto& c) { EXPECT_EQ(c.ReadUInt16(), 65535); }},
        {"FF FF as signed 16-bit", nullptr, {0xFF, 0xFF}, [](auto& c) { EXPECT_EQ(c.ReadInt16(), -1); }},
        {"int32 with 3 bytes left",
         nullptr,
         {1, 2, 3},
         [](auto& c) { EXPECT_THROW(c.ReadInt32(), engine::EndOfStreamError); },
         kBinAnyConsumed},
        {"boolean reads any non-zero byte as true", nullptr, {0x02}, [](auto& c) { EXPECT_TRUE(c.ReadBoolean()); }},
        {"boolean writes 1", [](auto& c) { c.WriteBoolean(true); }, {1}, nullptr},
    };
}

TEST(BinSerializerTest, EveryGoldenRowInEverySetAndCopy) {
    auto codecs = AllBinCodecs();
    for (const BinGoldenRow& row : BinGoldenRows()) {
        for (auto& codec : codecs) {
            if (row.colorOnly && !codec->HasColor()) continue;
            SCOPED_TRACE(std::string(row.name) + " / " + codec->Name());
            if (row.write) {
                codec->StartWrite();
                row.write(*codec);
                EXPECT_EQ(codec->Written(), row.bytes);
            }
            if (row.read) {
                codec->StartRead(row.bytes);
                row.read(*codec);
                if (row.consumed == kBinAnyConsumed) continue;
                const std::int64_t consumed =
                    row.consumed < 0 ? static_cast<std::int64_t>(row.bytes.size()) : row.consumed;
                EXPECT_EQ(codec->Consumed(), consumed);
            }
        }
    }
}

// A record of every form, written by each set or copy and read back by each.
struct BinCrossRow {
    const char* name;
    std::function<void(BinCodecUnderTest&)> write;
    std::function<void(BinCodecUnderTest&)> read;
};

TEST(BinSerializerTest, WhatOneSetOrCopyWritesEveryOtherReads) {
    const std::vector<BinCrossRow> rows = {
        {"numbers",
         [](auto& c) {
             c.WriteBoolean(false);
             c.WriteSByte(-5);
             c.WriteInt16(-300);
             c.WriteUInt32(4000000000U);
             c.WriteInt64(-1234567890123LL);
             c.WriteSingle(-0.5f);
             c.WriteDouble(3.25);
         },
         [](auto& c) {
             EXPECT_FALSE(c.ReadBoolean());
             EXPECT_EQ(c.ReadSByte(), -5);
             EXPECT_EQ(c.ReadInt16(), -300);
             EXPECT_EQ(c.ReadUInt32(), 4000000000U);
             EXPECT_EQ(c.ReadInt64(), -1234567890123LL);
             EXPECT_EQ(c.ReadSingle(), -0.5f);
             EXPECT_EQ(c.ReadDouble(), 3.25);
         }},
        {"texts and blocks",
         [](auto& c) {
             c.WriteString("h\xC3\xA9llo");
             c.WriteStringFixSize("abc", 3);
             c.WriteBytes({9, 8, 7});
             c.WriteListString({"x", "yz"});
             c.WriteListInt32(std::vector<std::int32_t>{5});
         },
         [](auto& c) {
             EXPECT_EQ(c.ReadString(), "h\xC3\xA9llo");
             EXPECT_EQ(c.ReadStringFixSize(3), "abc");
             EXPECT_EQ(c.ReadBytes(), (Bytes{9, 8, 7}));
             EXPECT_EQ(c.ReadListString(), (std::vector<std::string>{"x", "yz"}));
             EXPECT_EQ(c.ReadListInt32(), (std::vector<std::int32_t>{5}));
         }},
        {"vectors",
         [](auto& c) {
             c.WriteVector2({1.5f, -2});
             c.WriteQuaternion({0.1f, 0.2f, 0.3f, 0.4f});
         },
         [](auto& c) {
             const engine::Vector2 v = c.ReadVector2();
             EXPECT_EQ(v.x, 1.5f);
             EXPECT_EQ(v.y, -2.0f);
             const engine::Quaternion q = c.ReadQuaternion();
             EXPECT_EQ((std::vector<float>{q.x, q.y, q.z, q.w}), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
         }},
    };
    auto writers = AllBinCodecs();
    auto readers = AllBinCodecs();
    for (const BinCrossRow& row : rows) {
        for (auto& writer : writers) {
            writer->StartWrite();
            row.write(*writer);
            const Bytes bytes = writer->Written();
            for (auto& reader : readers) {
                SCOPED_TRACE(std::string(row.name) + ": " + writer->Name() + " -> " + reader->Name());
                reader->StartRead(bytes);
                row.read(*reader);
                EXPECT_EQ(reader->Consumed(), static_cast<std::int64_t>(bytes.size()));
            }
        }
    }
}

TEST(BinSerializerTest, ShortStreamsGiveWhatCameAndThePinnedSetRefusesToReadPastItsBuffer) {
    // A count of 200 with 150 bytes behind it; a fixed-size field of 20 with 3 letters and the end.
    const Bytes announced = Concat({200, 0}, Repeat('s', 150));
    const Bytes shortField = {'a', 'b', 'c'};
    for (auto& codec : AllBinCodecs()) {
        SCOPED_TRACE(codec->Name());
        codec->StartRead(announced);
        if (codec->IsPinned()) {
            EXPECT_THROW(codec->ReadString(), engine::EndOfStreamError);
        } else {
            EXPECT_EQ(codec->ReadString(), Text(150, 's'));
        }
        codec->StartRead(shortField);
        if (codec->IsPinned()) {
            EXPECT_THROW(codec->ReadStringFixSize(20), engine::EndOfStreamError);
            EXPECT_EQ(codec->Consumed(), 0);
        } else {
            EXPECT_EQ(codec->ReadStringFixSize(20), "abc");
        }
    }
}

TEST(BinSerializerTest, CountsThatDoNotFitSixteenBitsAreRefusedBeforeAnyByte) {
    const std::string longText = Text(32768);
    const Bytes longBlock(32768, 1);
    const std::vector<std::function<void(BinCodecUnderTest&)>> tooLong = {
        [&](auto& c) { c.WriteString(longText); },
        [&](auto& c) { c.WriteBytes(longBlock); },
        [&](auto& c) { c.WriteListInt32(std::vector<std::int32_t>(32768, 1)); },
        [&](auto& c) {
            c.WriteListString({"ok", longText});
        },
        [&](auto& c) {
            c.WriteListBytes({Bytes{1}, longBlock});
        },
    };
    for (auto& codec : AllBinCodecs()) {
        for (std::size_t i = 0; i < tooLong.size(); ++i) {
            SCOPED_TRACE(codec->Name() + " case " + std::to_string(i));
            codec->StartWrite();
            EXPECT_THROW(tooLong[i](*codec), engine::ArgumentRangeError);
            EXPECT_TRUE(codec->Written().empty());
        }
        // The longest that fits still reads back.
        codec->StartWrite();
        codec->WriteString(Text(32767));
        const Bytes written = codec->Written();
        codec->StartRead(written);
        EXPECT_EQ(codec->ReadString(), Text(32767));
    }
}

TEST(BinSerializerTest, NegativeCountsOfBlocksAndCStyleRawStringsAreRangeErrors) {
    for (auto& codec : AllBinCodecs()) {
        SCOPED_TRACE(codec->Name());
        codec->StartRead({0xFE, 0xFF, 1, 2});
        EXPECT_THROW(codec->ReadBytes(), engine::ArgumentRangeError);
        codec->StartRead({0xFE, 0xFF, 1, 2});
        EXPECT_THROW(codec->ReadRawString(true), engine::ArgumentRangeError);
        codec->StartRead({0xFE, 0xFF, 1, 2});
        EXPECT_EQ(codec->ReadListInt32(), std::nullopt);
        EXPECT_EQ(codec->Consumed(), 2);
    }
}

TEST(BinSerializerTest, ThePinnedSetStagesVectorsInBinBuff) {
    auto buffer = std::make_shared<Bytes>(16);
    Common::FastestBinaryWriter writer(buffer);
    Common::BinSerializer::Write_Quaternion(writer, {1, 2, 3, 4});
    const Bytes staged(Common::BinSerializer::binBuff().begin(), Common::BinSerializer::binBuff().begin() + 16);
    EXPECT_EQ(staged, *buffer);
    EXPECT_EQ(Common::BinSerializer::binBuff().size(), 128u);
}

TEST(BinSerializerTest, ByReferenceFormsReadAndWriteTheByValueBytes) {
    Common::MemoryStream stream;
    Common::BinaryWriter writer(stream);
    const engine::Vector4 v4{1, 2, 3, 4};
    const engine::Color32 color{9, 8, 7, 6};
    Common::BinSerializer::Write_Vector4(writer, v4);
    Common::BinSerializer::Write_Color32(writer, color);
    stream.Position(0);
    Common::BinaryReader reader(stream);
    engine::Vector4 back;
    engine::Color32 colorBack;
    Common::BinSerializer::Read_Vector4(reader, back);
    Common::BinSerializer::Read_Color32(reader, colorBack);
    EXPECT_EQ((std::vector<float>{back.x, back.y, back.z, back.w}), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ((Bytes{colorBack.r, colorBack.g, colorBack.b, colorBack.a}), (Bytes{9, 8, 7, 6}));
}

}  // namespace BinSerializer_test
