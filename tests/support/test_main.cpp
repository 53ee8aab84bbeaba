// The shared main of every test binary: each test starts from a fresh runtime and reset static state.

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/StaticResets.h"
#include "support/ScopedRuntime.h"

namespace {

class FreshRuntimeListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        engine::StaticResets::ResetAll();
        runtime_ = std::make_unique<engine::test::ScopedRuntime>();
        engine::test::RunFreshRuntimeSteps();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        runtime_.reset();
        engine::StaticResets::ResetAll();
    }

private:
    std::unique_ptr<engine::test::ScopedRuntime> runtime_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntimeListener);
    return RUN_ALL_TESTS();
}
