#include "updater/UpdaterSetup.h"

#include "engine/runtime/StaticResets.h"
#include "updater/data/MD5.h"
#include "updater/data/UpdateXmlUtils.h"
#include "updater/data/UpdaterStrings.h"
#include "updater/download/BackDownload.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/UpdateLog.h"
#include "updater/pools/ThreadReaper.h"
#include "updater/screens/UIUpdateNoticeForm.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/ui/NoticeFormTweens.h"
#include "updater/ui/UIMsgBoxForm.h"

void ResetUpdaterStatics() {
    // First, so that the background workers' transfers end before the pools are stopped and joined.
    Quorvan::Update::BackDownload::ResetStatics();
    Quorvan::Update::ThreadReaper::StopAndJoinAll();
    Quorvan::Update::Download::ResetStatics();
    Quorvan::Update::UpdaterSettings::ResetStatics();
    Quorvan::Update::MD5::ResetStatics();
    Quorvan::Update::StringUtils::ResetStatics();
    Quorvan::Update::UpdateXmlUtils::ResetStatics();
    Quorvan::Update::UpdateLog::ResetStatics();
    Quorvan::Update::UIMsgBoxForm::ResetStatics();
    UpdateSystem::ResetStatics();
    Quorvan::Update::NoticeFormTweens::ResetStatics();
    UIUpdateNoticeForm::ResetStatics();
}

void RegisterUpdaterStatics() {
    if (!engine::StaticResets::IsRegistered("updater")) engine::StaticResets::Register("updater", &ResetUpdaterStatics);
}

void InstallUpdater() { RegisterUpdaterStatics(); }
