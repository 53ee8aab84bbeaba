#include "net/WireReader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Hex.h"
#include "foundation/Utf16.h"
#include "net/Bean.h"

namespace WireReader_test {

struct WireReaderText : BeanOf<WireReaderText> {
    std::string text;
    std::int32_t after = 0;
    template <class V>
    void Fields(V& v) {
        v.String("text", text);
        v.Int("after", after);
    }
};

std::vector<std::uint8_t> WireReaderTextBytes(const std::string& text) {
    WireReaderText record;
    record.text = text;
    record.after = 77;
    ByteBuffer buf(16);
    record.WriteBuff(buf);
    buf.Flip();
    return std::vector<std::uint8_t>(buf.Unread().begin(), buf.Unread().end());
}

// Texts around the eight-byte steps of the ASCII scan: the multi-byte or broken sequence sits before,
// on and after a step, and at the very end.
TEST(WireReaderTest, TextIsCheckedAcrossTheAsciiSteps) {
    const std::string a7(7, 'a'), a8(8, 'a'), a15(15, 'a'), a16(16, 'a');
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {a8, true},
        {a16 + "abc", true},
        {a7 + "\xC3\xA9" + a8, true},          // é across the first step
        {a8 + "\xE4\xB8\xAD", true},           // 中 right after a step
        {a15 + "\xF0\x9F\x98\x80", true},      // an emoji across the second step
        {"\xEF\xBF\xBD" + a8, true},           // U+FFFD itself is text
        {a7 + "\xFF" + a8, false},
        {a8 + "\x80", false},                  // a lone continuation byte after a step
        {a16 + "\xC3", false},                 // cut at the end
        {a7 + "\xE4\xB8", false},              // cut across a step
        {a8 + "\xC0\xAF", false},              // overlong
        {a8 + "\xED\xA0\x80" + a8, false},     // a surrogate
        {a8 + "\xF4\x90\x80\x80", false},      // past U+10FFFF
        {a8 + "\xE0\x80\xAF", false},          // overlong three-byte form
    };
    for (const Case& c : cases) {
        const std::string shown = hex::ToHex(std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
        EXPECT_EQ(WireReader::IsValidUtf8(c.text.data(), c.text.size()), c.valid) << shown;
        // The converter's round trip agrees: only well-formed text comes back unchanged.
        EXPECT_EQ(utf16::ToUtf8(utf16::FromUtf8(c.text)) == c.text, c.valid) << shown;

        const std::vector<std::uint8_t> bytes = WireReaderTextBytes(c.text);
        ByteBuffer buf = ByteBuffer::WrapView(bytes);
        WireReaderText read;
        read.text = "left over from an earlier message";
        read.ReadBuff(buf);
        EXPECT_EQ(read.text, c.valid ? c.text : utf16::ToUtf8(utf16::FromUtf8(c.text))) << shown;
        EXPECT_EQ(read.after, 77) << shown;
        EXPECT_EQ(buf.Remain(), 0) << shown;
    }
}

struct WireReaderBytes : BeanOf<WireReaderBytes> {
    std::int32_t head = 0;
    std::vector<std::uint8_t> bytes;
    template <class V>
    void Fields(V& v) {
        v.Int("head", head);
        v.Bytes("bytes", bytes);
    }
};

// A failed read leaves the buffer where the byte-by-byte reads did: at the limit after running past the
// end, just after the count for a bytes count out of range.
TEST(WireReaderTest, AFailedReadMovesTheBufferAsBefore) {
    struct Case {
        const char* name;
        const char* bytes;
        std::int32_t start;
        std::int32_t position;
        bool overflow;
    };
    const Case cases[] = {
        {"the count runs past the end", "01 02 FF", 1, 3, true},
        {"a varint cut short", "01 80 80", 0, 3, true},
        {"more bytes counted than left", "01 05 01 02", 0, 2, false},
        {"a negative count", "09 01 FF FF FF FF 0F", 1, 7, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = hex::FromHex(c.bytes);
        ByteBuffer buf = ByteBuffer::WrapView(bytes);
        buf.Position(c.start);
        WireReaderBytes record;
        if (c.overflow) {
            EXPECT_THROW(record.ReadBuff(buf), ByteBufferOverflowError) << c.name;
        } else {
            EXPECT_THROW(record.ReadBuff(buf), BeanDecodeError) << c.name;
        }
        EXPECT_EQ(buf.Position(), c.position) << c.name;
    }
}

struct WireReaderTriple : BeanOf<WireReaderTriple> {
    std::int32_t a = 0;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v.Int("a", a);
        v.String("label", label);
    }
};

// Too large to share a block with others: made on the heap.
struct WireReaderLarge : BeanOf<WireReaderLarge> {
    std::array<std::int64_t, 2048> padding{};
    std::int32_t value = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("value", value);
    }
};

struct WireReaderRow : BeanOf<WireReaderRow> {
    std::int32_t number = 0;
    std::shared_ptr<WireReaderTriple> triple;
    std::shared_ptr<WireReaderLarge> large;
    template <class V>
    void Fields(V& v) {
        v.Int("number", number);
        v.Bean("triple", triple);
        v.Bean("large", large);
    }
};

struct WireReaderTable : BeanOf<WireReaderTable> {
    std::vector<std::shared_ptr<WireReaderRow>> rows;
    template <class V>
    void Fields(V& v) {
        v.List("rows", rows);
    }
};

// The records of one decode share storage: each must stay whole for as long as anyone holds it, whatever
// the order they are let go in, and the storage must go once the last is let go (the leak check sees it).
TEST(WireReaderTest, RecordsOutliveTheDecodeAndEachOther) {
    constexpr int kRows = 400;  // several blocks' worth
    WireReaderTable source;
    for (int i = 0; i < kRows; ++i) {
        auto row = std::make_shared<WireReaderRow>();
        row->number = i;
        row->triple = std::make_shared<WireReaderTriple>();
        row->triple->a = -i;
        row->triple->label = "a label long enough to sit on the heap " + std::to_string(i);
        row->large = std::make_shared<WireReaderLarge>();
        row->large->value = i * 3;
        source.rows.push_back(std::move(row));
    }
    ByteBuffer encoded(64);
    source.WriteBuff(encoded);
    encoded.Flip();
    std::vector<std::uint8_t> bytes(encoded.Unread().begin(), encoded.Unread().end());

    std::vector<std::shared_ptr<WireReaderRow>> kept;
    std::vector<std::shared_ptr<WireReaderTriple>> keptTriples;
    {
        WireReaderTable read;
        ByteBuffer buf = ByteBuffer::WrapView(bytes);
        read.ReadBuff(buf);
        ASSERT_EQ(read.rows.size(), static_cast<std::size_t>(kRows));
        for (int i = 0; i < kRows; i += 37) kept.push_back(read.rows[static_cast<std::size_t>(i)]);
        for (int i = 5; i < kRows; i += 53) keptTriples.push_back(read.rows[static_cast<std::size_t>(i)]->triple);
    }
    // The frame's bytes go too: nothing decoded points into them.
    bytes.assign(bytes.size(), 0xEE);
    bytes.clear();
    bytes.shrink_to_fit();
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const int i = static_cast<int>(k) * 37;
        ASSERT_NE(kept[k]->triple, nullptr);
        EXPECT_EQ(kept[k]->number, i);
        EXPECT_EQ(kept[k]->triple->a, -i);
        EXPECT_EQ(kept[k]->triple->label, "a label long enough to sit on the heap " + std::to_string(i));
        ASSERT_NE(kept[k]->large, nullptr);
        EXPECT_EQ(kept[k]->large->value, i * 3);
    }
    // Let go from the middle outwards, the triples last.
    while (!kept.empty()) kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(kept.size() / 2));
    for (std::size_t k = 0; k < keptTriples.size(); ++k) {
        EXPECT_EQ(keptTriples[k]->a, -(5 + static_cast<int>(k) * 53));
    }
    keptTriples.clear();
}

}  // namespace WireReader_test
