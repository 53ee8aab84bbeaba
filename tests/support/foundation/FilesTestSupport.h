#pragma once

// Shared by the file and archive tests: archives written with libzip, file helpers, listings of a folder
// tree that never follow a link, the number of open descriptors, and the kit log's text.

#include <dirent.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/kit/LogFile.h"

namespace filestest {

struct ZipItem {
    std::string name;
    std::string data;
    enum class Kind { File, Folder, Link } kind = Kind::File;
};

inline ZipItem Folder(std::string name) { return {std::move(name), "", ZipItem::Kind::Folder}; }
inline ZipItem Link(std::string name, std::string target) { return {std::move(name), std::move(target), ZipItem::Kind::Link}; }

// Entries in the given order; with a password every file is encrypted the traditional way.
inline void WriteZip(const std::string& path, const std::vector<ZipItem>& items, const std::string& password = "") {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("cannot create " + path);
    for (const ZipItem& item : items) {
        zip_int64_t index = -1;
        if (item.kind == ZipItem::Kind::Folder) {
            index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
            index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) throw std::runtime_error(std::string("cannot add ") + item.name + ": " + zip_strerror(archive));
        const auto at = static_cast<zip_uint64_t>(index);
        if (item.kind == ZipItem::Kind::Link) {
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        }
        if (!password.empty() && item.kind == ZipItem::Kind::File) {
            zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, password.c_str());
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error(std::string("cannot write ") + path);
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every entry below the folder, relative: folders end in "/", links read "name -> target", files
// "name = content". Links are listed, never followed.
inline std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = std::filesystem::relative(it->path(), folder).string();
        const auto status = it->symlink_status();
        if (std::filesystem::is_symlink(status)) {
            out.insert(rel + " -> " + std::filesystem::read_symlink(it->path()).string());
        } else if (std::filesystem::is_directory(status)) {
            out.insert(rel + "/");
        } else {
            out.insert(rel + " = " + ReadText(it->path().string()));
        }
    }
    return out;
}

inline int OpenDescriptors() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

// The kit log's default file once everything queued is written.
inline std::string KitLogText() {
    auto logger = Common::ULogFile::sharedInstance();
    logger->Flush();
    return ReadText(LogFile::OutDir() + "/default.txt");
}

inline int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace filestest
