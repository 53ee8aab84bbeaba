#include "foundation/kit/io/TextWriter.h"

#include <unicode/ucnv.h>

#include <cctype>
#include <exception>
#include <span>

#include "engine/runtime/Errors.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/io/FileStream.h"

namespace Common {

namespace {

constexpr std::size_t kTextWriterFlushAt = 64 * 1024;
constexpr std::size_t kTextWriterPivotSize = 1024;

bool TextWriterIsUtf8(std::string_view encoding) {
    std::string lower;
    for (char c : encoding) {
        if (c != '-' && c != '_') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.empty() || lower == "utf8";
}

UConverter* OpenTextWriterConverter(std::string_view name) {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(std::string(name).c_str(), &err);
    if (U_FAILURE(err) || conv == nullptr) {
        if (conv != nullptr) ucnv_close(conv);
        throw engine::ArgumentError("Unknown text encoding '" + std::string(name) + "'.", "encoding");
    }
    return conv;
}

}  // namespace

TextWriter::TextWriter(std::unique_ptr<Stream> stream, std::string_view encoding) : stream_(std::move(stream)) {
    if (!stream_) throw engine::ArgumentNullError("stream");
    if (!TextWriterIsUtf8(encoding)) {
        target_ = OpenTextWriterConverter(encoding);
        try {
            utf8_ = OpenTextWriterConverter("UTF-8");
        } catch (...) {
            ucnv_close(target_);
            throw;
        }
        pivot_.resize(kTextWriterPivotSize);
        pivotSource_ = pivotTarget_ = pivot_.data();
    }
}

TextWriter::TextWriter(const std::string& path, bool append, std::string_view encoding)
    : TextWriter(std::make_unique<FileStream>(path, append ? FileMode::Append : FileMode::Create), encoding) {}

TextWriter::~TextWriter() {
    try {
        Close();
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
    }
    if (target_ != nullptr) ucnv_close(target_);
    if (utf8_ != nullptr) ucnv_close(utf8_);
}

void TextWriter::Write(std::string_view text) {
    if (!stream_) throw engine::ObjectDisposedError("TextWriter");
    pending_.append(text);
    if (pending_.size() >= kTextWriterFlushAt) Drain(false);
}

void TextWriter::WriteLine(std::string_view text) {
    Write(text);
    Write(NewLine);
}

void TextWriter::Flush() {
    if (!stream_) throw engine::ObjectDisposedError("TextWriter");
    Drain(false);
    stream_->Flush();
}

void TextWriter::Close() {
    if (!stream_) return;
    Drain(true);
    stream_->Flush();
    stream_.reset();
}

void TextWriter::Drain(bool last) {
    if (target_ == nullptr) {
        if (!pending_.empty()) {
            stream_->Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(pending_.data()),
                                                         pending_.size()));
        }
        pending_.clear();
        return;
    }
    // A UTF-8 sequence cut at the end of the buffer stays in the converter until the next drain.
    const char* source = pending_.data();
    const char* sourceLimit = pending_.data() + pending_.size();
    char out[4096];
    for (;;) {
        char* target = out;
        UErrorCode err = U_ZERO_ERROR;
        ucnv_convertEx(target_, utf8_, &target, out + sizeof out, &source, sourceLimit, pivot_.data(), &pivotSource_,
                       &pivotTarget_, pivot_.data() + pivot_.size(), firstDrain_, last, &err);
        firstDrain_ = false;
        if (target != out) {
            stream_->Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(out),
                                                         static_cast<std::size_t>(target - out)));
        }
        if (err == U_BUFFER_OVERFLOW_ERROR) continue;
        if (U_FAILURE(err)) throw engine::IoError(std::string("Text encoding failed: ") + u_errorName(err));
        break;
    }
    pending_.clear();
}

}  // namespace Common
