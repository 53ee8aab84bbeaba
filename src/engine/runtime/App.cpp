/*
 * Answers questions about the running application by looking up the current world at the moment of
 * the call; no state is kept here. Facts such as paths and platform come from the world's config
 * through Config(), and the text ones are returned as copies. Focus, pause, quitting, frame rate
 * and the list of opened addresses are fields of the world itself, so they change with it.
 */
#include "engine/runtime/App.h"

#include "engine/console/Console.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/World.h"

namespace engine {

namespace {

const RuntimeConfig& Config() { return detail::CurrentWorld().config; }

}  // namespace

RuntimePlatform App::Platform() { return Config().platform; }
bool App::IsEditor() { return Config().isEditor; }
bool App::IsPlaying() { return Config().isPlaying; }
bool App::IsDebugBuild() { return Config().isDebugBuild; }

bool App::IsMobile() {
    auto p = Config().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string App::Version() { return Config().version; }
std::string App::BundleId() { return Config().bundleId; }
std::string App::DataPath() { return Config().dataPath; }
std::string App::StreamingAssetsPath() { return Config().streamingAssetsPath; }
std::string App::PersistentDataPath() { return Config().persistentDataPath; }
std::string App::TemporaryCachePath() { return Config().temporaryCachePath; }
std::string App::PackagePath() { return Config().packagePath; }
std::string App::ResourcesPath() { return Config().resourcesPath; }

void App::Quit() { detail::CurrentWorld().runtime.Quit(); }

// With no current world the answer is true, so code running after the world is gone sees the
// application as quitting.
bool App::IsQuitting() {
    auto* w = detail::CurrentWorldOrNull();
    return !w || w->quitting;
}

Signal<>& App::Quitting() { return detail::CurrentWorld().quittingSignal; }

bool App::IsFocused() { return detail::CurrentWorld().focused; }
bool App::IsPaused() { return detail::CurrentWorld().paused; }

bool App::OpenUrl(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
        Console::Warning("OpenUrl: only http and https addresses are opened");
        return false;
    }
    auto& world = detail::CurrentWorld();
    world.openedUrls.push_back(url);
    // The opener is an interface with no code in the core, so the core does not link the platform layer.
    if (world.config.urlOpener) return world.config.urlOpener->Open(url);
    // With no opener configured, recording the address counts as success.
    return true;
}

std::vector<std::string> App::OpenedUrls() { return detail::CurrentWorld().openedUrls; }

void App::SetTargetFrameRate(int fps) { detail::CurrentWorld().targetFrameRate = fps; }
int App::TargetFrameRate() { return detail::CurrentWorld().targetFrameRate; }

}  // namespace engine
