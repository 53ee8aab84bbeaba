/*
 * Puts the foundation's static state back to its start values. RegisterFoundationStatics hands
 * ResetFoundationStatics to the engine's registry once; that function runs a fixed list of resets,
 * then those collected in Tracked(), which class templates add when they make an instance. A run
 * does not empty the collected list, so an entry serves later resets too.
 */
#include "foundation/StaticState.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "foundation/AssetTextSource.h"
#include "foundation/DebugTool.h"
#include "foundation/EngineSingleton.h"
#include "foundation/FileTreeDict.h"
#include "foundation/FLogger.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/Root.h"
#include "foundation/GankTools.h"
#include "foundation/LanguageText.h"
#include "foundation/PathUtils.h"
#include "foundation/ServerClock.h"
#include "foundation/SimplePoolSweeper.h"
#include "foundation/StringUtils.h"
#include "foundation/kit/EngineUtils.h"
#include "foundation/kit/FPSCounter.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/PersistentPath.h"
#include "foundation/kit/ProfilerAPI.h"
#include "foundation/kit/Root.h"
#include "foundation/kit/TypeExtensions.h"
#include "foundation/kit/StringUtils.h"
#include "foundation/kit/UDebug.h"
#include "foundation/kit/Utils.h"

namespace {

// A local static is built on the first call, so a reset tracked during another file's static
// initialisation finds the list ready.
foundationdetail::TrackedResets& Tracked() {
    static foundationdetail::TrackedResets resets;
    return resets;
}

[[maybe_unused]] const bool kStaticStateRegistered = RegisterFoundationStatics();

}  // namespace

namespace foundationdetail {

void TrackedResets::Add(void (*reset)()) {
    std::lock_guard lock(mutex_);
    // A template adds its reset again when it makes a new instance after a reset; the search keeps
    // that function from running twice.
    if (std::find(resets_.begin(), resets_.end(), reset) == resets_.end()) resets_.push_back(reset);
}

void TrackedResets::RunAll() const {
    std::vector<void (*)()> resets;
    {
        // Copied under the lock and run without it: the mutex is not recursive, so a reset that
        // led back to Add would deadlock. Functions added meanwhile wait for the next run.
        std::lock_guard lock(mutex_);
        resets = resets_;
    }
    for (auto reset : resets) reset();
}

void TrackStaticReset(void (*reset)()) {
    RegisterFoundationStatics();
    Tracked().Add(reset);
}

}  // namespace foundationdetail

void ResetFoundationStatics() {
    FLogger::isWriteLog.store(false);
    KyrEventDispatch::ResetStatics();
    Root::ResetStatics();
    foundationdetail::ResetLanguageText();
    foundationdetail::ResetServerClock();
    GankTools::ResetStatics();
    // Only the sweeps are forgotten here. The pools go in RunAll below, and the next use of an
    // element type registers its sweep again.
    SimplePoolSweeper::ResetStatics();
    StringUtils::ResetStatics();
    Common::StringUtils::ResetStatics();
    // The kit logger first: disposing it joins its writer before the folders it writes to are forgotten.
    Common::ULogFile::ResetStatics();
    Common::PersistentPath::ResetStatics();
    Common::Utils::ResetStatics();
    Common::UDebug::ResetStatics();
    PathUtils::ResetStatics();
    AssetTextSource::ResetStatics();
    FileTreeDict::ResetStatics();
    DebugTool::ResetStatics();
    Common::FPSCounter::ResetStatics();
    OrnKit::Base::ProfilerAPI::ResetStatics();
    Common::EngineUtils::ResetStatics();
    Common::Root::ResetStatics();
    TypeExtensions::ResetStatics();
    Tracked().RunAll();
}

bool RegisterFoundationStatics() {
    static const bool once = [] {
        engine::StaticResets::Register("foundation", &ResetFoundationStatics);
        return true;
    }();
    (void)kStaticStateRegistered;
    return once;
}
