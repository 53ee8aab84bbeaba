/*
 * Connects the updater to the engine: the reset of its static state, its component types and, for
 * the real start-up, its app hooks. InstallUpdaterStartUp goes through InstallUpdater, which
 * registers the reset and then the types. Parts that hold static state also call
 * RegisterUpdaterStatics themselves, so the reset is in place whichever comes first. Both
 * registrations look before they add, so a repeated call adds nothing. A new part with static
 * state needs its own line in ResetUpdaterStatics, after the join if pool threads can read that
 * state.
 */
#include "updater/UpdaterSetup.h"

#include "app/hooks/AppHook.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "updater/UpdaterServices.h"
#include "updater/data/InstallJournal.h"
#include "updater/data/MD5.h"
#include "updater/data/UpdateXmlUtils.h"
#include "updater/data/UpdaterStrings.h"
#include "updater/device/AndroidPlayer.h"
#include "updater/device/DeviceInfo.h"
#include "updater/download/BackDownload.h"
#include "updater/download/Download.h"
#include "updater/download/UpdaterPause.h"
#include "updater/download/UpdaterSettings.h"
#include "updater/flow/UpdateLog.h"
#include "updater/movie/MoviePlayer.h"
#include "updater/pools/ThreadReaper.h"
#include "updater/root/LauncherCenter.h"
#include "updater/root/RootScript.h"
#include "updater/root/UpdateCenter.h"
#include "updater/root/UpdaterAppHooks.h"
#include "updater/screens/UIUpdateForm.h"
#include "updater/screens/UIUpdateNoticeForm.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/tween/MyTween.h"
#include "updater/screens/UIMsgBoxForm.h"
#include "updater/screens/UpdateText.h"

void ResetUpdaterStatics() {
    // First, so that the background workers' transfers end before the pools are stopped and joined.
    Quorvan::Update::BackDownload::ResetStatics();
    // Joined before the resets below, since a pool thread still running could read a callback or
    // file source while it is being cleared.
    Quorvan::Update::ThreadReaper::StopAndJoinAll();
    Quorvan::Update::Download::ResetStatics();
    Quorvan::Update::UpdaterSettings::ResetStatics();
    Quorvan::Update::UpdaterPause::ResetStatics();
    Quorvan::Update::MD5::ResetStatics();
    Quorvan::Update::StringUtils::ResetStatics();
    Quorvan::Update::UpdateXmlUtils::ResetStatics();
    Quorvan::Update::InstallJournal::ResetStatics();
    Quorvan::Update::UpdateLog::ResetStatics();
    Quorvan::Update::UpdateText::ResetStatics();
    Quorvan::Update::UIMsgBoxForm::ResetStatics();
    UpdateSystem::ResetStatics();
    Quorvan::Update::MyTween::ResetStatics();
    UIUpdateNoticeForm::ResetStatics();
    Quorvan::Update::RootScript::ResetStatics();
    Quorvan::Update::UIUpdateForm::ResetStatics();
    Quorvan::Update::HardwareManager::ResetStatics();
    Quorvan::Update::AndroidPlayer::ResetStatics();
    Quorvan::Update::MoviePlayerCenter::ResetStatics();
}

void RegisterUpdaterStatics() {
    // Some resets, such as MD5's, go through a setter that comes back here in the middle of
    // ResetUpdaterStatics; the name check keeps that from adding a second entry.
    if (!engine::StaticResets::IsRegistered("updater")) engine::StaticResets::Register("updater", &ResetUpdaterStatics);
}

namespace updater_setup_detail {

template <class T>
void RegisterType(engine::TypeRegistry& types, const char* name) {
    // A type already in this registry keeps its first registration, which is what makes
    // RegisterUpdaterTypes repeatable.
    if (!types.Find<T>()) types.Register<T>(name);
}

}  // namespace updater_setup_detail

void RegisterUpdaterTypes() {
    using namespace Quorvan::Update;
    using updater_setup_detail::RegisterType;
    engine::TypeRegistry& types = engine::TypeRegistry::Current();
    RegisterType<UpdateCenter>(types, UpdateCenter::kTypeName);
    RegisterType<RootScript>(types, RootScript::kTypeName);
    RegisterType<UIUpdateForm>(types, UIUpdateForm::kTypeName);
    RegisterType<UIMsgBoxForm>(types, UIMsgBoxForm::kTypeName);
    // The leading :: picks the form from the global namespace; the others come in through the
    // using directive.
    RegisterType<::UIUpdateNoticeForm>(types, "UIUpdateNoticeForm");
    RegisterType<PCMoviePlayerScript>(types, PCMoviePlayerScript::kTypeName);
    RegisterType<LauncherCenter>(types, LauncherCenter::kTypeName);
}

void InstallUpdater() {
    RegisterUpdaterStatics();
    RegisterUpdaterTypes();
}

void InstallUpdaterStartUp() {
    InstallUpdater();
    // Runs after the types are registered, and makes a new hooks object on each call.
    AppHook<UpdaterHooks>::Set(std::make_shared<Quorvan::Update::UpdaterAppHooks>());
}
