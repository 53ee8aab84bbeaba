#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/DateTime.h"

namespace Common {

// The common kit's toolbox: a process clock in milliseconds since the kit's first use (on the engine's
// clock), Unix time in milliseconds from the engine's wall clock, the kit's random numbers, the main-thread
// test, block-size rounding, a fast byte fill, and lookups of registered types and static members by name
// (see RflxRegistry). The clock operations may be called from any thread.
class Utils {
public:
    // Replaces the generator by a std::mt19937 seeded with `seed`.
    static void SRand(std::int32_t seed);
    // 0 up to but excluding 2147483647.
    static std::int32_t Rand();
    // 0 up to but excluding max; 0 for 0 and 1; ArgumentRangeError for a negative max.
    static std::int32_t Rand(std::int32_t max);
    // Replaces Rand(max) while set (an empty function restores the generator), so a caller's draws can be
    // observed.
    static void SetRandHook(std::function<std::int32_t(std::int32_t)> hook);

    // Elapsed milliseconds since the first use, cut to their low 32 bits.
    static std::int32_t GetSystemTicksMS();
    static std::int64_t GetSystemTicksMS64();
    static std::int32_t GetSystemTicksSec();
    static std::int64_t GetSystemTicksSec64();
    static std::int64_t NowUnixTimeMS();
    static std::int64_t UnixTimeMSToTicks(std::int64_t ms) { return ms * 10000; }
    // A UTC date-time.
    static DateTime UnixTimeTicksToDateTime(std::int64_t ticks);
    static DateTime UnixTimeMSToDateTime(std::int64_t ms) { return UnixTimeTicksToDateTime(UnixTimeMSToTicks(ms)); }
    // The local time as "yyyy-MM-dd HH:mm:ss".
    static std::string GetFormatedLocalTime();
    // The thread that runs the engine's frames.
    static bool CheckForMainThread();

    static std::int32_t AlignToBlock(std::int32_t size);
    static bool IsBlockAligned(std::int32_t size);
    // Fills the bytes with `value`: 32 single writes, then copies of the filled start doubling in size.
    // ArgumentNullError "array" for a null array.
    static void MemSet(std::uint8_t* array, std::int32_t length, std::uint8_t value);
    static void MemSet(std::vector<std::uint8_t>* array, std::uint8_t value);

    // Registered types by full name, in module registration order; only the named module when one is
    // given. A miss logs "FindType( "name", "module" ) failed!" as a warning.
    static const engine::TypeInfo* FindType(const std::string& typeName, const std::string& assemblyName = "");
    // A null Boxed is "none".
    static engine::Boxed RflxGetValue(const std::string& typeName, const std::string& memberName,
                                      const std::string& assemblyName = "");
    static engine::Boxed RflxGetValue(const engine::TypeInfo* type, const std::string& memberName);
    static bool RflxSetValue(const std::string& typeName, const std::string& memberName, const engine::Boxed& value,
                             const std::string& assemblyName = "");
    static bool RflxSetValue(const engine::TypeInfo* type, const std::string& memberName, const engine::Boxed& value);
    static engine::Boxed RflxStaticCall(const std::string& typeName, const std::string& funcName,
                                        std::optional<std::span<const engine::Boxed>> parameters,
                                        const std::string& assemblyName = "");
    static engine::Boxed RflxStaticCall(const engine::TypeInfo* type, const std::string& funcName,
                                        std::optional<std::span<const engine::Boxed>> parameters);

    // The start-up line logged at the first use.
    static std::string StartupText();

    static void ResetStatics();
};

}  // namespace Common

namespace utilsdetail {

// MemSet, recording the size of each block copy when `copies` is given.
void MemSet(std::uint8_t* array, std::int32_t length, std::uint8_t value, std::vector<std::int32_t>* copies);

}  // namespace utilsdetail
