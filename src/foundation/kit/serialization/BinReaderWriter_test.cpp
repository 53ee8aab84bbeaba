#include "foundation/kit/serialization/BinReaderWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/kit/io/MemoryStream.h"
#include "support/foundation/kit/serialization/BinRegistryTestSupport.h"

namespace BinReaderWriter_test {

struct BinRegistryOutsider {};

TEST(BinReaderWriterTest, AnUnknownTypeIsEmptyAndFillsAllSeventeenSlots) {
    EXPECT_TRUE(BinReader<BinRegistryOutsider>::Invoke().IsNull());
    EXPECT_TRUE(BinWriter<BinRegistryOutsider>::Invoke().IsNull());
    EXPECT_EQ(binregistrytest::FilledReaderSlots(), 17);
    EXPECT_EQ(binregistrytest::FilledWriterSlots(), 17);
    // The same function object every time.
    EXPECT_EQ(&BinReader<std::int32_t>::Invoke(), &BinReader<std::int32_t>::Invoke());
}

TEST(BinReaderWriterTest, RegisteredCodecsWriteTheKitBytes) {
    Common::MemoryStream stream;
    Common::BinaryWriter writer(stream);
    BinWriter<std::int32_t>::Invoke()(writer, 1);
    BinWriter<char16_t>::Invoke()(writer, u'\uFFFE');
    BinWriter<std::string>::Invoke()(writer, std::string("ab"));
    BinWriter<engine::Vector2>::Invoke()(writer, engine::Vector2(1, 2));
    EXPECT_EQ(stream.ToArray(),
              (std::vector<std::uint8_t>{1, 0, 0, 0, 0xFE, 0xFF, 2, 0, 0x61, 0x62, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
    stream.Position(0);
    Common::BinaryReader reader(stream);
    EXPECT_EQ(BinReader<std::int32_t>::Invoke()(reader), 1);
    EXPECT_EQ(BinReader<char16_t>::Invoke()(reader), u'\uFFFE');
    EXPECT_EQ(BinReader<std::string>::Invoke()(reader), "ab");
    EXPECT_EQ(BinReader<engine::Vector2>::Invoke()(reader).y, 2.0f);
}

}  // namespace BinReaderWriter_test
