#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/io/Stream.h"

struct UConverter;

namespace Common {

// Reads text from a stream it owns, as UTF-8. A line ends at LF, CR or CR LF, none of which belongs to the
// line. The input is UTF-8 unless an ICU converter name is given; a UTF-8 byte-order mark at the start is
// skipped, and ill-formed input reads as U+FFFD.
class TextReader {
public:
    explicit TextReader(std::unique_ptr<Stream> stream, std::string_view encoding = "UTF-8");
    // Opens the file for reading; engine::IoError when it cannot.
    explicit TextReader(const std::string& path, std::string_view encoding = "UTF-8");
    virtual ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The next line into `line` (its capacity reused); false at the end of the input, `line` then empty.
    bool ReadLine(std::string& line);
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();
    // -1 at the end of the input, otherwise the next byte of the UTF-8 text, not consumed.
    std::int32_t Peek();
    void Close();

private:
    bool Fill();

    std::unique_ptr<Stream> stream_;
    UConverter* source_ = nullptr;  // null for UTF-8 input
    UConverter* utf8_ = nullptr;
    std::vector<char> buf_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::vector<char> raw_;
    std::size_t rawPos_ = 0;
    std::size_t rawEnd_ = 0;
    std::vector<char16_t> pivot_;
    char16_t* pivotSource_ = nullptr;
    char16_t* pivotTarget_ = nullptr;
    bool firstFill_ = true;
    bool eof_ = false;
    bool flushed_ = false;
    bool bomChecked_ = false;
};

}  // namespace Common
