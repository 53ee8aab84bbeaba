#include "foundation/PathUtils.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/App.h"

namespace {

using engine::RuntimePlatform;

struct Roots {
    bool initialized = false;
    bool _isStreaming = false;
    RuntimePlatform _isBuildType = RuntimePlatform::Android;
    std::string _resourceRootFilePath;
    std::string _configRootFilePath;
    std::string _writeRootFilePath;
    std::string _streamingRootPath;
    std::string _releaseResRootPath;
    std::string _packageRootPath;
    bool _forceTrans = false;
    bool _enableUpdateBaseRes = false;
    bool _canUpdateToNextBaseRes = false;
};

Roots& State() {
    static Roots roots;
    return roots;
}

Roots& Ready() {
    Roots& r = State();
    if (!r.initialized) PathUtils::Initialize(false);
    return r;
}

std::string Join(const std::string& root, std::string_view relativePath) {
    std::string out = root;
    if (!relativePath.empty() && relativePath.front() != '/') out += '/';
    out += relativePath;
    return out;
}

std::string AndroidPackageRoot(const std::string& persistent) {
    const std::size_t at = persistent.find("Android");
    if (at == std::string::npos) return persistent + "/../";
    return persistent.substr(0, at);
}

}  // namespace

void PathUtils::Initialize(bool isStream) {
    Roots& r = State();
    r.initialized = true;
    r._isStreaming = isStream;
    r._isBuildType = engine::App::Platform();
    const std::string data = engine::App::DataPath();
    const std::string streaming = engine::App::StreamingAssetsPath();
    const std::string persistent = engine::App::PersistentDataPath();
    const bool copied = engine::Prefs::GetInt(AssetsTransed_TAG, 0) != 0 || r._forceTrans;
    switch (r._isBuildType) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor:
            r._resourceRootFilePath = isStream ? data + "/StreamingAssets/Resources" : data + "/Resources";
            r._configRootFilePath = "Assets/Resources/Config";
            r._writeRootFilePath = persistent;
            r._streamingRootPath = streaming;
            r._releaseResRootPath = data + "/StreamingAssets/Resources";
            r._packageRootPath = "../..";
            break;
        case RuntimePlatform::WindowsPlayer:
            r._resourceRootFilePath = streaming + "/Resources/Config/";
            r._configRootFilePath = r._resourceRootFilePath;
            r._writeRootFilePath = persistent;
            r._streamingRootPath = streaming;
            r._releaseResRootPath = data + "/StreamingAssets/Resources";
            r._packageRootPath = "../..";
            break;
        case RuntimePlatform::IPhonePlayer:
            r._resourceRootFilePath = copied ? persistent + "/StreamingAssets/Resources" : streaming + "/Resources";
            r._configRootFilePath = r._resourceRootFilePath;
            r._writeRootFilePath = persistent;
            r._streamingRootPath = copied ? persistent + "/StreamingAssets" : streaming;
            r._releaseResRootPath = persistent + "/StreamingAssets";
            r._packageRootPath = persistent + "/";
            break;
        case RuntimePlatform::Android:
            r._resourceRootFilePath = persistent + "/StreamingAssets/Resources";
            r._configRootFilePath = r._resourceRootFilePath;
            r._writeRootFilePath = persistent;
            r._streamingRootPath = persistent + "/StreamingAssets";
            r._releaseResRootPath = persistent + "/StreamingAssets";
            r._packageRootPath = AndroidPackageRoot(persistent);
            break;
        default:
            break;
    }
}

bool PathUtils::IsStreaming() { return Ready()._isStreaming; }

engine::RuntimePlatform PathUtils::GetBuildType() { return Ready()._isBuildType; }

std::string PathUtils::GetStreamingRootPath(std::string_view relativePath) {
    return Join(Ready()._streamingRootPath, relativePath);
}

std::string PathUtils::GetResourcePath(std::string_view relativePath) {
    return Join(Ready()._resourceRootFilePath, relativePath);
}

std::string PathUtils::GetConfigFilePath(std::string_view relativePath) {
    const Roots& r = Ready();
    switch (engine::App::Platform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::Android:
            return Join(r._configRootFilePath, relativePath);
        default:
            return {};
    }
}

std::string PathUtils::GetConfigResouceFilePath(std::string_view fullPath) {
    const std::string needle = Ready()._configRootFilePath + "/";
    std::string out(fullPath);
    std::size_t at = 0;
    while ((at = out.find(needle, at)) != std::string::npos) out.erase(at, needle.size());
    return out;
}

std::string PathUtils::GetWritePath(std::string_view relativePath) { return Join(Ready()._writeRootFilePath, relativePath); }

std::string PathUtils::GetPackageRootPath(std::string_view relativePath) {
    return Join(Ready()._packageRootPath, relativePath);
}

std::string PathUtils::GetReleaseResRootPath() { return Ready()._releaseResRootPath; }

bool PathUtils::IsTransedResource() { return engine::Prefs::GetInt(AssetsTransed_TAG, 0) == 1; }

void PathUtils::SetTransedResource() { engine::Prefs::SetInt(AssetsTransed_TAG, 1); }

bool PathUtils::EnabelUpdateRes() { return State()._enableUpdateBaseRes; }
void PathUtils::SetEnabelUpdateRes(bool value) { State()._enableUpdateBaseRes = value; }
bool PathUtils::CanUpdateToNextRes() { return State()._canUpdateToNextBaseRes; }
void PathUtils::SetCanUpdateTo(bool value) { State()._canUpdateToNextBaseRes = value; }

void PathUtils::ForceUseTransPath() {
    State()._forceTrans = true;
    Initialize(true);
}

void PathUtils::ResetStatics() { State() = Roots(); }
