#include "foundation/kit/io/TextWriter.h"

#include <unicode/ucnv.h>

#include <exception>
#include <span>
#include <tuple>

#include "engine/runtime/Errors.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/io/FileStream.h"
#include "foundation/kit/io/TextConverters.h"

namespace Common {

namespace {

constexpr std::size_t kTextWriterFlushAt = 64 * 1024;
constexpr std::size_t kTextWriterPivotSize = 1024;

}  // namespace

TextWriter::TextWriter(std::unique_ptr<Stream> stream, std::string_view encoding) : stream_(std::move(stream)) {
    if (!stream_) throw engine::ArgumentNullError("stream");
    if (!textconverters::IsUtf8Name(encoding)) {
        std::tie(target_, utf8_) = textconverters::OpenWithUtf8(encoding);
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
