#include "updater/root/RootScript.h"

#include <utility>
#include <vector>

#include "updater/UpdaterServices.h"
#include "updater/download/BackDownload.h"
#include "updater/download/Download.h"
#include "updater/flow/UpdateManager.h"
#include "updater/pools/ThreadReaper.h"

namespace Quorvan::Update {
namespace root_script_detail {

std::vector<UpdateEventLisenter>& Handlers() {
    static std::vector<UpdateEventLisenter> handlers;
    return handlers;
}

}  // namespace root_script_detail

void RootScript::AddUpdateEventLisenter(UpdateEventLisenter handler) {
    if (!handler) return;
    RegisterUpdaterStatics();
    root_script_detail::Handlers().push_back(std::move(handler));
}

std::size_t RootScript::UpdateEventLisenterCount() { return root_script_detail::Handlers().size(); }

void RootScript::OnFrame(float) {
    // A copy, so a handler that adds another starts it from the next frame.
    const std::vector<UpdateEventLisenter> handlers = root_script_detail::Handlers();
    for (const UpdateEventLisenter& handler : handlers) handler();
}

void RootScript::OnAppQuit() { StopUpdater(); }

void RootScript::StopUpdater() {
    UpdateManager& manager = UpdateManager::Instance();
    manager.AbortFlows();
    Download::AbortAll();
    BackDownload::AbortAll(nullptr);
    // Joins the worker; a repair's pool threads end with it.
    manager.Unitialize();
    ThreadReaper::StopAndJoinAll();
}

void RootScript::ResetStatics() { root_script_detail::Handlers().clear(); }

}  // namespace Quorvan::Update
