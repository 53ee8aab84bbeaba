#include "foundation/kit/io/TextReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/MemoryStream.h"
#include "foundation/kit/io/TextWriter.h"

namespace TextReader_test {

using Common::TextReader;
using Common::TextWriter;
using Lines = std::vector<std::string>;

std::unique_ptr<Common::MemoryStream> TextBytes(const std::string& text) {
    auto stream = std::make_unique<Common::MemoryStream>();
    stream->Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    stream->Position(0);
    return stream;
}

Lines AllLines(TextReader& reader) {
    Lines lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

TEST(TextReaderTest, LinesEndAtLfCrOrCrLfAlsoAcrossTheBuffer) {
    const std::string longLine(64 * 1024 - 1, 'x');  // its CR is the buffer's last byte, the LF the next one's first
    struct Case {
        std::string name;
        std::string text;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"mixed ends", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"empty lines", "\n\r\n\r", {"", "", ""}},
        {"mark skipped once", "\xEF\xBB\xBF\xEF\xBB\xBFz\n", {"\xEF\xBB\xBFz"}},
        {"ill-formed UTF-8", "ok\xC3(\n", {"ok\xEF\xBF\xBD("}},
        {"CR LF split by the buffer", longLine + "\r\nnext", {longLine, "next"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        TextReader reader(TextBytes(c.text));
        EXPECT_EQ(AllLines(reader), c.lines) << c.name;
    }
    TextReader reader(TextBytes("p\nq"));
    EXPECT_EQ(reader.Peek(), 'p');
    EXPECT_EQ(reader.ReadLine(), std::optional<std::string>("p"));
    EXPECT_EQ(reader.ReadToEnd(), "q");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    reader.Close();
    EXPECT_THROW(reader.ReadLine(), engine::ObjectDisposedError);
    EXPECT_THROW(TextReader(TextBytes(""), "no-such-encoding"), engine::ArgumentError);
}

TEST(TextReaderTest, AnotherEncodingRoundTripsThroughTheWriter) {
    auto out = std::make_unique<Common::MemoryStream>();
    Common::MemoryStream* bytes = out.get();
    std::string big;
    for (int i = 0; i < 30000; ++i) big += "\xE4\xB8\xAD";  // past the writer's buffer
    std::vector<std::uint8_t> encoded;
    {
        // The writer owns the stream: its bytes are taken before it goes.
        TextWriter writer(std::move(out), "UTF-16LE");
        writer.WriteLine("caf\xC3\xA9");
        writer.Write(big);
        writer.WriteLine("");
        writer.Flush();
        encoded = bytes->ToArray();
    }
    ASSERT_GE(encoded.size(), 4u);
    EXPECT_EQ(encoded[0], 'c');
    EXPECT_EQ(encoded[1], 0);
    TextReader reader(TextBytes(std::string(encoded.begin(), encoded.end())), "UTF-16LE");
    EXPECT_EQ(AllLines(reader), (Lines{"caf\xC3\xA9", big}));
}

}  // namespace TextReader_test
