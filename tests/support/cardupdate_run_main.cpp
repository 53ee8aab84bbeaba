// cardupdate-run: one resource update over a store, as the client's start-up runs it, in a process of its
// own, so that a test can kill it at a chosen point of an install.
//
//     cardupdate-run --store DIR --package ZIP --app-version V [--hold-at POINT]
//
// The package's LocalVersion.xml names the remote version file. Every size question is answered yes. With
// --hold-at, the run prints "held POINT" when the install reaches POINT (see InstallJournal) and waits
// there until it is killed. At the end it prints "finish <true|false> <result>"; the exit status is 0 for
// a successful update.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "updater/data/InstallJournal.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/BaseFlow.h"
#include "updater/flow/UpdateLog.h"
#include "updater/flow/UpdateManager.h"

int main(int argc, char** argv) {
    using namespace Quorvan::Update;
    std::string store, package, appVersion, holdAt;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--store") {
            store = value;
        } else if (arg == "--package") {
            package = value;
        } else if (arg == "--app-version") {
            appVersion = value;
        } else if (arg == "--hold-at") {
            holdAt = value;
        } else {
            std::cerr << "cardupdate-run: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (store.empty() || package.empty() || appVersion.empty()) {
        std::cerr << "usage: cardupdate-run --store DIR --package ZIP --app-version V [--hold-at POINT]\n";
        return 2;
    }
    UpdaterSettings& settings = UpdaterSettings::Current();
    settings.flowStepWait = std::chrono::milliseconds(0);
    settings.pausePoll = std::chrono::milliseconds(20);
    settings.afterCopyWait = std::chrono::milliseconds(0);
    settings.afterDeleteWait = std::chrono::milliseconds(0);
    settings.pauseAfterTransfer = std::chrono::milliseconds(0);
    const std::filesystem::path logs = std::filesystem::path(store).parent_path() / "persistent";
    std::filesystem::create_directories(logs);
    UpdateLog::SetLogFolder(logs.string());
    if (!holdAt.empty()) {
        InstallJournal::SetPointHook([holdAt](const std::string& point) {
            if (point != holdAt) return;
            std::cout << "held " << point << std::endl;
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        });
    }

    UpdateManager manager;
    const std::string assets = "jar:file://" + package + "!/assets";
    manager.Initialize(store + "/LocalVersion.xml", "", assets, store);
    manager.SetTransData(assets, appVersion);
    manager.SetDownloadNoticeFunc([&manager](std::int64_t) {
        if (BaseFlow* flow = manager.GetCurrentFlow()) flow->Resume(true);
    });
    std::optional<std::pair<bool, std::int32_t>> finish;
    manager.SetFinishCallback([&finish](bool ok, std::int32_t ret) { finish = std::make_pair(ok, ret); });
    manager.StartUpdate();
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!(finish && !manager.Running()) && std::chrono::steady_clock::now() < until) {
        manager.WaitForReport(std::chrono::milliseconds(50));
        manager.Update();
    }
    manager.Unitialize();
    UpdateLog::SetLogFolder("");
    if (!finish) {
        std::cout << "finish none" << std::endl;
        return 1;
    }
    std::cout << "finish " << (finish->first ? "true " : "false ") << finish->second << std::endl;
    return finish->first && finish->second == 1 ? 0 : 1;
}
