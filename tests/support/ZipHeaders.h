#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::test {

// Sets the uncompressed size that the local and the central header of `entry` record in the bytes of a
// zip archive (not zip64), leaving its data as it is: an archive whose recorded size lies.
inline void SetRecordedZipSize(std::string& archive, const std::string& entry, std::uint32_t size) {
    auto patch = [&](const char* signature, std::size_t nameLengthAt, std::size_t nameAt, std::size_t sizeAt) {
        for (std::size_t at = archive.find(signature, 0, 4); at != std::string::npos;
             at = archive.find(signature, at + 1, 4)) {
            const std::size_t length = static_cast<unsigned char>(archive[at + nameLengthAt]) |
                                       static_cast<std::size_t>(static_cast<unsigned char>(archive[at + nameLengthAt + 1]))
                                           << 8;
            if (length != entry.size() || archive.compare(at + nameAt, length, entry) != 0) continue;
            for (std::size_t i = 0; i < 4; ++i) archive[at + sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xffu);
        }
    };
    patch("PK\x03\x04", 26, 30, 22);
    patch("PK\x01\x02", 28, 46, 24);
}

}  // namespace engine::test
