#include "main/Launch.h"

#include <filesystem>
#include <iostream>

#include "engine/console/Console.h"
#include "engine/device/DeviceProfile.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#ifndef CARDCLIENT_DEFAULT_DATA
#define CARDCLIENT_DEFAULT_DATA "data"
#endif
#ifndef CARDCLIENT_VERSION
#define CARDCLIENT_VERSION "0.0.0"
#endif

namespace cardclient {

namespace {

// Reports the life of the launch scene on the console, once a second.
class LaunchTrace : public engine::Script {
public:
    void OnStarted() override {
        engine::Console::Log("launch: scene \"" + engine::Scenes::Active() + "\" started at frame " +
                             std::to_string(engine::Time::FrameCount()));
    }
    void OnFrame(float) override {
        float now = engine::Time::Now();
        if (now >= nextReport_) {
            nextReport_ = static_cast<float>(static_cast<int>(now) + 1);
            engine::Console::Log("frame " + std::to_string(engine::Time::FrameCount()) + ", " +
                                 std::to_string(static_cast<int>(now)) + " s of game time");
        }
    }
    void OnAppQuit() override {
        engine::Console::Log("quitting after " + std::to_string(engine::Time::FrameCount()) + " frames");
    }

private:
    float nextReport_ = 1.0f;
};

}  // namespace

int RunClient(const Options& options) {
    engine::RuntimeConfig config;
    config.dataPath = options.dataPath.empty() ? std::string(CARDCLIENT_DEFAULT_DATA) : options.dataPath;
    // The content folder holds the streaming assets (DIR/StreamingAssets) and the resources (DIR/Resources).
    config.streamingAssetsPath = config.dataPath + "/StreamingAssets";
    config.resourcesPath = config.dataPath + "/Resources";
    config.persistentDataPath = options.persistentPath.empty() ? DefaultPersistentPath() : options.persistentPath;
    config.temporaryCachePath = config.persistentDataPath + "/cache";
    config.platform = engine::RuntimePlatform::LinuxPlayer;
    config.version = CARDCLIENT_VERSION;
    config.clock = std::make_shared<engine::SystemClock>();
    config.device = engine::DeviceProfile::FromHost();
    config.initialScene = "Launch";

    std::error_code ec;
    if (!std::filesystem::is_directory(config.dataPath, ec)) {
        std::cerr << "cardclient: the content folder " << config.dataPath << " does not exist\n";
        return 2;
    }

    engine::Runtime runtime(config);
    runtime.ConsoleService().SetMinimumLevel(options.logLevel);
    engine::App::SetTargetFrameRate(30);

    engine::Console::Log("cardclient " + engine::App::Version() + " starting headless on " +
                         engine::ToString(engine::App::Platform()));
    engine::Console::Log("content folder: " + engine::App::DataPath());
    engine::Console::Log("persistent folder: " + engine::App::PersistentDataPath());

    auto* root = engine::SceneObject::Create("LaunchTrace");
    root->AddComponent<LaunchTrace>();

    std::int64_t frames = runtime.RunRealTime(options.frames, options.seconds);
    std::cerr << "cardclient: stopped cleanly after " << frames << " frames\n";
    return 0;
}

}  // namespace cardclient
