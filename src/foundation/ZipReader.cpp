/*
 * Lists a zip archive once, in the constructor, then hands out a stream per entry. Entries carry
 * the index that Open uses to find the data, and the recorded size that the stream checks its
 * output against. Failures become engine::IoError carrying the archive path or the entry name.
 */
#include "foundation/ZipReader.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/runtime/Errors.h"

namespace {

std::string ZipReaderErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before zip_error_fini, which may free the text.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

bool ZipReader::Entry::IsLink() const { return (unixType & S_IFMT) == S_IFLNK; }

ZipReader::ZipReader(const std::string& path, const std::string& password) : path_(path) {
    int code = 0;
    archive_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    // With no archive handle, zip_strerror has nothing to ask, so the text comes from the code.
    if (!archive_) throw engine::IoError("Cannot open the archive (" + ZipReaderErrorText(code) + ")", path);
    // A constructor that throws never runs its destructor, so the catch block has to discard the
    // handle itself.
    try {
        // This only stores the password; a wrong one shows when an encrypted entry is opened or
        // read.
        if (!password.empty() && zip_set_default_password(archive_, password.c_str()) != 0) {
            throw engine::IoError(std::string("Cannot set the password (") + zip_strerror(archive_) + ")", path);
        }
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        if (count < 0) throw engine::IoError("Cannot list the archive", path);
        entries_.reserve(static_cast<std::size_t>(count));
        for (zip_int64_t i = 0; i < count; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(archive_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
                throw engine::IoError(std::string("Cannot read an archive entry (") + zip_strerror(archive_) + ")",
                                      path);
            }
            Entry entry;
            entry.index = index;
            entry.name = st.name;
            // With no recorded size the entry counts as empty, and Read then throws on its first
            // byte.
            entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
            entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
            zip_uint8_t opsys = 0;
            zip_uint32_t attributes = 0;
            if (zip_file_get_external_attributes(archive_, index, 0, &opsys, &attributes) == 0 &&
                opsys == ZIP_OPSYS_UNIX) {
                // Unix keeps the mode in the high 16 bits: 0xA1FF0000 shifts to 0xA1FF and masks
                // to 0xA000, a symbolic link.
                entry.unixType = (attributes >> 16) & S_IFMT;
            }
            entries_.push_back(std::move(entry));
        }
    } catch (...) {
        zip_discard(archive_);
        archive_ = nullptr;
        throw;
    }
}

ZipReader::~ZipReader() {
    // Read-only: nothing to write back.
    if (archive_) zip_discard(archive_);
}

std::unique_ptr<ZipReader::EntryStream> ZipReader::Open(const Entry& entry) {
    zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
    if (!file) {
        throw engine::IoError(std::string("Cannot open the entry '") + entry.name + "' (" + zip_strerror(archive_) + ")",
                              path_);
    }
    return std::unique_ptr<EntryStream>(new EntryStream(file, entry.name, entry.size));
}

ZipReader::EntryStream::~EntryStream() {
    if (file_) zip_fclose(file_);
}

std::size_t ZipReader::EntryStream::Read(std::span<std::uint8_t> buffer) {
    // Returning early keeps an empty buffer from looking like the end of the data in the checks
    // below.
    if (buffer.empty()) return 0;
    const zip_int64_t got = zip_fread(file_, buffer.data(), buffer.size());
    if (got < 0) {
        throw engine::IoError(std::string("Cannot read the entry (") + zip_file_strerror(file_) + ")", name_);
    }
    // The archive trusts a deflated entry's own end, not the size its headers record: a size that lies is
    // a damaged entry, and a small recorded size must not hide a large output.
    read_ += static_cast<std::uint64_t>(got);
    if (read_ > size_) throw engine::IoError("The entry is longer than its recorded size", name_);
    // Only a read that returns 0 can reveal a short entry, so callers must read until 0: with size
    // 10, stopping after 8 bytes reports nothing.
    if (got == 0 && read_ < size_) throw engine::IoError("The entry is shorter than its recorded size", name_);
    return static_cast<std::size_t>(got);
}
