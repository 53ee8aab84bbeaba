#pragma once

#include <memory>
#include <string>

#include "main/ControlChannel.h"
#include "main/Walks.h"

namespace cardclient {

// The file a walk's script is in: DATA/walks/NAME.walk; empty for a name that is no plain word (a script
// is found only under the content folder's walks folder).
std::string WalkScriptPath(const std::string& dataPath, const std::string& name);

// A walk written as a control script: its commands run through the control channel from the started
// lobby, a command a frame at most, and the walk fails at the first refused command or unmet `expect`,
// naming its line. Its answers go to the trace, each as "walk NAME: {...}". `host` gives the run's
// milestones and its headless player; its write and trace are the walk's own. `before`, when given, is the
// walk's step that no control of the client can take (a screen no button opens): it runs to its end first.
std::unique_ptr<Walk> MakeScriptWalk(const std::string& path, const std::string& name, Walk::TraceFn trace, ControlHost host = {},
                                     std::unique_ptr<Walk> before = nullptr);

}  // namespace cardclient
