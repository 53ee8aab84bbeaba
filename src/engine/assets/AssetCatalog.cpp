/*
 * Finds assets by logical path and kind: first those registered in code, then a cache, then the
 * files and manifests under one folder. Load and LoadAsync both record the request and lead to
 * Resolve, which calls FromFolder on a miss; FromFolder calls Resolve again for the textures and
 * shaders an asset refers to. Async requests wait in a pending list that Pump drains when their
 * frame has come, and cache sweeps go through the same list. Per-path switches can make a load
 * fail or take longer. The manifests are parsed on first need and dropped when the folder changes.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/SkeletonData.h"
#include "engine/assets/StateMachineAsset.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/App.h"
#include "engine/runtime/PathParts.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateReader.h"

namespace engine {

namespace fs = std::filesystem;

// Parsed contents of the manifest files, keyed by logical path. Textures, sprites, atlases and
// materials are plain data that FromFolder turns into assets; clips and movies are whole assets
// that it copies; shaders are handed out as they are.
struct AssetCatalog::Manifests {
    struct TextureEntry {
        int width = 0;
        int height = 0;
    };
    struct AtlasEntry {
        std::string texture;
        std::map<std::string, Rect> rects;
    };
    struct MaterialEntry {
        std::string shader;
        Json overrides;
        // Not a bare file name but the entry's place in the manifest, such as "materials.json:
        // materials.x", which opens its error messages.
        std::string file;
    };
    std::map<std::string, TextureEntry> textures;
    std::map<std::string, SpriteEntry> sprites;
    std::map<std::string, AtlasEntry> atlases;
    std::map<std::string, SoundClip> clips;
    std::map<std::string, MovieClip> movies;
    std::map<std::string, std::shared_ptr<Shader>> shaders;
    std::map<std::string, MaterialEntry> materials;
};

namespace {

// TextFile tries each of these and accepts at most one match per path.
const char* const kTextExtensions[] = {".bytes", ".txt", ".json", ".xml"};

// Reads one manifest if present. A broken file is logged and gives nothing: the rest still loads.
std::optional<Json> ReadManifest(const fs::path& file, const std::string& format) {
    // With an error_code these calls don't throw, so an absent manifest gives nothing and logs
    // nothing. is_regular_file follows links, hence the separate test that turns down a linked
    // manifest.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::is_symlink(fs::symlink_status(file, ec))) return std::nullopt;
    try {
        Json doc = datafile::ReadFile(file, file.filename().string());
        datafile::RequireFormat(doc, format, 1, file.filename().string());
        return doc;
    } catch (const Error& e) {
        Console::Error(std::string("asset manifest: ") + e.what());
        return std::nullopt;
    }
}

// Calls read(key, value) for every member of doc[section]; a bad entry is logged and skipped.
template <class F>
void EachEntry(const Json& doc, const char* section, const std::string& file, F&& read) {
    auto it = doc.find(section);
    if (it == doc.end()) return;
    if (!it->is_object()) {
        Console::Error("asset manifest: " + file + ": " + section + " is not an object");
        return;
    }
    for (auto& [key, value] : it->items()) {
        std::string where = file + ": " + section + "." + key;
        try {
            if (!value.is_object()) throw DataFormatError(where + ": expected an object");
            // The callbacks in GetManifests store their result as the last step, so an Error
            // thrown while reading leaves no half-filled entry behind.
            read(key, value, where);
        } catch (const Error& e) {
            Console::Error(std::string("asset manifest: ") + e.what());
        }
    }
}

const Json* Member(const Json& v, const char* name) {
    auto it = v.find(name);
    return it == v.end() ? nullptr : &*it;
}

// Serves both a shader's defaults and a material's overrides. An absent section leaves its map
// untouched, and `where` is the prefix for error messages, as in "materials.json:
// shaders.x.floats.y".
void ReadShaderProperties(const Json& v, const std::string& where, Shader& shader) {
    if (auto* f = Member(v, "floats")) {
        for (auto& [k, x] : f->items()) shader.floats[k] = datafile::Number(x, where + ".floats." + k);
    }
    if (auto* c = Member(v, "colors")) {
        for (auto& [k, x] : c->items()) shader.colors[k] = datafile::ReadColor(x, where + ".colors." + k);
    }
    if (auto* c = Member(v, "vectors")) {
        for (auto& [k, x] : c->items()) shader.vectors[k] = datafile::ReadVector4(x, where + ".vectors." + k);
    }
    if (auto* t = Member(v, "textures")) {
        for (auto& [k, x] : t->items()) shader.textures[k] = datafile::String(x, where + ".textures." + k);
    }
}

}  // namespace

AssetCatalog::AssetCatalog() {
    // With no current runtime the folder waits for SetFolder. While it is empty, FolderFile and
    // GetManifests find nothing.
    if (Runtime::Current()) folder_ = App::ResourcesPath();
}

// Defined here because destroying the owned Manifests needs its full type, which the header lacks.
AssetCatalog::~AssetCatalog() = default;

AssetCatalog& AssetCatalog::Current() {
    Runtime& runtime = Runtime::Require("the asset catalogue needs a current runtime");
    if (auto* catalog = runtime.FindExtension<AssetCatalog>()) return *catalog;
    AssetCatalog& catalog = runtime.Extension<AssetCatalog>();
    // Added only by the call that creates the catalogue, since a second hook would pump twice a
    // frame. The hook keeps a reference, so the catalogue must stay at the same address for as
    // long as the runtime runs this stage.
    runtime.AddStageHook(FrameStage::AsyncOperations, [&catalog] { catalog.Pump(); });
    return catalog;
}

void AssetCatalog::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    if (!asset) throw ArgumentNullError("asset");
    // Only an asset without a path takes this one; an asset registered under a second path keeps
    // its first.
    if (asset->Path().empty()) asset->SetPath(path);
    auto& list = registered_[path];
    // One asset per kind and path: a new registration replaces the earlier one.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& a) { return a->Kind() == asset->Kind(); }),
               list.end());
    // Drops the folder's copy that this asset now hides. Whoever already holds that copy keeps it.
    cache_.erase({path, asset->Kind()});
    list.push_back(std::move(asset));
}

void AssetCatalog::Register(std::shared_ptr<Asset> asset) {
    if (!asset) throw ArgumentNullError("asset");
    // Copied before the move: arguments are evaluated in no fixed order, so asset could already be
    // null by the time its path was read in the call itself.
    const std::string path = asset->Path();
    Register(path, std::move(asset));
}

// Removes all kinds registered under the path, and the cached folder copies with them, so the next
// load goes back to the folder.
void AssetCatalog::Unregister(const std::string& path) {
    registered_.erase(path);
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->first.first == path) it = cache_.erase(it);
        else ++it;
    }
}

void AssetCatalog::SetFolder(const std::string& folder) {
    folder_ = folder;
    // Manifests and cached assets belong to the old folder, so both go. Registered assets,
    // switches and pending loads stay; a pending load is resolved against the new folder once it
    // falls due.
    manifests_.reset();
    cache_.clear();
}

void AssetCatalog::SetMissing(const std::string& path, bool missing) { switches_[path].missing = missing; }
void AssetCatalog::SetFailAsync(const std::string& path, bool fail) { switches_[path].failAsync = fail; }
// A latency of zero or less is stored as 1, which places the due frame after the one the load was
// asked for in.
void AssetCatalog::SetLatency(const std::string& path, int frames) { switches_[path].latency = std::max(frames, 1); }
void AssetCatalog::SetDefaultLatency(int frames) { defaultLatency_ = std::max(frames, 1); }

const AssetCatalog::Switches* AssetCatalog::SwitchesOf(const std::string& path) const {
    auto it = switches_.find(path);
    return it == switches_.end() ? nullptr : &it->second;
}

// Called before switches and lookup, so failed requests are recorded too. Exists, UnloadUnused and
// the nested Resolve calls for textures and shaders leave no record.
void AssetCatalog::Record(const std::string& path, AssetKind kind, bool async) {
    requests_.push_back({path, kind, async});
}

// Paths come in request order with repeats kept: a path loaded twice is listed twice. Without a
// kind, requests of all kinds are given.
std::vector<std::string> AssetCatalog::RequestedPaths(std::optional<AssetKind> kind) const {
    std::vector<std::string> out;
    for (const auto& r : requests_) {
        if (!kind || r.kind == *kind) out.push_back(r.path);
    }
    return out;
}

bool AssetCatalog::WasRequested(const std::string& path) const {
    return std::any_of(requests_.begin(), requests_.end(), [&](const auto& r) { return r.path == path; });
}

// Catches whatever is thrown, not just the engine's Error, logs it and gives null. A path that
// simply isn't found also gives null, but there is no exception to log.
std::shared_ptr<Asset> AssetCatalog::Load(const std::string& path, AssetKind kind) {
    try {
        return LoadOrThrow(path, kind);
    } catch (...) {
        Console::Exception(std::current_exception());
        return nullptr;
    }
}

std::shared_ptr<Asset> AssetCatalog::LoadOrThrow(const std::string& path, AssetKind kind) {
    Record(path, kind, false);
    // The switch hides registered and cached assets as well, but only for the path asked for:
    // Resolve doesn't look at switches, so a sprite still gets its texture when the texture's path
    // is switched to missing.
    if (auto* s = SwitchesOf(path); s && s->missing) return nullptr;
    return Resolve(path, kind);
}

std::shared_ptr<AssetLoadOpBase> AssetCatalog::LoadAsync(const std::string& path, AssetKind kind,
                                                         std::shared_ptr<AssetLoadOpBase> op) {
    // A caller may bring its own operation object; the same one is returned and later finished by
    // Pump.
    if (!op) op = std::make_shared<AssetLoadOpBase>();
    Record(path, kind, true);
    const Switches* s = SwitchesOf(path);
    // SetLatency stores 1 or more, so zero or less means that the path has no latency of its own.
    int latency = s && s->latency > 0 ? s->latency : defaultLatency_;
    // Asked for in frame 10 with latency 3, the load falls due in frame 13. The switches are read
    // now, so changing them later doesn't affect this load. op is stored twice because Pump takes
    // an empty second pointer as the mark of a cache sweep.
    pending_.push_back({op, op, path, kind, Time::FrameCount() + latency, s && (s->failAsync || s->missing)});
    return op;
}

std::shared_ptr<AsyncOp> AssetCatalog::UnloadUnused() {
    auto op = std::make_shared<AsyncOp>();
    // The null load marks a cache sweep, for which Pump ignores path and kind. It runs from the
    // next frame on, not during this call.
    pending_.push_back({op, nullptr, "", AssetKind::Template, Time::FrameCount() + 1, false});
    return op;
}

void AssetCatalog::Pump() {
    if (pending_.empty()) return;
    const std::int64_t frame = Time::FrameCount();
    std::vector<Pending> due;
    // Waiting requests gather at the front and due ones at the back. Being stable, the partition
    // keeps request order in both, so loads that fall due together finish in the order they were
    // asked for.
    auto it = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.dueFrame > frame; });
    std::move(it, pending_.end(), std::back_inserter(due));
    pending_.erase(it, pending_.end());
    // Completion handlers may start new requests; those land in pending_ for a later frame.
    for (auto& p : due) {
        if (!p.load) {
            for (auto c = cache_.begin(); c != cache_.end();) {
                // A count of one means that only the cache holds the asset. Dropping a sprite
                // releases its texture too, but a texture the walk has already passed stays cached
                // until the next sweep.
                if (c->second.use_count() == 1) c = cache_.erase(c);
                else ++c;
            }
            p.op->Complete();
            continue;
        }
        // Tested before Resolve, so a load set to fail does so even when its asset is registered
        // or cached.
        if (p.fail) {
            p.load->Finish(nullptr, "loading \"" + p.path + "\" failed");
            continue;
        }
        std::shared_ptr<Asset> asset;
        try {
            asset = Resolve(p.path, p.kind);
        } catch (...) {
            // Logging here leaves asset null and still reaches Finish below, so the operation is
            // ended and one bad file doesn't hold up the rest of the batch.
            Console::Exception(std::current_exception());
        }
        p.load->Finish(asset, std::string(ToString(p.kind)) + " \"" + p.path + "\" not found");
    }
}

// Accepts relative paths with forward slashes: "UI/icon" passes, "/UI" and "C:/UI" don't.
// Backslash and colon are barred because Windows reads them as a separator and a drive mark, and
// NUL because it ends a C string early. Empty, "." and ".." parts are refused, as ".." would climb
// out of the folder.
bool AssetCatalog::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos || path.find(':') != std::string::npos) {
        return false;
    }
    return ForEachPathPart(path, [](std::string_view part) { return !part.empty() && part != "." && part != ".."; });
}

std::optional<fs::path> AssetCatalog::FolderFile(const std::string& path, const std::string& suffix) const {
    if (folder_.empty() || !IsSafePath(path)) return std::nullopt;
    fs::path root(folder_);
    fs::path file = root / fs::path(path + suffix);
    std::error_code ec;
    // Follows links, so a linked file gets past this test and is caught by the walk below. An
    // absent file gives nothing, without a warning.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    // No step below the root may be a link: a link could lead out of the folder.
    fs::path walk = root;
    // Tests each prefix in turn: for "UI/a.txt" first root/UI, then root/UI/a.txt. The root itself
    // isn't tested and may be a link.
    for (const auto& part : fs::path(path + suffix)) {
        walk /= part;
        if (fs::is_symlink(fs::symlink_status(walk, ec))) {
            Console::Warning("asset path \"" + path + "\" passes through a link and is refused");
            return std::nullopt;
        }
    }
    return file;
}

std::optional<fs::path> AssetCatalog::TextFile(const std::string& path) const {
    std::optional<fs::path> found;
    for (const char* ext : kTextExtensions) {
        if (auto f = FolderFile(path, ext)) {
            // The loop goes on after a hit so that a.txt beside a.json raises an error instead of
            // the order of the extensions quietly choosing one.
            if (found) {
                throw DataFormatError("text asset \"" + path + "\" matches both " + found->filename().string() +
                                      " and " + f->filename().string());
            }
            found = f;
        }
    }
    return found;
}

AssetCatalog::Manifests& AssetCatalog::GetManifests() {
    if (manifests_) return *manifests_;
    // Set before parsing, so each manifest is read at most once per folder, even when it is absent
    // or broken. SetFolder destroys this object, so the returned reference must not be kept across
    // it.
    manifests_ = std::make_unique<Manifests>();
    Manifests& m = *manifests_;
    if (folder_.empty()) return m;
    fs::path root(folder_);
    if (auto doc = ReadManifest(root / "sprites.json", "engine-sprites")) {
        // Textures come first because sprites and atlases are checked against them: an entry
        // naming a texture that was rejected here is rejected as well.
        EachEntry(*doc, "textures", "sprites.json", [&](const std::string& key, const Json& v, const std::string& w) {
            m.textures[key] = {datafile::Integer(v.at("width"), w + ".width"),
                               datafile::Integer(v.at("height"), w + ".height")};
        });
        EachEntry(*doc, "sprites", "sprites.json", [&](const std::string& key, const Json& v, const std::string& w) {
            SpriteEntry e;
            auto* tex = Member(v, "texture");
            auto* rect = Member(v, "rect");
            if (!tex || !rect) throw DataFormatError(w + ": needs texture and rect");
            e.texture = datafile::String(*tex, w + ".texture");
            e.rect = datafile::ReadRect(*rect, w + ".rect");
            // Pivot, border and ppu are optional; when absent, the defaults of SpriteEntry stand.
            if (auto* p = Member(v, "pivot")) e.pivot = datafile::ReadVector2(*p, w + ".pivot");
            if (auto* b = Member(v, "border")) e.border = datafile::ReadVector4(*b, w + ".border");
            if (auto* p = Member(v, "ppu")) e.ppu = datafile::Number(*p, w + ".ppu");
            if (!m.textures.count(e.texture)) throw DataFormatError(w + ": unknown texture \"" + e.texture + "\"");
            m.sprites[key] = e;
        });
        EachEntry(*doc, "atlases", "sprites.json", [&](const std::string& key, const Json& v, const std::string& w) {
            Manifests::AtlasEntry e;
            auto* tex = Member(v, "texture");
            if (!tex) throw DataFormatError(w + ": needs a texture");
            e.texture = datafile::String(*tex, w + ".texture");
            if (!m.textures.count(e.texture)) throw DataFormatError(w + ": unknown texture \"" + e.texture + "\"");
            if (auto* rects = Member(v, "rects")) {
                for (auto& [name, r] : rects->items()) e.rects[name] = datafile::ReadRect(r, w + ".rects." + name);
            }
            m.atlases[key] = e;
        });
    }
    if (auto doc = ReadManifest(root / "clips.json", "engine-clips")) {
        EachEntry(*doc, "clips", "clips.json", [&](const std::string& key, const Json& v, const std::string& w) {
            SoundClip c(key);
            if (auto* x = Member(v, "length")) c.length = datafile::Number(*x, w + ".length");
            if (auto* x = Member(v, "channels")) c.channels = datafile::Integer(*x, w + ".channels");
            if (auto* x = Member(v, "frequency")) c.frequency = datafile::Integer(*x, w + ".frequency");
            m.clips.emplace(key, c);
        });
    }
    if (auto doc = ReadManifest(root / "movies.json", "engine-movies")) {
        EachEntry(*doc, "movies", "movies.json", [&](const std::string& key, const Json& v, const std::string& w) {
            MovieClip c(key);
            if (auto* x = Member(v, "length")) c.length = datafile::Number(*x, w + ".length");
            if (auto* x = Member(v, "width")) c.width = datafile::Integer(*x, w + ".width");
            if (auto* x = Member(v, "height")) c.height = datafile::Integer(*x, w + ".height");
            m.movies.emplace(key, c);
        });
    }
    if (auto doc = ReadManifest(root / "materials.json", "engine-materials")) {
        EachEntry(*doc, "shaders", "materials.json", [&](const std::string& key, const Json& v, const std::string& w) {
            auto shader = std::make_shared<Shader>(key);
            ReadShaderProperties(v, w, *shader);
            m.shaders[key] = shader;
        });
        EachEntry(*doc, "materials", "materials.json",
                  [&](const std::string& key, const Json& v, const std::string& w) {
                      auto* shader = Member(v, "shader");
                      if (!shader) throw DataFormatError(w + ": needs a shader");
                      // Keeps the shader by name and the whole entry as raw data. Whether the
                      // shader exists and the property values are valid comes out only when
                      // FromFolder builds the material.
                      m.materials[key] = {datafile::String(*shader, w + ".shader"), v, w};
                  });
    }
    return m;
}

// Gives null when nothing is found and lets errors from reading through to the caller; Load and
// Pump catch and log them.
std::shared_ptr<Asset> AssetCatalog::Resolve(const std::string& path, AssetKind kind) {
    if (auto it = registered_.find(path); it != registered_.end()) {
        // A registration of another kind doesn't block the search: a path registered as a Texture
        // can still give a Sprite from the cache or folder.
        for (const auto& a : it->second) {
            if (a->Kind() == kind) return a;
        }
    }
    auto key = std::make_pair(path, kind);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // loading_ holds the path and kind pairs being built further up the call stack. Meeting one
    // again means a cycle of references, which would otherwise recurse without end.
    if (loading_.count(key)) throw DataFormatError(std::string(ToString(kind)) + " \"" + path + "\" refers to itself");
    loading_.insert(key);
    std::shared_ptr<Asset> asset;
    try {
        asset = FromFolder(path, kind);
    } catch (...) {
        // Without this, a failed load would leave its key behind and the next attempt would be
        // reported as referring to itself.
        loading_.erase(key);
        throw;
    }
    loading_.erase(key);
    // With anySprite_ on, a sprite that isn't found becomes a blank 100 by 100 one, cached under
    // its path like any other. An exception from FromFolder skips this step.
    if (!asset && kind == AssetKind::Sprite && anySprite_) {
        auto texture = std::make_shared<Texture>("placeholder");
        texture->width = texture->height = 100;
        auto sprite = std::make_shared<Sprite>(path);
        sprite->texture = texture;
        sprite->rect = {0, 0, 100, 100};
        asset = sprite;
    }
    // Misses aren't cached, so an asset file added later is found by the next load. A manifest
    // entry added later is not, as the manifests are read once per folder.
    if (asset) cache_[key] = asset;
    return asset;
}

// Follows the order of Resolve without building anything, so true doesn't promise that a load
// succeeds: the file may be malformed, and the switches aren't looked at.
bool AssetCatalog::Exists(const std::string& path, AssetKind kind) {
    if (auto it = registered_.find(path); it != registered_.end()) {
        for (const auto& a : it->second) {
            if (a->Kind() == kind) return true;
        }
    }
    if (cache_.count({path, kind})) return true;
    if (kind == AssetKind::Sprite && anySprite_) return true;
    if (kind == AssetKind::Font) return true;
    Manifests& m = GetManifests();
    switch (kind) {
        case AssetKind::Template: return FolderFile(path, ".template.json").has_value();
        case AssetKind::StateMachineAsset: return FolderFile(path, ".states.json").has_value();
        case AssetKind::SkeletonData: return FolderFile(path, ".skeleton.json").has_value();
        case AssetKind::TextBlob:
            try {
                return TextFile(path).has_value();
            } catch (const Error&) {
                // Two files match the path, which would make a load throw as well, so the answer
                // is no.
                return false;
            }
        case AssetKind::Sprite: return m.sprites.count(path) != 0;
        case AssetKind::Texture: return m.textures.count(path) != 0;
        case AssetKind::SpriteAtlasData: return m.atlases.count(path) != 0;
        case AssetKind::SoundClip: return m.clips.count(path) != 0;
        case AssetKind::MovieClip: return m.movies.count(path) != 0;
        case AssetKind::Shader: return m.shaders.count(path) != 0;
        case AssetKind::Material: return m.materials.count(path) != 0;
        case AssetKind::Font: return true;
    }
    return false;
}

std::shared_ptr<Asset> AssetCatalog::FromFolder(const std::string& path, AssetKind kind) {
    // Comes before the path check and looks for nothing on disk: whatever the path, a Font is
    // made.
    if (kind == AssetKind::Font) return std::make_shared<Font>(path);
    // Holds for the manifest kinds too, though they only look the path up in a map.
    if (!IsSafePath(path)) {
        Console::Warning("asset path \"" + path + "\" is refused");
        return nullptr;
    }
    switch (kind) {
        case AssetKind::Template: {
            auto file = FolderFile(path, ".template.json");
            return file ? TemplateReader::ReadFile(*file, path) : nullptr;
        }
        case AssetKind::StateMachineAsset: {
            auto file = FolderFile(path, ".states.json");
            if (!file) return nullptr;
            return StateMachineAsset::FromJson(datafile::ReadFile(*file, path + ".states.json"), path);
        }
        case AssetKind::SkeletonData: {
            auto file = FolderFile(path, ".skeleton.json");
            if (!file) return nullptr;
            return SkeletonData::FromJson(datafile::ReadFile(*file, path + ".skeleton.json"), path);
        }
        case AssetKind::TextBlob: {
            auto file = TextFile(path);
            if (!file) return nullptr;
            auto blob = std::make_shared<TextBlob>(path);
            blob->bytes = datafile::ReadBytes(*file);
            return blob;
        }
        default: break;
    }
    // Kinds with a file of their own have returned by now; the rest are described in the
    // manifests, which are parsed here on first use.
    Manifests& m = GetManifests();
    switch (kind) {
        case AssetKind::Texture: {
            auto it = m.textures.find(path);
            if (it == m.textures.end()) return nullptr;
            auto t = std::make_shared<Texture>(path);
            t->width = it->second.width;
            t->height = it->second.height;
            return t;
        }
        case AssetKind::Sprite: {
            auto it = m.sprites.find(path);
            if (it == m.sprites.end()) return nullptr;
            auto s = std::make_shared<Sprite>(path);
            // Going through Resolve lets sprites that name the same texture share the cached one,
            // and lets a registered texture stand in for the folder's. The static cast relies on
            // Resolve giving only assets of the kind asked for.
            s->texture = std::static_pointer_cast<Texture>(Resolve(it->second.texture, AssetKind::Texture));
            s->rect = it->second.rect;
            s->pivot = it->second.pivot;
            s->border = it->second.border;
            s->pixelsPerUnit = it->second.ppu;
            return s;
        }
        case AssetKind::SpriteAtlasData: {
            auto it = m.atlases.find(path);
            if (it == m.atlases.end()) return nullptr;
            auto a = std::make_shared<SpriteAtlasData>(path);
            a->texture = std::static_pointer_cast<Texture>(Resolve(it->second.texture, AssetKind::Texture));
            a->rects = it->second.rects;
            return a;
        }
        case AssetKind::SoundClip: {
            auto it = m.clips.find(path);
            // A copy, so that changes made by its holders don't reach the manifest's own clip,
            // from which a later load may be made.
            return it == m.clips.end() ? nullptr : std::make_shared<SoundClip>(it->second);
        }
        case AssetKind::MovieClip: {
            auto it = m.movies.find(path);
            return it == m.movies.end() ? nullptr : std::make_shared<MovieClip>(it->second);
        }
        case AssetKind::Shader: {
            auto it = m.shaders.find(path);
            // The manifest map holds this object too, so its use count stays above one and a cache
            // sweep leaves it in place until the folder changes.
            return it == m.shaders.end() ? nullptr : it->second;
        }
        case AssetKind::Material: {
            auto it = m.materials.find(path);
            if (it == m.materials.end()) return nullptr;
            const auto& e = it->second;
            auto shader = std::static_pointer_cast<Shader>(Resolve(e.shader, AssetKind::Shader));
            // A material is not built without its shader, so this is an error, whereas a texture
            // that isn't found below is passed on as null.
            if (!shader) throw DataFormatError(e.file + ": unknown shader \"" + e.shader + "\"");
            auto mat = std::make_shared<Material>(shader);
            mat->SetPath(path);
            // Only a container, so that overrides are read by the same code as shader defaults;
            // each value is then set on the material, leaving the shared shader unchanged.
            Shader overrides;
            ReadShaderProperties(e.overrides, e.file, overrides);
            for (auto& [k, v] : overrides.floats) mat->SetFloat(k, v);
            for (auto& [k, v] : overrides.colors) mat->SetColor(k, v);
            for (auto& [k, v] : overrides.vectors) mat->SetVector(k, v);
            for (auto& [k, v] : overrides.textures) {
                mat->SetTexture(k, std::static_pointer_cast<Texture>(Resolve(v, AssetKind::Texture)));
            }
            // ReadShaderProperties doesn't cover keywords, so they are taken from the raw entry.
            if (auto* kw = Member(e.overrides, "keywords")) {
                for (const auto& k : *kw) mat->EnableKeyword(datafile::String(k, e.file + ".keywords"));
            }
            return mat;
        }
        default: return nullptr;
    }
}

}  // namespace engine
