#include "foundation/SimplePoolSweeper.h"

#include <vector>

namespace {

std::vector<Callback<>>& SweepActions() {
    static std::vector<Callback<>> actions;
    return actions;
}

}  // namespace

void SimplePoolSweeper::Register(Callback<> sweepAction) { SweepActions().push_back(std::move(sweepAction)); }

void SimplePoolSweeper::Sweep() {
    // A copy: a sweep may make a pool of a new type, which registers itself.
    const std::vector<Callback<>> actions = SweepActions();
    for (const auto& action : actions) {
        if (action) action();
    }
}

std::size_t SimplePoolSweeper::Count() { return SweepActions().size(); }

void SimplePoolSweeper::ResetStatics() { SweepActions().clear(); }
