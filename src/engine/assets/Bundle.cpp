/*
 * Opens a zip archive as a bundle of named assets and builds those assets on demand. Opening reads
 * bundle.json into a table of entries; a later load finds its entry there, reads the file from the
 * archive, builds the asset for the requested kind and caches it. Asynchronous opens and loads run
 * the same synchronous code, queued per runtime and run by Pump in a later frame. Loading needs
 * the archive to stay open, so after Unload the entries can still be listed but no longer loaded.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/SkeletonData.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/console/Console.h"
#include "engine/runtime/PathParts.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/templates/TemplateReader.h"

namespace engine {

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters pass
// through untouched. Entry keys and lookups both go through it, which makes asset names match
// regardless of case.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// The size test must come first: for a shorter s the unsigned subtraction would wrap around.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Work that finishes in a later frame, per runtime.
struct BundlePending {
    struct Item {
        std::int64_t dueFrame;
        std::function<void()> finish;
    };
    std::vector<Item> items;
    // Set with the first queued item, so a runtime gets one stage hook however much work follows.
    // A second hook would only repeat the pump in the same frame.
    bool hooked = false;
};

// Queues finish for the next frame at the earliest: work queued in frame 7 is due in frame 8. This
// keeps an operation from completing inside the call that created it.
void Later(std::function<void()> finish, void (*pump)()) {
    Runtime& runtime = Runtime::Require("bundles need a current runtime");
    auto& pending = runtime.Extension<BundlePending>();
    if (!pending.hooked) {
        pending.hooked = true;
        runtime.AddStageHook(FrameStage::AsyncOperations, pump);
    }
    pending.items.push_back({Time::FrameCount() + 1, std::move(finish)});
}

// The order of the tests matters. "Hero.template.json" also ends in ".json", so the compound
// suffixes must be tried before the general text ones. When nothing matches, known is false and
// the returned kind means nothing.
AssetKind KindFromSuffix(const std::string& file, bool& known) {
    known = true;
    const std::string f = Lower(file);
    if (EndsWith(f, ".template.json")) return AssetKind::Template;
    if (EndsWith(f, ".states.json")) return AssetKind::StateMachineAsset;
    if (EndsWith(f, ".skeleton.json")) return AssetKind::SkeletonData;
    if (EndsWith(f, ".png") || EndsWith(f, ".jpg") || EndsWith(f, ".jpeg")) return AssetKind::Texture;
    for (const char* ext : {".bytes", ".txt", ".json", ".xml"}) {
        if (EndsWith(f, ext)) return AssetKind::TextBlob;
    }
    known = false;
    return AssetKind::TextBlob;
}

// Compares with ToString exactly, including case, and leaves kind untouched when nothing matches.
// A new kind must be added to this list before a manifest can name it.
bool KindFromName(const std::string& name, AssetKind& kind) {
    for (AssetKind k : {AssetKind::Template, AssetKind::Sprite, AssetKind::Texture, AssetKind::Material,
                        AssetKind::Shader, AssetKind::SoundClip, AssetKind::TextBlob, AssetKind::SpriteAtlasData,
                        AssetKind::StateMachineAsset, AssetKind::SkeletonData, AssetKind::MovieClip,
                        AssetKind::Font}) {
        if (name == ToString(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

}  // namespace

Bundle::~Bundle() {
    // Null after a failed zip_open or after Unload. zip_discard closes the archive without writing
    // anything back.
    if (archive_) zip_discard(archive_);
}

// Accepts relative, slash-separated names that end below the root. "a/../b" takes depth through 1,
// 0, 1 and passes; "a/../../b" reaches -1 and fails; "a/.." ends at 0, names no file and fails
// too.
bool Bundle::IsSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || name.find(':') != std::string::npos) {
        return false;
    }
    // Walk the steps against a virtual root: ".." may never climb above it.
    int depth = 0;
    const bool stays = ForEachPathPart(name, [&depth](std::string_view part) {
        if (part == "..") return --depth >= 0;
        if (!part.empty() && part != ".") ++depth;
        return true;
    });
    return stays && depth > 0;
}

// Returns null, with the reason logged, when the archive cannot be opened or its manifest is
// unusable as a whole. In the second case the local pointer was the only owner, so returning
// destroys the bundle and its destructor closes the archive.
std::shared_ptr<Bundle> Bundle::Open(const std::string& file) {
    std::shared_ptr<Bundle> bundle(new Bundle());
    bundle->file_ = file;
    int error = 0;
    bundle->archive_ = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!bundle->archive_) {
        zip_error_t z;
        zip_error_init_with_code(&z, error);
        Console::Error("bundle \"" + file + "\" cannot be opened: " + zip_error_strerror(&z));
        zip_error_fini(&z);
        return nullptr;
    }
    try {
        bundle->Read();
    } catch (const Error& e) {
        Console::Error(std::string("bundle: ") + e.what());
        return nullptr;
    }
    return bundle;
}

// The archive is not touched until the queued call runs, so a missing file shows up as a failed
// operation in a later frame, not here.
std::shared_ptr<BundleOpenOp> Bundle::OpenAsync(const std::string& file) {
    auto op = std::make_shared<BundleOpenOp>();
    Later([op, file] { op->Finish(Open(file), "bundle \"" + file + "\" cannot be opened"); }, &Bundle::Pump);
    return op;
}

void Bundle::Pump() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    auto& pending = runtime->Extension<BundlePending>();
    if (pending.items.empty()) return;
    const std::int64_t frame = Time::FrameCount();
    std::vector<BundlePending::Item> due;
    // Waiting items move to the front and due ones to the back, both in queue order. In frame 10,
    // due frames 10, 11, 10 become 11 | 10, 10, and the tail is taken out. It has to leave the
    // queue before anything runs, because a finish may append to the queue and invalidate
    // iterators into it.
    auto it = std::stable_partition(pending.items.begin(), pending.items.end(),
                                    [&](const auto& item) { return item.dueFrame > frame; });
    std::move(it, pending.items.end(), std::back_inserter(due));
    pending.items.erase(it, pending.items.end());
    // A finish may start new work; it lands in a later frame.
    for (auto& item : due) {
        // Caught per item, so one failing finish does not keep the rest of the frame's work from
        // running.
        try {
            item.finish();
        } catch (...) {
            Console::Exception(std::current_exception());
        }
    }
}

// Returns the entry's whole content or throws; a partial result is never handed out. Unlike asset
// names, file names inside the archive are matched with their case.
std::string Bundle::ReadFile(const std::string& name) const {
    if (!archive_) throw InvalidOperationError("bundle \"" + file_ + "\" is unloaded");
    const std::string where = file_ + ": " + name;
    if (!IsSafeEntryName(name)) throw DataFormatError(where + ": the path leaves the archive");
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, name.c_str(), 0, &st) != 0) throw DataFormatError(where + ": no such file");
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix, the upper 16 bits of the attributes hold the file mode. For
    // example, 0xA1FF0000 >> 16 is 0xA1FF, or octal 120777, which is a symbolic link; its data
    // would be the target path, not the file's content.
    if (zip_file_get_external_attributes(archive_, st.index, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)) {
        throw DataFormatError(where + ": is a link");
    }
    // Tested before the buffer is allocated, because the size comes from the archive and decides
    // how much memory is reserved.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxFileSize) throw DataFormatError(where + ": too large");
    zip_file_t* f = zip_fopen_index(archive_, st.index, 0);
    if (!f) throw DataFormatError(where + ": cannot be read");
    std::string out(static_cast<std::size_t>(st.size), '\0');
    zip_int64_t total = 0;
    // zip_fread may deliver less than asked, so reading goes on until the buffer is full. An early
    // end or an error leaves total short, which is reported after the handle is closed.
    while (total < static_cast<zip_int64_t>(out.size())) {
        const zip_int64_t n = zip_fread(f, out.data() + total, out.size() - static_cast<std::size_t>(total));
        if (n <= 0) break;
        total += n;
    }
    // The archive checks an entry's CRC only once its data is read to the end, and the recorded size may
    // lie: one read past it must meet the end, or the entry is damaged or longer than it says.
    char past = 0;
    // Skipped when the data already came up short, so that case is reported as cut short and not
    // as something else.
    const zip_int64_t more = total == static_cast<zip_int64_t>(out.size()) ? zip_fread(f, &past, 1) : 0;
    // Copied before zip_fclose, because the message belongs to the file handle.
    const std::string readFailure = more < 0 ? zip_file_strerror(f) : "";
    zip_fclose(f);
    if (total != static_cast<zip_int64_t>(out.size())) throw DataFormatError(where + ": is cut short");
    if (more < 0) throw DataFormatError(where + ": cannot be read (" + readFailure + ")");
    if (more > 0) throw DataFormatError(where + ": is longer than its recorded size");
    return out;
}

// Fills entries_ from the manifest. An unreadable manifest, a wrong format or a missing "assets"
// object throws and makes Open fail, while problems inside one entry cost only that entry.
void Bundle::Read() {
    const Json doc = datafile::Parse(ReadFile("bundle.json"), file_ + ": bundle.json");
    datafile::RequireFormat(doc, "engine-bundle", 1, file_ + ": bundle.json");
    auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_object()) {
        throw DataFormatError(file_ + ": bundle.json: assets: expected an object");
    }
    for (const auto& [name, v] : assets->items()) {
        const std::string where = file_ + ": bundle.json: assets." + name;
        // A bad entry is logged and left out; the rest of the bundle stays usable.
        try {
            if (!v.is_object()) throw DataFormatError(where + ": expected an object");
            Entry e;
            e.name = name;
            if (auto k = v.find("kind"); k != v.end()) {
                if (!KindFromName(datafile::String(*k, where + ".kind"), e.kind)) {
                    throw DataFormatError(where + ".kind: unknown kind \"" + k->get<std::string>() + "\"");
                }
                e.kindGiven = true;
            }
            if (auto f = v.find("file"); f != v.end()) {
                e.file = datafile::String(*f, where + ".file");
                if (!IsSafeEntryName(e.file)) throw DataFormatError(where + ".file: the path leaves the archive");
                // An explicit kind takes precedence, so a ".json" file can be declared as
                // something other than text. The suffix decides only when no kind is given, and
                // kindGiven stays false to record that for Make.
                if (!e.kindGiven) {
                    bool known = false;
                    e.kind = KindFromSuffix(e.file, known);
                    if (!known) throw DataFormatError(where + ".file: the kind cannot be told from \"" + e.file + "\"");
                }
            } else if (e.kind != AssetKind::SoundClip && e.kind != AssetKind::MovieClip && e.kind != AssetKind::Font) {
                // Sounds, movies and fonts get by without a file because they are built from the
                // manifest fields or the name alone.
                throw DataFormatError(where + ": needs a file");
            }
            if (auto x = v.find("length"); x != v.end()) e.length = datafile::Number(*x, where + ".length");
            if (auto x = v.find("channels"); x != v.end()) e.channels = datafile::Integer(*x, where + ".channels");
            if (auto x = v.find("frequency"); x != v.end()) e.frequency = datafile::Integer(*x, where + ".frequency");
            if (auto x = v.find("width"); x != v.end()) e.width = datafile::Integer(*x, where + ".width");
            if (auto x = v.find("height"); x != v.end()) e.height = datafile::Integer(*x, where + ".height");
            // Stored last, so an entry that threw above never appears half filled. Names that
            // differ only in case share a key, and the one read later replaces the earlier.
            entries_[Lower(name)] = std::move(e);
        } catch (const Error& err) {
            Console::Error(std::string("bundle: ") + err.what());
        }
    }
}

// Returns null when the entry is not of the requested kind, and throws when its file is missing or
// malformed. LoadAsset logs the two cases differently.
std::shared_ptr<Asset> Bundle::Make(const Entry& e, AssetKind kind) const {
    // A picture recognised by its suffix serves as a texture or as a sprite. One declared
    // explicitly in the manifest answers only to its declared kind.
    const bool picture = e.kind == AssetKind::Texture && !e.kindGiven;
    if (kind != e.kind && !(picture && kind == AssetKind::Sprite)) return nullptr;
    switch (kind) {
        case AssetKind::Template:
            return TemplateReader::Parse(ReadFile(e.file), e.name);
        case AssetKind::StateMachineAsset:
            return StateMachineAsset::FromJson(datafile::Parse(ReadFile(e.file), file_ + ": " + e.file), e.name);
        case AssetKind::SkeletonData:
            return SkeletonData::FromJson(datafile::Parse(ReadFile(e.file), file_ + ": " + e.file), e.name);
        case AssetKind::TextBlob: {
            auto blob = std::make_shared<TextBlob>(e.name);
            blob->bytes = ReadFile(e.file);
            return blob;
        }
        case AssetKind::Texture:
        case AssetKind::Sprite: {
            const std::string bytes = ReadFile(e.file);
            auto texture = Texture::Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            if (!texture) throw DataFormatError(file_ + ": " + e.file + ": not a picture");
            texture->SetPath(e.name);
            if (kind == AssetKind::Texture) return texture;
            auto sprite = std::make_shared<Sprite>(e.name);
            sprite->texture = texture;
            // With no rect in the manifest, the sprite covers the whole picture: a 64 x 32 image
            // gives the rect 0, 0, 64, 32.
            sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
            return sprite;
        }
        case AssetKind::SoundClip: {
            auto clip = std::make_shared<SoundClip>(e.name);
            clip->length = e.length;
            clip->channels = e.channels;
            clip->frequency = e.frequency;
            return clip;
        }
        case AssetKind::MovieClip: {
            auto movie = std::make_shared<MovieClip>(e.name);
            movie->length = e.length;
            movie->width = e.width;
            movie->height = e.height;
            return movie;
        }
        case AssetKind::Font:
            return std::make_shared<Font>(e.name);
        default:
            return nullptr;
    }
}

// Turns every failure into a logged message and null, so callers need not catch. Repeated loads of
// the same name and kind return the same object until Unload.
std::shared_ptr<Asset> Bundle::LoadAsset(const std::string& name, AssetKind kind) {
    if (!archive_) {
        Console::Warning("bundle \"" + file_ + "\" is unloaded; \"" + name + "\" is not loaded");
        return nullptr;
    }
    auto it = entries_.find(Lower(name));
    if (it == entries_.end()) {
        Console::Warning("bundle \"" + file_ + "\" has no asset \"" + name + "\"");
        return nullptr;
    }
    // The kind is part of the key because one picture can be loaded both as a texture and as a
    // sprite, which are separate objects.
    auto key = std::make_pair(it->first, kind);
    if (auto c = loaded_.find(key); c != loaded_.end()) return c->second;
    std::shared_ptr<Asset> asset;
    try {
        asset = Make(it->second, kind);
    } catch (...) {
        Console::Exception(std::current_exception());
        return nullptr;
    }
    if (!asset) {
        Console::Warning("bundle \"" + file_ + "\": \"" + name + "\" is not a " + ToString(kind));
        return nullptr;
    }
    // Reached only on success, so a failed load is not remembered and the next call tries again.
    loaded_[key] = asset;
    return asset;
}

// A caller may pass its own operation, such as a typed one, to be finished; otherwise a plain one
// is made.
std::shared_ptr<AssetLoadOpBase> Bundle::LoadAssetAsync(const std::string& name, AssetKind kind,
                                                        std::shared_ptr<AssetLoadOpBase> op) {
    if (!op) op = std::make_shared<AssetLoadOpBase>();
    // Held weakly, so a queued load does not keep the bundle alive. If the last owner lets go
    // before the load runs, lock() gives null and the operation fails.
    std::weak_ptr<Bundle> self = weak_from_this();
    Later(
        [op, self, name, kind] {
            auto bundle = self.lock();
            op->Finish(bundle ? bundle->LoadAsset(name, kind) : nullptr,
                       std::string(ToString(kind)) + " \"" + name + "\" not in the bundle");
        },
        &Bundle::Pump);
    return op;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> out;
    // Lists the names as the manifest spells them, not the lower-case keys, and therefore sorts
    // them again.
    for (const auto& [key, e] : entries_) out.push_back(e.name);
    std::sort(out.begin(), out.end());
    return out;
}

bool Bundle::Contains(const std::string& name) const { return entries_.count(Lower(name)) != 0; }

// Can be called repeatedly: the null archive_ makes later calls and the destructor skip the
// discard, and makes loads fail with a message. With unloadObjects false, assets held elsewhere
// stay usable and only the bundle's own references go.
void Bundle::Unload(bool unloadObjects) {
    if (archive_) {
        zip_discard(archive_);
        archive_ = nullptr;
    }
    if (unloadObjects) {
        // Must run before loaded_ is cleared, since that map is how the bundle reaches the assets
        // it handed out.
        for (auto& [key, asset] : loaded_) asset->MarkUnloaded();
    }
    loaded_.clear();
}

}  // namespace engine
