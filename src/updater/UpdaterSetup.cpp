#include "updater/UpdaterSetup.h"

#include "engine/runtime/StaticResets.h"
#include "updater/data/MD5.h"
#include "updater/data/UpdateXmlUtils.h"
#include "updater/data/UpdaterStrings.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/UpdateLog.h"
#include "updater/pools/ThreadReaper.h"

void ResetUpdaterStatics() {
    Quorvan::Update::ThreadReaper::StopAndJoinAll();
    Quorvan::Update::Download::ResetStatics();
    Quorvan::Update::UpdaterSettings::ResetStatics();
    Quorvan::Update::MD5::ResetStatics();
    Quorvan::Update::StringUtils::ResetStatics();
    Quorvan::Update::UpdateXmlUtils::ResetStatics();
    Quorvan::Update::UpdateLog::ResetStatics();
}

void RegisterUpdaterStatics() {
    if (!engine::StaticResets::IsRegistered("updater")) engine::StaticResets::Register("updater", &ResetUpdaterStatics);
}

void InstallUpdater() { RegisterUpdaterStatics(); }
