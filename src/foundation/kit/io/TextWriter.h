#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/io/Stream.h"

struct UConverter;

namespace Common {

// Writes UTF-8 text to a stream it owns, buffered; lines end in "\n". With an ICU converter name the text
// is written in that encoding instead. Close (or destruction) flushes; a failure there is logged when it
// happens in the destructor.
class TextWriter {
public:
    explicit TextWriter(std::unique_ptr<Stream> stream, std::string_view encoding = "UTF-8");
    // Creates the file or replaces its content, or appends to it; engine::IoError when it cannot.
    explicit TextWriter(const std::string& path, bool append = false, std::string_view encoding = "UTF-8");
    virtual ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    static constexpr std::string_view NewLine = "\n";

    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    void Flush();
    void Close();

private:
    void Drain(bool last);

    std::unique_ptr<Stream> stream_;
    UConverter* target_ = nullptr;  // null for UTF-8 output
    UConverter* utf8_ = nullptr;
    std::string pending_;
    std::vector<char16_t> pivot_;
    char16_t* pivotSource_ = nullptr;
    char16_t* pivotTarget_ = nullptr;
    bool firstDrain_ = true;
};

}  // namespace Common
