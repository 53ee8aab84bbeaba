/*
 * Moves a set of staged files into a store so that a stop at any point can be completed later.
 * Commit checks every target, writes the journal and hands over to Finish; Recover reads a journal
 * left on disk and hands over to the same Finish. The order carries the guarantee: journal first,
 * then the moves, then the versions, and the journal's removal last. Finish can be repeated from
 * the top, because a file without a staged copy counts as moved. The only shared state is the
 * point hook.
 */
#include "updater/data/InstallJournal.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "updater/UpdaterServices.h"
#include "updater/data/SafePath.h"
#include "updater/data/VersionFiles.h"
#include "updater/data/WholeFile.h"
#include "updater/flow/CodeDefine.h"
#include "foundation/GuardedSlot.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace install_journal_detail {

namespace fs = std::filesystem;

constexpr const char* kJournalHead = "cardupdate-install 1";
constexpr const char* kJournalEnd = "end";

// Built on first use, so it is ready even for a caller that runs during static initialisation.
GuardedSlot<InstallJournal::PointHook>& Hook() {
    static GuardedSlot<InstallJournal::PointHook> hook;
    return hook;
}

// The journal's contents in memory. Files are moved in the order of `relatives`, and an empty
// version means that there is none to record.
struct Journal {
    std::string baseVersion;
    std::string patchVersion;
    std::vector<std::string> relatives;  // targets relative to the store
};

std::string JournalPath(const std::string& storeDir) {
    return SafePath::Standardise(storeDir + "/" + InstallJournal::kJournalName);
}

// Both paths are made canonical first, so links and ".." are resolved before they are compared.
// With the store at /s, /s/res/a.txt gives "res/a.txt", while /t.txt gives "../t.txt" and is
// refused; the store itself gives "." and is refused too.
std::optional<std::string> RelativeTo(const std::string& storeDir, const std::string& target) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(storeDir, ec);
    if (ec) return std::nullopt;
    const fs::path full = fs::weakly_canonical(target, ec);
    if (ec) return std::nullopt;
    const fs::path relative = full.lexically_relative(base);
    const std::string text = relative.generic_string();
    if (text.empty() || text == "." || text.rfind("..", 0) == 0) return std::nullopt;
    return text;
}

// Written whole, flushed and renamed into place, so that a journal on disk is always complete.
bool WriteJournal(const std::string& path, const Journal& journal) {
    // One file and version 1.0.2 give the lines "cardupdate-install 1", "base 1.0.2", "patch
    // 1.0.2", "file res/a.txt" and "end". ReadJournal depends on these exact prefixes, so change
    // both together.
    std::string text = fmt::format("{}\n", kJournalHead);
    text += "base " + journal.baseVersion + "\n";
    text += "patch " + journal.patchVersion + "\n";
    for (const std::string& relative : journal.relatives) text += "file " + relative + "\n";
    text += std::string(kJournalEnd) + "\n";
    return ReplaceFileWhole(path, text);
}

// None when the journal is missing or not whole.
std::optional<Journal> ReadJournal(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    if (!std::getline(in, line) || line != kJournalHead) return std::nullopt;
    Journal journal;
    bool ended = false;
    bool sawBase = false;
    bool sawPatch = false;
    while (std::getline(in, line)) {
        // The end line proves that the list of files is complete; without it a shortened list
        // would look like a smaller install.
        if (line == kJournalEnd) {
            ended = true;
            break;
        }
        // The prefix includes the space, so "base " with nothing after it is read back as an empty
        // version and still counts as seen.
        if (line.rfind("base ", 0) == 0) {
            journal.baseVersion = line.substr(5);
            sawBase = true;
        } else if (line.rfind("patch ", 0) == 0) {
            journal.patchVersion = line.substr(6);
            sawPatch = true;
        } else if (line.rfind("file ", 0) == 0) {
            journal.relatives.push_back(line.substr(5));
        } else {
            // An unknown line makes the whole journal invalid, which also catches an end line cut
            // to "en".
            return std::nullopt;
        }
    }
    if (!ended || !sawBase || !sawPatch) return std::nullopt;
    return journal;
}

// Puts one staged file over its target. True means that nothing is left to do for this entry,
// false that the move failed and the journal must stay.
bool MoveStaged(const std::string& storeDir, const std::string& relative) {
    std::string why;
    // The path is resolved again under the store, because in a recovery it comes from a file on
    // disk and not from Commit's own check.
    const auto target = SafePath::Resolve(storeDir, relative, &why);
    if (!target) {
        UpdateLog::ERROR_LOG("install journal names a refused path " + relative + " (" + why + ")");
        return true;  // never staged by this store's own commit: nothing to move
    }
    const std::string stage = InstallJournal::StagePath(target->string());
    std::error_code ec;
    // symlink_status looks at the staged name itself, so a link there counts as present even if
    // what it points to is gone.
    if (!fs::exists(fs::symlink_status(stage, ec))) return true;  // moved already
    // POSIX rename replaces an existing target in one step, so a reader finds either the old file
    // or the new one.
    if (std::rename(stage.c_str(), target->c_str()) != 0) {
        UpdateLog::ERROR_LOG("cannot move " + stage + " into place");
        return false;
    }
    return true;
}

// The part shared by Commit and Recover. Each failure returns before the journal is removed, so
// the next Recover starts again and passes over the files already moved.
std::int32_t Finish(const std::string& storeDir, const std::string& localXmlPath, const Journal& journal,
                    bool reportMidway, const InstallJournal::RecordVersions& record) {
    bool first = true;
    for (const std::string& relative : journal.relatives) {
        if (!MoveStaged(storeDir, relative)) return CodeDefine::RET_FAIL;
        if (first && reportMidway) InstallJournal::Reached("commit-midway");
        first = false;
    }
    // Versions are recorded only after every move has succeeded; recorded earlier, a stop would
    // leave the new version number over old files.
    if (record) {
        if (record() != CodeDefine::RET_SUCCESS) return CodeDefine::RET_FAIL_SAVE_LOCAL_XML_FILE;
    } else if (!journal.baseVersion.empty() || !journal.patchVersion.empty()) {
        // The version file is parsed before it is saved, and a failure of either step gives the
        // same code.
        LocalVersionXml local;
        std::int32_t result = local.parseLocalVersionXml(localXmlPath);
        if (result == CodeDefine::RET_SUCCESS) result = local.save(journal.baseVersion, journal.patchVersion, "", "");
        if (result != CodeDefine::RET_SUCCESS) return CodeDefine::RET_FAIL_SAVE_LOCAL_XML_FILE;
    }
    std::error_code ec;
    // Removed last: from here on a restart has nothing to finish.
    fs::remove(JournalPath(storeDir), ec);
    return CodeDefine::RET_SUCCESS;
}

}  // namespace install_journal_detail


std::string InstallJournal::StagePath(const std::string& target) { return target + kStageSuffix; }

std::int32_t InstallJournal::Commit(const std::string& storeDir, const std::string& localXmlPath,
                                    const std::vector<std::string>& targets, const std::string& baseVersion,
                                    const std::string& patchVersion, const RecordVersions& record) {
    install_journal_detail::Journal journal{baseVersion, patchVersion, {}};
    // All targets are checked before the journal is written, so one bad target refuses the whole
    // set while the installed files are still untouched.
    for (const std::string& target : targets) {
        const auto relative = install_journal_detail::RelativeTo(storeDir, target);
        if (!relative) {
            UpdateLog::ERROR_LOG("install target outside the store: " + target);
            return CodeDefine::RET_FAIL;
        }
        // A staged file moved over the journal mid-commit would be what a recovery reads.
        if (*relative == kJournalName) {
            UpdateLog::ERROR_LOG("install target is the install journal: " + target);
            return CodeDefine::RET_FAIL;
        }
        journal.relatives.push_back(*relative);
    }
    if (!install_journal_detail::WriteJournal(install_journal_detail::JournalPath(storeDir), journal)) {
        UpdateLog::ERROR_LOG("cannot write the install journal in " + storeDir);
        return CodeDefine::RET_FAIL_SAVE_LOCAL_XML_FILE;
    }
    return install_journal_detail::Finish(storeDir, localXmlPath, journal, true, record);
}

std::int32_t InstallJournal::Recover(const std::string& storeDir, const std::string& localXmlPath) {
    const std::string path = install_journal_detail::JournalPath(storeDir);
    std::error_code ec;
    // No journal is the normal case at start-up and counts as success.
    if (!std::filesystem::exists(path, ec)) return CodeDefine::RET_SUCCESS;
    const auto journal = install_journal_detail::ReadJournal(path);
    if (!journal) {
        UpdateLog::ERROR_LOG("install journal not whole, dropped: " + path);
        std::filesystem::remove(path, ec);
        return CodeDefine::RET_SUCCESS;
    }
    UpdateLog::INFO_LOG("finishing the install an earlier run left: " + std::to_string(journal->relatives.size()) +
                        " files");
    // No midway point is reported here, and with a null `record` the versions come from the
    // journal and go straight into the version file.
    return install_journal_detail::Finish(storeDir, localXmlPath, *journal, false, nullptr);
}

void InstallJournal::SetPointHook(PointHook hook) {
    // Registered before the hook is stored, so that an engine reset also clears it.
    RegisterUpdaterStatics();
    install_journal_detail::Hook().Set(std::move(hook));
}

void InstallJournal::Reached(const std::string& point) {
    // The hook runs from a local copy, so it stays alive for the call even if it is replaced
    // meanwhile.
    if (const PointHook hook = install_journal_detail::Hook().Get()) hook(point);
}

void InstallJournal::ResetStatics() { SetPointHook(nullptr); }

}  // namespace Quorvan::Update
