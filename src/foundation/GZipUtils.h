#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "foundation/FileStreamInfo.h"
#include "foundation/ZipReader.h"

// The game's zip extraction from a file on disk. Entries are read in archive order with the given password
// (the empty text means none). Output goes only below the output folder: names with "..", absolute names,
// drive letters and link entries are passed over (one kit log line each), and an existing link in the way
// refuses the entry. The archive is closed before a failure (engine::IoError) reaches the caller.
class GZipUtils {
public:
    // The first entry whose last name component is fileName, written to outputFolder/<entry name>.
    static void UnZipFile(const std::string& archivePath, const std::string& fileName, const std::string& outputFolder,
                          const std::string& password = "");
    // Every entry, "\" read as "/", replacing existing files.
    static void UnZipFileAll(const std::string& archivePath, const std::string& outputFolder,
                             const std::string& password = "");
    // The entries below the package's "assets" folder, except "assets/bin", written below
    // outputFolder/StreamingAssets without their leading "assets". A package that cannot be opened writes
    // one console error first.
    static void UnZipAndroidStreamingAssets(const std::string& packagePath, const std::string& outputFolder,
                                            const std::string& password = "");
    // Copies the rest of the entry into the file in reads of up to 1024 bytes, then flushes it (and closes
    // it when it is a file stream). Nothing for a missing argument; a failed write throws engine::IoError.
    static void WriteFile(std::ostream* fileStream, ZipReader::EntryStream* zipStream);
    // Sets the name and length and a new buffer of length bytes, filled from the entry as far as it goes.
    // Nothing without info; engine::ArgumentRangeError for a negative length, before anything changes.
    static void GetFile(FileStreamInfo* info, const std::string& fileName, ZipReader::EntryStream* zipStream,
                        std::int32_t length);
};
