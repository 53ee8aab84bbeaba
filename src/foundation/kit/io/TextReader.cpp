#include "foundation/kit/io/TextReader.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/FileStream.h"
#include "foundation/kit/io/TextConverters.h"
#include "foundation/kit/io/Utf8Text.h"

namespace Common {

namespace {

constexpr std::size_t kTextReaderBufferSize = 64 * 1024;
constexpr std::size_t kTextReaderRawSize = 16 * 1024;
constexpr std::size_t kTextReaderPivotSize = 1024;

// Ill-formed UTF-8 in a line becomes U+FFFD; pure ASCII lines are left alone without a copy.
void TextReaderRepairUtf8(std::string& text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80u) == 0; });
    if (ascii) return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    text = Utf8Text::Decode(std::span<const std::uint8_t>(bytes, text.size()));
}

}  // namespace

TextReader::TextReader(std::unique_ptr<Stream> stream, std::string_view encoding) : stream_(std::move(stream)) {
    if (!stream_) throw engine::ArgumentNullError("stream");
    buf_.resize(kTextReaderBufferSize);
    if (!textconverters::IsUtf8Name(encoding)) {
        std::tie(source_, utf8_) = textconverters::OpenWithUtf8(encoding);
        raw_.resize(kTextReaderRawSize);
        pivot_.resize(kTextReaderPivotSize);
        pivotSource_ = pivotTarget_ = pivot_.data();
    }
}

TextReader::TextReader(const std::string& path, std::string_view encoding)
    : TextReader(std::make_unique<FileStream>(path, FileMode::Open), encoding) {}

TextReader::~TextReader() {
    if (source_ != nullptr) ucnv_close(source_);
    if (utf8_ != nullptr) ucnv_close(utf8_);
}

void TextReader::Close() { stream_.reset(); }

bool TextReader::Fill() {
    if (!stream_) throw engine::ObjectDisposedError("TextReader");
    pos_ = 0;
    end_ = 0;
    if (source_ == nullptr) {
        if (eof_) return false;
        auto* bytes = reinterpret_cast<std::uint8_t*>(buf_.data());
        // The first fill gathers at least three bytes, so a byte-order mark is seen whole.
        do {
            const std::int32_t n = stream_->Read(std::span<std::uint8_t>(bytes + end_, buf_.size() - end_));
            if (n <= 0) {
                eof_ = true;
                break;
            }
            end_ += static_cast<std::size_t>(n);
        } while (firstFill_ && end_ < 3);
        if (firstFill_ && end_ >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) pos_ = 3;
        firstFill_ = false;
        return pos_ < end_;
    }
    while (end_ == 0) {
        if (flushed_) return false;
        if (rawPos_ == rawEnd_ && !eof_) {
            rawPos_ = 0;
            const std::int32_t n =
                stream_->Read(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(raw_.data()), raw_.size()));
            rawEnd_ = n > 0 ? static_cast<std::size_t>(n) : 0;
            if (n <= 0) eof_ = true;
        }
        char* target = buf_.data();
        const char* source = raw_.data() + rawPos_;
        UErrorCode err = U_ZERO_ERROR;
        ucnv_convertEx(utf8_, source_, &target, buf_.data() + buf_.size(), &source, raw_.data() + rawEnd_,
                       pivot_.data(), &pivotSource_, &pivotTarget_, pivot_.data() + pivot_.size(), firstFill_, eof_,
                       &err);
        firstFill_ = false;
        rawPos_ = static_cast<std::size_t>(source - raw_.data());
        end_ = static_cast<std::size_t>(target - buf_.data());
        if (err == U_BUFFER_OVERFLOW_ERROR) break;
        if (U_FAILURE(err)) throw engine::IoError(std::string("Text decoding failed: ") + u_errorName(err));
        if (eof_) flushed_ = true;
    }
    if (end_ >= 3 && pos_ == 0 && static_cast<unsigned char>(buf_[0]) == 0xEF &&
        static_cast<unsigned char>(buf_[1]) == 0xBB && static_cast<unsigned char>(buf_[2]) == 0xBF && !bomChecked_) {
        pos_ = 3;
    }
    bomChecked_ = true;
    return pos_ < end_ || Fill();
}

bool TextReader::ReadLine(std::string& line) {
    line.clear();
    if (pos_ == end_ && !Fill()) return false;
    for (;;) {
        const char* begin = buf_.data() + pos_;
        const char* stop = buf_.data() + end_;
        const char* p = begin;
        while (p != stop && *p != '\n' && *p != '\r') ++p;
        line.append(begin, p);
        pos_ = static_cast<std::size_t>(p - buf_.data());
        if (p == stop) {
            if (!Fill()) break;
            continue;
        }
        const char ending = *p;
        ++pos_;
        if (ending == '\r') {
            if (pos_ == end_) Fill();
            if (pos_ < end_ && buf_[pos_] == '\n') ++pos_;
        }
        break;
    }
    if (source_ == nullptr) TextReaderRepairUtf8(line);
    return true;
}

std::optional<std::string> TextReader::ReadLine() {
    std::string line;
    if (!ReadLine(line)) return std::nullopt;
    return line;
}

std::string TextReader::ReadToEnd() {
    std::string text;
    while (pos_ < end_ || Fill()) {
        text.append(buf_.data() + pos_, buf_.data() + end_);
        pos_ = end_;
    }
    if (source_ == nullptr) TextReaderRepairUtf8(text);
    return text;
}

std::int32_t TextReader::Peek() {
    if (pos_ == end_ && !Fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_]);
}

}  // namespace Common
