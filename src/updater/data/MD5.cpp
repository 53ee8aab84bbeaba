/*
 * Computes MD5 digests of bytes, texts and files through OpenSSL's EVP interface. MD5String and
 * MD5File end in the same Md5Context, which takes the data in pieces and returns lower-case
 * hexadecimal text. File bytes come from a replaceable source or, when none is set, from a plain
 * file stream. Failures inside the context or the stream are thrown; MD5File catches and logs them
 * and returns an empty text, while MD5Bytes lets them through.
 */
#include "updater/data/MD5.h"
#include "updater/UpdaterServices.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/console/StackTrace.h"
#include "foundation/GuardedSlot.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace {

GuardedSlot<MD5::FileSource>& Md5Source() {
    static GuardedSlot<MD5::FileSource> source;
    return source;
}

// Owns one OpenSSL digest context for a single digest: any number of Update calls, then Final
// once. It isn't copyable, since two owners would free the same context.
struct Md5Context {
    Md5Context() : ctx(EVP_MD_CTX_new()) {
        if (ctx == nullptr || EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) != 1) {
            // The destructor doesn't run when a constructor throws, so the context is freed here;
            // freeing null does nothing.
            EVP_MD_CTX_free(ctx);
            throw std::runtime_error("MD5 digest unavailable");
        }
    }
    ~Md5Context() { EVP_MD_CTX_free(ctx); }
    Md5Context(const Md5Context&) = delete;
    Md5Context& operator=(const Md5Context&) = delete;

    void Update(const void* data, std::size_t size) {
        // Size 0 is skipped because an empty view may carry a null pointer; the digest is the same
        // without the call.
        if (size > 0 && EVP_DigestUpdate(ctx, data, size) != 1) throw std::runtime_error("MD5 update failed");
    }
    std::string Final() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(ctx, digest.data(), &size) != 1) throw std::runtime_error("MD5 final failed");
        static constexpr char kHex[] = "0123456789abcdef";
        std::string text;
        text.reserve(size * 2);
        for (unsigned int i = 0; i < size; ++i) {
            // High half first: the byte 0xd4 gives 13 and 4, so "d4". The 16 bytes of an MD5
            // become 32 characters.
            text.push_back(kHex[digest[i] >> 4]);
            text.push_back(kHex[digest[i] & 0x0f]);
        }
        return text;
    }

    EVP_MD_CTX* ctx;
};

std::unique_ptr<std::istream> OpenPlainFile(const std::string& filePath) {
    auto stream = std::make_unique<std::ifstream>(filePath, std::ios::binary);
    if (!*stream) throw std::runtime_error("Could not open file: " + filePath);
    return stream;
}

}  // namespace

std::string MD5::MD5Bytes(std::string_view bytes) {
    Md5Context context;
    context.Update(bytes.data(), bytes.size());
    return context.Final();
}

std::string MD5::MD5String(const std::string& text) {
    // Differs from MD5Bytes, which gives d41d8cd98f00b204e9800998ecf8427e for empty input.
    if (text.empty()) return {};
    return MD5Bytes(text);
}

std::string MD5::MD5File(const std::string& filePath, std::size_t bufferSize) {
    std::error_code ec;
    if (filePath.empty() || !std::filesystem::exists(filePath, ec)) return {};
    try {
        const FileSource source = Md5Source().Get();
        std::unique_ptr<std::istream> stream = source ? source(filePath) : OpenPlainFile(filePath);
        if (!stream) throw std::runtime_error("Could not open file: " + filePath);
        Md5Context context;
        // At least one byte: with an empty buffer each read would get nothing, never reach the end
        // of the file, and the loop wouldn't stop.
        std::vector<char> buffer(std::max<std::size_t>(bufferSize, 1));
        while (true) {
            stream->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const std::streamsize got = stream->gcount();
            if (stream->bad()) throw std::runtime_error("Could not read file: " + filePath);
            // The last, short read sets both eof and fail, so its bytes are hashed first and eof
            // is tested before fail. A file of 200000 bytes takes three full reads of 65536 and
            // one of 3392.
            if (got > 0) context.Update(buffer.data(), static_cast<std::size_t>(got));
            if (stream->eof()) break;
            if (stream->fail()) throw std::runtime_error("Could not read file: " + filePath);
        }
        return context.Final();
    } catch (const std::exception& failure) {
        UpdateLog::ERROR_LOG(std::string("calc md5 fail : ") + failure.what() + "\n" +
                             engine::StackTrace::Format(engine::StackTrace::Capture()));
        UpdateLog::EXCEPTION_LOG(failure);
        return {};
    }
}

void MD5::SetFileSource(FileSource source) {
    // Registered first, so that an engine reset brings the plain reader back.
    RegisterUpdaterStatics();
    Md5Source().Set(std::move(source));
}

void MD5::ResetStatics() { SetFileSource(nullptr); }

}  // namespace Quorvan::Update
