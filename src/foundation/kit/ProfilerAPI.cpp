/*
 * Forwards profiler calls to replaceable callbacks, each run through one guard that turns
 * exceptions into log entries. An unset callback is skipped, though opening and closing still
 * write their log line.
 */
#include "foundation/kit/ProfilerAPI.h"

#include <exception>

#include "foundation/kit/LogFile.h"

namespace OrnKit::Base {

namespace profilerapidetail {

// Open and Close report a failure as an exception, the samples at error level.
template <class F>
void Guarded(const F& call, bool asException) {
    try {
        call();
    } catch (const std::exception& e) {
        if (asException) {
            Common::ULogFile::sharedInstance()->LogException(e);
        } else {
            Common::ULogFile::sharedInstance()->LogError(std::string("ProfilerAPI: ") + e.what());
        }
    } catch (...) {
        // Without a std::exception there is no object to hand to LogException, so this case goes
        // out at error level whatever asException says.
        Common::ULogFile::sharedInstance()->LogError("ProfilerAPI: a callback threw a non-standard exception");
    }
}

}  // namespace profilerapidetail

void ProfilerAPI::Open() {
    Common::ULogFile::sharedInstance()->Log("ProfilerAPI Open. ENABLE_PROFILER = True");
    if (Func_Open) profilerapidetail::Guarded(Func_Open, true);
}

void ProfilerAPI::Close() {
    Common::ULogFile::sharedInstance()->Log("ProfilerAPI Close.");
    if (Func_Close) profilerapidetail::Guarded(Func_Close, true);
}

void ProfilerAPI::BeginSample(const std::string& name) {
    // The lambda holds name by reference, which is enough because Guarded calls it before
    // returning; it must not be stored for later.
    if (Func_BeginSample) profilerapidetail::Guarded([&] { Func_BeginSample(name); }, false);
}

void ProfilerAPI::EndSample() {
    if (Func_EndSample) profilerapidetail::Guarded(Func_EndSample, false);
}

void ProfilerAPI::ResetStatics() {
    Func_Open = nullptr;
    Func_Close = nullptr;
    Func_BeginSample = nullptr;
    Func_EndSample = nullptr;
}

}  // namespace OrnKit::Base
