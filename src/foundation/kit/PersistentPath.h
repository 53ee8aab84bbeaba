#pragma once

#include <string>

namespace Common {

// The kit's choice of a writable persistent data folder, from which the log files take their root. Only
// the engine's app-private persistent folder is used, on every platform: shared-storage folders would be
// readable by other apps. The folder is chosen on first successful use and kept; an empty or unwritable
// folder is no choice, so the next call tries again.
class PersistentPath {
public:
    // The folder to use, or "" when the engine's folder is missing or not writable.
    static std::string persistentDataPath();
    // Kept for callers that name the package; the folder choice does not depend on it.
    static void SetPackageName(const std::string& packageName);
    static std::string packageName();

    static void ResetStatics();

private:
    static std::string SelectPersistentDataPath();
    // A file with a random name can be created (0600), written, closed and deleted.
    static bool IsDirectoryWritable(const std::string& folder);
};

}  // namespace Common
