#pragma once

#include <memory>
#include <string>

#include "updater/flow/BaseFlow.h"
#include "updater/flow/TransResource.h"

namespace Quorvan::Update {

// Copies the package's assets into the store on the first start and after a newer app is installed.
class Flow1TransResource : public BaseFlow {
public:
    std::string FlowName() const override { return "Flow1TransResource"; }
    std::int32_t Work() override;
    void GetCurDownInfo(std::string& url, std::int64_t& total, std::int64_t& downloaded) override;

    // Before a run: the package's streaming-assets path and the installed app's version.
    void SetExternalData(const std::string& sourcePath, const std::string& inAppVersion,
                         std::size_t readBuffer = TransAndroidResource::kReadBuffer);
    std::shared_ptr<TransResource> Copier() const { return _transInstance; }

private:
    std::shared_ptr<TransResource> _transInstance;
    std::string _inAppVersion;
};

}  // namespace Quorvan::Update
