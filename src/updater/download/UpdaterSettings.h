#pragma once

#include <chrono>
#include <cstdint>

namespace Quorvan::Update {

// Limits and sizes of the updater's transfers. Tests shorten the time-outs and the pause.
struct UpdaterSettings {
    std::chrono::milliseconds connectTimeout{10000};
    // From the request to the first response byte.
    std::chrono::milliseconds responseTimeout{10000};
    // Longest pause between two bytes of the body.
    std::chrono::milliseconds readTimeout{10000};
    // libcurl's receive buffer, so the size of each chunk handed to the write step.
    std::int64_t chunkSize = 5120;
    // The pause after each attempt of a file download.
    std::chrono::milliseconds pauseAfterTransfer{500};
    // The pause between two failed attempts of a repaired file.
    std::chrono::milliseconds repairRetryPause{1000};

    // The flow engine's fixed waits: between two steps, between two reminders of a pending pause question,
    // after the asset copy and after deleting a file that is downloaded again.
    std::chrono::milliseconds flowStepWait{10};
    std::chrono::milliseconds pausePoll{1000};
    std::chrono::milliseconds afterCopyWait{50};
    std::chrono::milliseconds afterDeleteWait{1};
    // The update log is moved aside at its first opening once it has grown past this.
    std::int64_t logCapBytes = 4 * 1024 * 1024;

    // The process's settings; set them before transfers start. Reset with the updater's statics.
    static UpdaterSettings& Current();
    static void ResetStatics();
};

}  // namespace Quorvan::Update
