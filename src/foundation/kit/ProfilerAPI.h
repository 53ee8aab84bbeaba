#pragma once

#include <functional>
#include <string>

namespace OrnKit::Base {

// A facade through which kit code can reach a profiler. Nothing in the client sets the callbacks; a
// failing callback is logged and never reaches the caller. Main thread only.
class ProfilerAPI {
public:
    static inline std::function<void()> Func_Open;
    static inline std::function<void()> Func_Close;
    static inline std::function<void(const std::string&)> Func_BeginSample;
    static inline std::function<void()> Func_EndSample;

    static void Open();
    static void Close();
    static void BeginSample(const std::string& name);
    static void EndSample();
    static void BeginCall(const std::string&) {}
    static void EndCall() {}

    static void ResetStatics();
};

}  // namespace OrnKit::Base
