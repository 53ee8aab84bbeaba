#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// A file open for reading, as the file lists and the kit's OpenFile hand it out. Read fills at most the
// span and answers how many bytes it gave, 0 at the end; a failure throws engine::IoError. Close is
// idempotent and also runs on destruction.
class FileReadStream {
public:
    virtual ~FileReadStream() = default;
    virtual const std::string& Name() const = 0;
    virtual std::int64_t Length() = 0;
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void SeekToStart() = 0;
    virtual void Close() = 0;

    // A regular file opened read-only (others may read it too). engine::IoError when it cannot be opened
    // or is not a regular file.
    static std::unique_ptr<FileReadStream> Open(const std::string& path);
};
