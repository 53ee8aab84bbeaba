/*
 * Checks the text WhatOf gives for no failure, for a std::exception and for a thrown value of
 * another type, with and without a caller's fallback.
 */
#include "engine/runtime/Errors.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace engine {
namespace Errors_test {

// Throws and catches the value because std::current_exception gives a pointer only while an
// exception is being handled.
std::exception_ptr Thrown(auto failure) {
    try {
        throw failure;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(ErrorsTest, WhatOfGivesTheFailuresTextOrTheFallback) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        const char* fallback;
        std::string expected;
    };
    const Case cases[] = {
        {"none", nullptr, nullptr, "unknown exception"},
        {"none, own fallback", nullptr, "unknown failure", "unknown failure"},
        {"std exception", Thrown(std::runtime_error("disk full")), nullptr, "disk full"},
        {"engine error with its parameter", Thrown(ArgumentError("refused", "count")), nullptr,
         "refused (parameter 'count')"},
        {"std exception, own fallback unused", Thrown(std::logic_error("bad state")), "unknown failure", "bad state"},
        {"no std exception", Thrown(42), nullptr, "unknown exception"},
        {"no std exception, own fallback", Thrown(42), "unknown failure", "unknown failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null `fallback` picks the one-argument call, so the default text is tested; passed on,
        // it could make WhatOf build a string from null.
        EXPECT_EQ(c.fallback ? WhatOf(c.error, c.fallback) : WhatOf(c.error), c.expected);
    }
}

}  // namespace Errors_test
}  // namespace engine
