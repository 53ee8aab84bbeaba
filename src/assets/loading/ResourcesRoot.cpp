/*
 * Brings the asset manager up with the manager root and down at quit, and copies bundles out of
 * the app package into the persistent folder. Init runs at creation and again when a bundle copy
 * reaches its end, so both ways lead to the same state. The copy is a routine that handles one
 * name at a time and gives frames back between names, holding one entry whole in memory before
 * writing it. A refused or unreadable name is logged and passed over, while a failed write ends
 * the routine before Init.
 */
#include "assets/loading/ResourcesRoot.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/hooks/AppHook.h"
#include "app/hooks/UpdaterHooks.h"
#include "assets/loading/AssetManager.h"
#include "assets/loading/BundlePaths.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/AsyncOp.h"
#include "engine/runtime/App.h"
#include "foundation/ZipReader.h"
#include "foundation/kit/LogFile.h"

namespace {

// Does nothing when there is no shared log, so callers need not check for one.
void LogResourcesRootError(const std::string& format, const std::string& arg) {
    if (auto log = Common::ULogFile::sharedInstance()) log->LogError(format, arg);
}

}  // namespace

// Named, not anonymous: the routine's frame holds one.
namespace resourcesroot_detail {

// Reads one entry of the app package, completing on a later frame.
class PackageFileRequest : public engine::AsyncOp {
public:
    std::string bytes;

    // The whole read happens inside the call, so the caller can test Failed and use the bytes as
    // soon as it returns. A standard exception from the zip reader becomes a failed request and
    // does not unwind through the routine.
    void Read(const std::string& packagePath, const std::string& entryName) {
        try {
            ZipReader zip(packagePath);
            for (const ZipReader::Entry& entry : zip.Entries()) {
                if (entry.name != entryName || entry.isFolder) continue;
                if (entry.IsLink()) {
                    Fail("the package entry is a link: " + entryName);
                    return;
                }
                auto stream = zip.Open(entry);
                // An entry of 40000 bytes arrives in at least three reads, and the read that
                // returns 0 ends the loop. Appending by count keeps NUL bytes.
                std::uint8_t buffer[16384];
                while (std::size_t n = stream->Read(buffer)) bytes.append(reinterpret_cast<const char*>(buffer), n);
                SetProgress(1.0f);
                Complete();
                return;
            }
            Fail("no such entry in the package: " + entryName);
        } catch (const std::exception& e) {
            Fail(e.what());
        }
    }
};

}  // namespace resourcesroot_detail

void ResourcesRoot::Init() {
    // The order matters: each test makes the next dereference valid. A manager that already has a
    // loader is kept together with its cached assets.
    if (!AssetManager::HasInstance() || !AssetManager::sharedInstance()->Cache() ||
        !AssetManager::sharedInstance()->Cache()->HasLoader()) {
        AssetManager::Create();
    }
    if (engine::SceneObject::Find(kUpdateRootName) != nullptr) return;
    UpdaterHooks& updater = AppHook<UpdaterHooks>::Current();
    engine::SceneObject* root = updater.LoadTemplateFromResources(kUpdateRootTemplate, kUpdateRootName);
    if (root == nullptr) return;
    root->KeepAcrossLoads();
    updater.AddChild(nullptr, root);
}

void ResourcesRoot::OnFixedStep(float) {
    // The check covers a step that comes after OnAppQuit has destroyed the manager.
    if (AssetManager::HasInstance()) AssetManager::sharedInstance()->Update();
}

void ResourcesRoot::OnAppQuit() { AssetManager::Destroy(); }

engine::Routine ResourcesRoot::TransBundleConfig(std::vector<std::string> names) {
    namespace fs = std::filesystem;
    const std::string package = engine::App::PackagePath();
    const fs::path persistent = engine::App::PersistentDataPath();
    const fs::path targetFolder = persistent / "StreamingAssets" / "AssetBundles";
    std::error_code made;
    fs::create_directories(targetFolder, made);
    for (const std::string& name : names) {
        // The name test comes first, so only a well-formed relative name is joined to a path for
        // the link test.
        if (!bundlepaths::IsSafeBundleName(name) ||
            bundlepaths::PassesThroughLink(persistent, fs::path("StreamingAssets/AssetBundles") / name)) {
            LogResourcesRootError("TransBundleConfig: refused bundle name {0}", name);
            continue;
        }
        const fs::path target = targetFolder / name;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (fs::exists(target, ec)) {
            co_await engine::NextFrame{};
            continue;
        }
        auto request = std::make_shared<resourcesroot_detail::PackageFileRequest>();
        co_await engine::NextFrame{};
        request->Read(package, "assets/AssetBundles/" + name);
        if (request->Failed()) {
            LogResourcesRootError("TransBundleConfig: cannot read bundle {0}", name + " (" + request->ErrorText() + ")");
        } else if (!request->bytes.empty()) {
            // Only a non-empty entry gets here; an empty one leaves neither a file nor a log line.
            const fs::path temporary = target.string() + ".part";
            bool written = false;
            {
                // The inner scope closes the file before the rename, and the flush makes late
                // write errors count in the test of the stream.
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                if (out) {
                    out.write(request->bytes.data(), static_cast<std::streamsize>(request->bytes.size()));
                    out.flush();
                    written = static_cast<bool>(out);
                }
            }
            if (written) fs::rename(temporary, target, ec);
            if (!written || ec) {
                fs::remove(temporary, ec);
                LogResourcesRootError("TransBundleConfig: cannot write bundle {0}", target.string());
                co_return;
            }
        }
        // Frees the bundle's bytes before the wait.
        request.reset();
        co_await engine::NextFrame{};
    }
    Init();
}
