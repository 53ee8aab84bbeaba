/*
 * Parses the bundle list into two maps: asset path to bundle name, and bundle name to its
 * dependencies. LoadAsync builds the path, LoadConfig pulls the whole file into memory and Read
 * walks it once, front to back. Read adds to what the maps already hold, and only Uninitialize
 * empties them. Asset paths are folded to lower case on both storing and lookup, while bundle
 * names are matched exactly.
 */
#include "assets/loading/AssetBundleManifest.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "assets/loading/BundlePaths.h"
#include "engine/runtime/App.h"
#include "foundation/CompositeFormat.h"
#include "foundation/kit/LogFile.h"

namespace {

void LogManifestError(const std::string& format, const std::string& arg) {
    if (auto log = Common::ULogFile::sharedInstance()) log->LogError(format, arg);
}

// Sequential reads over the whole file; every read checks the bytes left first.
class ManifestReader {
public:
    explicit ManifestReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }

    bool Int32(std::int32_t& out) {
        if (Left() < 4) return false;
        std::uint32_t v = 0;
        // Built byte by byte, so the result does not depend on the machine's byte order: 2C 01 00
        // 00 gives 0x2C + (1 << 8) = 300.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        out = static_cast<std::int32_t>(v);
        return true;
    }

    // A 7-bit varint length of at most five bytes, then that many bytes.
    bool String(std::string& out) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shift 28 belongs to the fifth byte, so a sixth is refused. The bytes AC 02 give 44 +
            // (2 << 7) = 300.
            if (shift > 28 || Left() < 1) return false;
            const auto b = static_cast<unsigned char>(bytes_[pos_++]);
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > Left()) return false;
        out.assign(bytes_.data() + pos_, length);
        pos_ += length;
        return true;
    }

    // A count is plausible when each item's smallest encoding still fits in the bytes left.
    bool Fits(std::int32_t count, std::size_t minItemBytes) const {
        // Dividing the bytes left avoids a product that could overflow: with 14 left and 5 per
        // item at most 2 items pass. Zero and negative counts pass too, since the loops over them
        // then run no times.
        return count <= 0 || static_cast<std::size_t>(count) <= Left() / minItemBytes;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Empty names are dropped silently, unsafe ones with a line.
bool KeepBundleName(const std::string& name) {
    if (name.empty()) return false;
    if (!bundlepaths::IsSafeBundleName(name)) {
        LogManifestError("info.bin: refused bundle name {0}", name);
        return false;
    }
    return true;
}

}  // namespace

std::string AssetBundleManifest::LowerPath(std::string_view text) {
    // Nearly every path is ASCII, where the root locale's lower case is the plain one.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    // ICU works on UTF-16, so the text is converted there and back. The root locale keeps the
    // result independent of the system language.
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    s.toLower(icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

void AssetBundleManifest::LoadAsync(const std::function<void(bool)>& callBack) {
    m_configPath = Format(kConfigPathFormat, engine::App::PersistentDataPath());
    const bool ok = LoadConfig();
    // The callback runs before LoadAsync returns, on success and on failure alike.
    if (callBack) callBack(ok);
}

bool AssetBundleManifest::LoadConfig() {
    std::ifstream in(m_configPath, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return Read(bytes);
}

bool AssetBundleManifest::Read(std::string_view bytes) {
    ManifestReader r(bytes);
    std::int32_t n = 0;
    // An asset entry takes at least two length bytes, a bundle entry a length byte and its count.
    if (!r.Int32(n) || !r.Fits(n, 2)) return false;
    std::string path;
    std::string bundle;
    for (std::int32_t i = 0; i < n; ++i) {
        if (!r.String(path) || !r.String(bundle)) return false;
        // Both strings have been consumed by now, so skipping the entry leaves the reader at the
        // start of the next one.
        if (!KeepBundleName(bundle)) continue;
        std::string key = LowerPath(path);
        for (char& c : key) {
            if (c == '\\') c = '/';
        }
        // Two paths that differ only in case or slash direction share a key, and the later one
        // wins. The bundle name is copied because the variable is reused in the next round.
        m_bundles.insert_or_assign(std::move(key), bundle);
    }
    std::int32_t m = 0;
    if (!r.Int32(m) || !r.Fits(m, 5)) return false;
    std::string name;
    std::string dep;
    for (std::int32_t i = 0; i < m; ++i) {
        std::int32_t k = 0;
        if (!r.String(name) || !r.Int32(k) || !r.Fits(k, 1)) return false;
        BundleInfo info;
        for (std::int32_t j = 0; j < k; ++j) {
            if (!r.String(dep)) return false;
            if (KeepBundleName(dep)) info.Dep.push_back(dep);
        }
        // A bundle left without usable dependencies is not stored, so GetDep answers null for it
        // just as for an unknown name. The name is checked last, and a refused one is therefore
        // logged only when it has dependencies to store.
        if (k <= 0 || info.Dep.empty() || !KeepBundleName(name)) continue;
        m_asset2bundleLut.insert_or_assign(name, std::move(info));
    }
    return true;
}

std::optional<std::string> AssetBundleManifest::TryGetBundleName(const std::string& fileName) const {
    // Only the case is folded here; backslashes in the asked path are not turned into slashes.
    auto it = m_bundles.find(LowerPath(fileName));
    if (it == m_bundles.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetBundleManifest::GetBundleName(const std::string& fileName) const {
    auto name = TryGetBundleName(fileName);
    if (!name) LogManifestError("获取BundleName失败! FileName = {0}", fileName);
    return name;
}

const BundleInfo* AssetBundleManifest::GetDep(const std::string& bundleName) const {
    auto it = m_asset2bundleLut.find(bundleName);
    // The pointer leads into the map and stays valid until Uninitialize clears it.
    return it == m_asset2bundleLut.end() ? nullptr : &it->second;
}

void AssetBundleManifest::Uninitialize() {
    m_bundles.clear();
    m_asset2bundleLut.clear();
}
