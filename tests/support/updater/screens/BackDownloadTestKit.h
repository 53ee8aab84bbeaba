#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/UpdaterHarness.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/flow/Flow8ExCheckResource.h"
#include "updater/flow/UpdateManager.h"

namespace Quorvan::Update::test {

// The manager singleton with the extended check in its step list, over a patch whose files are all
// missing: a 3.5 MB base file and three scene files, with the lists of scenes 1112 and 1 in the store.
// The packs are not served: whatever the background fetches fails at once.
class MissingBaseResources {
public:
    static constexpr std::int64_t kBigSize = 3 * 1024 * 1024 + 512 * 1024;
    static constexpr std::int64_t kMissing = kBigSize + 3;

    MissingBaseResources() {
        UpdateManager& manager = UpdateManager::Instance();
        manager.Initialize((Store() / "LocalVersion.xml").string(), "", "", Store().string());
        std::vector<std::unique_ptr<BaseFlow>> list;
        list.push_back(std::make_unique<Flow8ExCheckResource>());
        list.push_back(std::make_unique<FlowFinish>());
        manager.SetFlowList(std::move(list));
        updatepack::WriteFile(Store() / "1112.txt", "s/a.txt\n");
        updatepack::WriteFile(Store() / "1.txt", "s/b.txt\ns/c.txt\n");
    }

    std::filesystem::path Store() const { return temp.Path() / "store"; }

    // Runs the extended check, which lists the missing files for the background; `present` writes the
    // files first, so nothing is missing. True when the check succeeded.
    bool Check(bool present) {
        std::filesystem::remove_all(Store() / "base");
        std::filesystem::remove_all(Store() / "s");
        const std::vector<updatepack::PackFile> files = {{"base/", "big.bin", std::string(kBigSize, 'x')},
                                                         {"s/", "a.txt", "a"},
                                                         {"s/", "b.txt", "b"},
                                                         {"s/", "c.txt", "c"}};
        if (present) {
            for (const auto& f : files) updatepack::WriteFile(Store() / (f.dir + f.name), f.bytes);
        }
        auto data = std::make_shared<DataModel>();
        data->VersionModelPatchList.push_back(updater::test::WriteMapFilePatch(Store(), "1.0.1", "p1", files));
        data->PatchVersion = "1.0.1";
        auto local = std::make_shared<LocalVersionXml>();
        local->ParseFromText(updatepack::LocalVersionXml("1.0", "1.0", "1.0", "yes", "u"));
        Flow8ExCheckResource* flow = UpdateManager::Instance().InstanceFlow8Ex();
        if (!flow) return false;
        flow->LocalXml.Store(local);
        flow->CurrentRemoteData.Store(data);
        flow->OnEnter(nullptr);
        return flow->Work() == 1;
    }

    engine::test::TempFolder temp;
};

}  // namespace Quorvan::Update::test
