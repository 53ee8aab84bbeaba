#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/LocalUpdateServer.h"
#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MapFileData.h"
#include "updater/data/MapFileManage.h"
#include "support/WaitBounds.h"

namespace Quorvan::Update::test {

// A resource pack served by a real local update server, and the records its map file gives, saved under
// a temporary store: what the repair and the background downloader fetch from.
class ServedPacks {
public:
    ServedPacks() { server.Start(); }
    ~ServedPacks() { server.Stop(); }

    std::filesystem::path Store() const { return temp.Path() / "store"; }

    // Serves `files` as the pack at `path` and answers one record per file, in order, read from the
    // pack's map file as the flows read it.
    std::vector<std::shared_ptr<MapFileData>> Pack(const std::string& path, const std::vector<updatepack::PackFile>& files) {
        server.Serve(path, updatepack::PackBytes(files));
        const std::string map = (temp.Path() / ("map" + std::to_string(++maps_))).string();
        updatepack::WriteFile(map, updatepack::MapBytes(files));
        MapFileManage manage;
        manage.parseMapFile(map, server.Url(path), Store().string());
        return manage.GetMapFileDataList();
    }

    // Requests of `path` whose range names exactly the content of `record`.
    std::size_t RequestsOf(const std::string& path, const MapFileData& record) const {
        const std::string range =
            "bytes=" + std::to_string(record.ContentBegin()) + "-" + std::to_string(record.ContentEnd());
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == path && request.range == range;
        return count;
    }

    // Polls `done` within a bounded real time; a wait that runs out fails the caller's check.
    static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = testsupport::WaitBound()) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    engine::test::TempFolder temp;
    LocalUpdateServer server;

private:
    int maps_ = 0;
};

// `count` small files in `dir`, each with its own content.
inline std::vector<updatepack::PackFile> NumberedFiles(int count, const std::string& dir = "res/") {
    std::vector<updatepack::PackFile> files;
    for (int i = 0; i < count; ++i) files.push_back({dir, "f" + std::to_string(i) + ".bin", "content of " + std::to_string(i)});
    return files;
}

}  // namespace Quorvan::Update::test
