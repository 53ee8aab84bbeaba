#include "engine/platform/PlatformHost.h"

#include <memory>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// What stands in when the runtime was given no host.
struct DefaultPlatformHost {
    std::shared_ptr<PlatformHost> host = std::make_shared<NoPlatformHost>();
};

}  // namespace

PlatformHost& PlatformHost::Current() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw PlatformError("no engine runtime, so no platform host");
    if (const auto& configured = runtime->Config().platformHost) return *configured;
    return *runtime->Extension<DefaultPlatformHost>().host;
}

PlatformObject NoPlatformHost::CurrentActivity() { throw PlatformError("no platform host: no current activity"); }

PlatformValue NoPlatformHost::InvokeStatic(const std::string& className, const std::string& method,
                                           const PlatformArgs&, PlatformResultType) {
    throw PlatformError("no platform host: cannot call " + className + "." + method);
}

PlatformValue NoPlatformHost::Invoke(const PlatformObject& target, const std::string& method, const PlatformArgs&,
                                     PlatformResultType) {
    throw PlatformError("no platform host: cannot call " + target.className + "." + method);
}

PlatformValue NoPlatformHost::ReadStatic(const std::string& className, const std::string& field,
                                         PlatformResultType) {
    throw PlatformError("no platform host: cannot read " + className + "." + field);
}

}  // namespace engine
