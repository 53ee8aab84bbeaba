#pragma once

#include "main/Options.h"

namespace cardclient {

// The platform SDK fake's script, under the content folder.
inline constexpr const char* kSdkScript = "samples/sdk/default.json";

// Starts the headless runtime, runs the start-up that exists so far and the frame loop until quit or the
// bounds in the options, printing a readable trace. Returns the process exit code.
int RunClient(const Options& options);

}  // namespace cardclient
