/*
 * Pins the wire form of records byte by byte and then checks that reading undoes writing. The
 * small record types each list their fields once in Fields, and the codec and the log form both
 * run over that list. Encode and Decode wrap a ByteBuffer so that the vectors can be written as
 * hex text. The tests go from fixed vectors in both directions, through input that ends too early
 * and records that cannot be written, to a round trip over all the wire kinds at once.
 */
#include "net/Bean.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/Hex.h"
#include "net/Message.h"

namespace Bean_test {

struct Inner : BeanOf<Inner> {
    std::int32_t value = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("value", value);
    }
};

// {int, string, list of int}: the worked example of the record encoding.
struct Sample : BeanOf<Sample> {
    std::int32_t number = 0;
    std::string text;
    std::vector<std::int32_t> list;
    template <class V>
    void Fields(V& v) {
        v.Int("number", number);
        v.String("text", text);
        v.List("list", list);
    }
};

// The inner pointer starts as null. Reading creates the nested record, while writing needs it set
// and throws BeanEncodeError otherwise.
struct Outer : BeanOf<Outer> {
    std::int32_t head = 0;
    std::shared_ptr<Inner> inner;
    template <class V>
    void Fields(V& v) {
        v.Int("head", head);
        v.Bean("inner", inner);
    }
};

// A message nested as a record: written without id or header.
struct NestedMessage : MessageOf<NestedMessage, 999101> {
    std::int32_t x = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("x", x);
    }
};

// Covers the two ways of holding nested records, a single pointer and a list of pointers. A null
// in either place stops the encoding.
struct Holder : BeanOf<Holder> {
    std::shared_ptr<NestedMessage> message;
    std::vector<std::shared_ptr<Inner>> rows;
    template <class V>
    void Fields(V& v) {
        v.Bean("message", message);
        v.List("rows", rows);
    }
};

// Every wire kind the codec takes.
struct AllWire : BeanOf<AllWire> {
    std::int8_t sbyte = 0;
    std::uint8_t byte = 0;
    std::int16_t shortValue = 0;
    std::int32_t intValue = 0;
    std::uint32_t uintValue = 0;
    std::int64_t id = 0;
    std::int64_t lng = 0;
    std::string text;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Inner> inner;
    std::vector<std::int64_t> ids;
    std::vector<std::int64_t> longs;
    std::vector<std::int8_t> sbytes;
    std::vector<std::string> texts;
    std::string token;
    template <class V>
    void Fields(V& v) {
        v.Int8("sbyte", sbyte);
        v.UInt8("byte", byte);
        v.Int16("shortValue", shortValue);
        v.Int("intValue", intValue);
        v.UInt32("uintValue", uintValue);
        v.Id("id", id);
        v.Long("lng", lng);
        v.String("text", text);
        v.Bytes("bytes", bytes);
        v.Bean("inner", inner);
        v.List("ids", ids);
        // Both ids and longs hold std::int64_t, so the element type cannot tell the fixed
        // eight-byte form from the variable-length one. The tag picks the latter for this list.
        v.List("longs", longs, ElementAs<FieldKind::Long>{});
        v.List("sbytes", sbytes);
        v.List("texts", texts);
        v.String("token", token, Secret);
    }
};

// Gives the written bytes as spaced hex text. Flip turns the buffer from writing to reading;
// without it Unread would not cover what was just written.
template <class T>
std::string Encode(const T& record) {
    ByteBuffer buf(1024);
    record.WriteBuff(buf);
    buf.Flip();
    return hex::ToHex(buf.Unread());
}

// Reads a fresh T from hex text. When left is given it receives the number of bytes the record did
// not consume, which shows how far a tolerant read moved on.
template <class T>
T Decode(const std::string& bytes, std::int32_t* left = nullptr) {
    ByteBuffer buf = ByteBuffer::Wrap(hex::FromHex(bytes));
    T record;
    record.ReadBuff(buf);
    if (left) *left = buf.Remain();
    return record;
}

// The visitor parameter is f here because the field itself is called v; a parameter of the same
// name would hide the field inside Fields.
struct IntField : BeanOf<IntField> {
    std::int32_t v = 0;
    template <class V>
    void Fields(V& f) {
        f.Int("v", v);
    }
};
struct IdField : BeanOf<IdField> {
    std::int64_t v = 0;
    template <class V>
    void Fields(V& f) {
        f.Id("v", v);
    }
};
struct LongField : BeanOf<LongField> {
    std::int64_t v = 0;
    template <class V>
    void Fields(V& f) {
        f.Long("v", v);
    }
};
struct ShortField : BeanOf<ShortField> {
    std::int16_t v = 0;
    template <class V>
    void Fields(V& f) {
        f.Int16("v", v);
    }
};
struct Texts : BeanOf<Texts> {
    std::string a;
    std::int32_t b = 0;
    template <class V>
    void Fields(V& f) {
        f.String("a", a);
        f.Int("b", b);
    }
};

struct BytesField : BeanOf<BytesField> {
    std::vector<std::uint8_t> v;
    template <class V>
    void Fields(V& f) {
        f.Bytes("v", v);
    }
};

// The int 300 becomes AC 02: the low seven bits, 44, with the continuation bit set, then 2, and 44
// + 2 * 128 = 300. Texts and lists carry their count in front in the same form. A nested record
// adds no marker or length, so Outer {7, {8}} is just 07 08.
TEST(BeanTest, EncodingVectors) {
    Sample full;
    full.number = 300;
    full.text = "ab";
    full.list = {1, 2};
    Sample bare;
    bare.number = 300;
    Outer outer;
    outer.head = 7;
    outer.inner = std::make_shared<Inner>();
    outer.inner->value = 8;
    Holder holder;
    holder.message = std::make_shared<NestedMessage>();
    holder.message->x = 5;
    holder.rows = {std::make_shared<Inner>(), std::make_shared<Inner>()};
    holder.rows[1]->value = 300;
    std::vector<std::int32_t> many(300, 0);
    Sample longList;
    longList.list = many;

    IntField minusOne;
    minusOne.v = -1;
    IdField id;
    id.v = 1;
    LongField lng;
    lng.v = 1;
    ShortField minusTwo;
    minusTwo.v = -2;

    struct Case {
        const char* name;
        std::string got;
        const char* want;
    };
    // A negative int takes five bytes, as its 32 bits are split into groups of seven: four full
    // groups and the last four bits, 0F. A short is widened to 32 bits with its sign first, so -2
    // is five bytes long too. The last case compares 11 characters, which is four bytes of hex
    // with their spaces.
    const Case cases[] = {
        {"record {300, ab, [1,2]}", Encode(full), "AC 02 02 61 62 02 01 02"},
        {"record {300, none, []}", Encode(bare), "AC 02 00 00"},
        {"nested record", Encode(outer), "07 08"},
        {"nested message and list of records", Encode(holder), "05 02 00 AC 02"},
        {"int -1", Encode(minusOne), "FF FF FF FF 0F"},
        {"id 1", Encode(id), "00 00 00 00 00 00 00 01"},
        {"long 1", Encode(lng), "01"},
        {"short -2 widened", Encode(minusTwo), "FE FF FF FF 0F"},
        {"list count 300", Encode(longList).substr(0, 11), "00 00 AC 02"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(BeanTest, DecodingVectors) {
    std::int32_t left = -1;
    EXPECT_EQ(Decode<IntField>("FF FF FF FF 0F").v, -1);
    // The ten-byte form of a 64-bit -1 is read as an int as well, keeping the low 32 bits.
    EXPECT_EQ(Decode<IntField>("FF FF FF FF FF FF FF FF FF 01").v, -1);
    // When the tenth byte still asks for another, the value reads as 0 and reading stops there, so
    // one of the eleven bytes is left.
    EXPECT_EQ(Decode<IntField>("FF FF FF FF FF FF FF FF FF FF 01", &left).v, 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Decode<IdField>("00 00 00 00 00 00 00 01").v, 1);
    EXPECT_EQ(Decode<LongField>("01").v, 1);
    EXPECT_EQ(Decode<ShortField>("FE FF FF FF 0F").v, -2);

    const Sample s = Decode<Sample>("AC 02 02 61 62 02 01 02");
    EXPECT_EQ(s.number, 300);
    EXPECT_EQ(s.text, "ab");
    EXPECT_EQ(s.list, (std::vector<std::int32_t>{1, 2}));

    const Outer o = Decode<Outer>("07 08");
    ASSERT_NE(o.inner, nullptr);
    EXPECT_EQ(o.inner->value, 8);

    // A text count of 50 with 10 bytes left reads empty and consumes only the count byte.
    const Texts t = Decode<Texts>("32 05 00 00 00 00 00 00 00 00 00", &left);
    EXPECT_EQ(t.a, "");
    EXPECT_EQ(t.b, 5);
    EXPECT_EQ(left, 9);
    // A negative text count is the empty text too.
    EXPECT_EQ(Decode<Texts>("FF FF FF FF 0F 06").b, 6);

    // A list count of 40 000 read as short is negative: an empty list, the fields after it read on.
    const Sample wide = Decode<Sample>("01 00 C0 B8 02", &left);
    EXPECT_TRUE(wide.list.empty());
    EXPECT_EQ(left, 0);

    // Invalid UTF-8 is replaced, not refused; bytes after the last field are ignored.
    EXPECT_EQ(Decode<Texts>("02 FF 61 03 77 77").a, "\xEF\xBF\xBD" "a");
}

TEST(BeanTest, ReadsPastTheBodyFail) {
    // The reads are held as functions so that each one runs inside EXPECT_THROW. Decoding while
    // the table is built would let the first exception escape the test.
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    // Each input stops inside a value: an int whose second byte announces a third, three of an
    // id's eight bytes, two of three list elements, and a head with no nested record after it.
    const Case cases[] = {
        {"int", [] { Decode<IntField>("FF FF"); }},
        {"id", [] { Decode<IdField>("00 00 00"); }},
        {"list elements", [] { Decode<Sample>("01 00 03 01 02"); }},
        {"nested record", [] { Decode<Outer>("07"); }},
    };
    for (const Case& c : cases) EXPECT_THROW(c.read(), ByteBufferOverflowError) << c.name;

    // Byte arrays are stricter than texts: a count beyond the remaining bytes, or a negative one,
    // throws BeanDecodeError instead of reading as empty. A count of 0 is valid.
    EXPECT_THROW(Decode<BytesField>("05 01 02"), BeanDecodeError);
    EXPECT_THROW(Decode<BytesField>("FF FF FF FF 0F"), BeanDecodeError);
    EXPECT_TRUE(Decode<BytesField>("00").v.empty());
    EXPECT_EQ(Decode<BytesField>("02 09 08").v, (std::vector<std::uint8_t>{9, 8}));
}

TEST(BeanTest, EncodingRefusesNoneRecordsAndOverlongLists) {
    Outer outer;  // inner is none
    ByteBuffer buf(1024);
    // Caught by hand instead of with EXPECT_THROW because the exception's field name is checked
    // too. ADD_FAILURE covers the path on which nothing is thrown.
    try {
        outer.WriteBuff(buf);
        ADD_FAILURE() << "a none record was written";
    } catch (const BeanEncodeError& e) {
        EXPECT_EQ(e.Field(), "inner");
    }

    Holder holder;
    holder.message = std::make_shared<NestedMessage>();
    holder.rows = {std::make_shared<Inner>(), nullptr};
    try {
        holder.WriteBuff(buf);
        ADD_FAILURE() << "a none list element was written";
    } catch (const BeanEncodeError& e) {
        // The name of a failing list element carries its zero-based index, so the null in second
        // place is reported as rows[1].
        EXPECT_EQ(e.Field(), "rows[1]");
    }

    Sample wide;
    // The count is read back as a 16-bit signed value, so 32767 is the longest list that can be
    // written. 32768 elements throw, and taking one away makes the same record valid.
    wide.list.assign(32768, 1);
    EXPECT_THROW(wide.WriteBuff(buf), BeanEncodeError);
    wide.list.pop_back();
    ByteBuffer ok(1024);
    EXPECT_TRUE(wide.WriteBuff(ok));
}

TEST(BeanTest, EveryWireKindRoundTrips) {
    // The values sit where a wrong width or sign would show: 200 does not fit a signed byte,
    // 4000000000 does not fit a signed int, and 1 << 62 needs more than 32 bits.
    AllWire a;
    a.sbyte = -3;
    a.byte = 200;
    a.shortValue = -12345;
    a.intValue = -7;
    a.uintValue = 4000000000u;
    a.id = -1;
    a.lng = 1LL << 62;
    a.text = "卡牌";
    a.bytes = {1, 0, 255};
    a.inner = std::make_shared<Inner>();
    a.inner->value = 42;
    a.ids = {1, -1};
    a.longs = {300};
    a.sbytes = {-1, 2};
    a.texts = {"", "x"};
    a.token = "secret";

    // Eight bytes cannot hold this record, as its id field alone takes that many, so the write
    // also depends on the buffer growing.
    ByteBuffer buf(8);
    a.WriteBuff(buf);
    buf.Flip();
    AllWire b;
    b.ReadBuff(buf);
    EXPECT_EQ(buf.Remain(), 0);
    EXPECT_EQ(FieldDiff(a, b), "");
    EXPECT_EQ(b.ToString().find("secret"), std::string::npos);
    EXPECT_NE(b.ToString().find("token:***"), std::string::npos);
    EXPECT_EQ(a.ClassName(), "Bean_test.AllWire");
}

}  // namespace Bean_test
