#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct zip;
struct zip_file;

// A zip archive open for reading, over libzip. Entries come in central-directory order. Every failure
// (an archive that cannot be opened or is damaged, a missing or wrong password, a damaged entry) throws
// engine::IoError with the reader's own text. The archive closes with the reader.
class ZipReader {
public:
    struct Entry {
        std::uint64_t index = 0;
        std::string name;        // as stored, separators untouched
        std::uint64_t size = 0;  // uncompressed
        bool isFolder = false;   // the name ends with "/"
        // The Unix file type bits (S_IFMT) from the external attributes; 0 when the archive does not say.
        std::uint32_t unixType = 0;

        bool IsLink() const;
    };

    // The data of one entry. Read answers 0 at the end; a failure (a bad CRC included) throws, and so does
    // data that runs past the entry's recorded size or ends before it.
    class EntryStream {
    public:
        ~EntryStream();
        EntryStream(const EntryStream&) = delete;
        EntryStream& operator=(const EntryStream&) = delete;

        std::size_t Read(std::span<std::uint8_t> buffer);
        const std::string& Name() const { return name_; }

    private:
        friend class ZipReader;
        EntryStream(zip_file* file, std::string name, std::uint64_t size)
            : file_(file), name_(std::move(name)), size_(size) {}

        zip_file* file_;
        std::string name_;
        std::uint64_t size_;
        std::uint64_t read_ = 0;
    };

    // The empty password means none.
    explicit ZipReader(const std::string& path, const std::string& password = "");
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::unique_ptr<EntryStream> Open(const Entry& entry);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    zip* archive_ = nullptr;
    std::vector<Entry> entries_;
};
