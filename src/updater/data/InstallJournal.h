#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quorvan::Update {

// Installs a set of verified files as one step. Each new file is first written beside its place under the
// staging name (target + kStageSuffix) and verified there; the commit then writes the journal (the list of
// targets and the versions they make up, complete before it is renamed into place), moves every staged file
// over its target, records the versions in the local version file and deletes the journal. A run that stops
// before the journal exists leaves the installed files untouched; one that stops after it is finished by
// Recover at the start of the next run. Either way the store holds the old version or the new one.
class InstallJournal {
public:
    static constexpr const char* kStageSuffix = ".updating";
    static constexpr const char* kJournalName = "UpdateInstall.journal";

    // The staging path of `target`.
    static std::string StagePath(const std::string& target);

    // Moves the staged files of `targets` (paths under `storeDir`) into place and records `baseVersion` and
    // `patchVersion` (an empty one is left as it is) in the local version file at `localXmlPath`. A target
    // without a staged file is taken as already in place. 1, or -13 when the journal or the version file
    // cannot be written, -1 when a staged file cannot be moved (the journal stays, so the next start finishes).
    // `record`, when given, records the versions in place of the file write (a step keeps its working copy
    // of the version file in step); the journal still carries them for a recovery.
    using RecordVersions = std::function<std::int32_t()>;
    static std::int32_t Commit(const std::string& storeDir, const std::string& localXmlPath,
                               const std::vector<std::string>& targets, const std::string& baseVersion,
                               const std::string& patchVersion, const RecordVersions& record = nullptr);

    // Finishes the commit an earlier run left behind, if any: 1 when there was none or it was finished, a
    // failure code when it could not be (the journal is kept). A journal that is not whole is deleted: no
    // file had been moved for it.
    static std::int32_t Recover(const std::string& storeDir, const std::string& localXmlPath);

    // Named points of an install, reported as they are reached: "base-staged" (a base pack unpacked beside
    // the store), "patch-staged" (every repaired file fetched and verified beside its place),
    // "commit-midway" (journal written, first file moved). A test stops the process there.
    using PointHook = std::function<void(const std::string& point)>;
    static void SetPointHook(PointHook hook);
    static void Reached(const std::string& point);
    static void ResetStatics();
};

}  // namespace Quorvan::Update
