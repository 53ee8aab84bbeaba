#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>

namespace Quorvan::Update {

// File and text digests as 32 lower-case hexadecimal characters; an empty text stands for no digest.
// Safe from any thread.
class MD5 {
public:
    static constexpr std::size_t kReadBuffer = 64 * 1024;

    // The file's bytes are read from the stream this opens; tests replace it to inject a read failure.
    using FileSource = std::function<std::unique_ptr<std::istream>(const std::string& filePath)>;

    // "" when no file is there (nothing logged) or when it cannot be read (logged as "calc md5 fail : ").
    static std::string MD5File(const std::string& filePath, std::size_t bufferSize = kReadBuffer);
    // "" for an empty text; otherwise the digest of its UTF-8 bytes.
    static std::string MD5String(const std::string& text);
    // The digest of `bytes`, including the empty one.
    static std::string MD5Bytes(std::string_view bytes);

    // Replaces the file source (null restores the plain file reader). Set before any worker runs.
    static void SetFileSource(FileSource source);
    static void ResetStatics();

};

}  // namespace Quorvan::Update
