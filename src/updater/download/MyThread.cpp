#include "updater/download/MyThread.h"

#include "updater/pools/ThreadReaper.h"

namespace Quorvan::Update {

MyThread::~MyThread() {
    // A thread still running belongs to the reaper: a joinable thread must never be destroyed.
    ThreadReaper::Adopt(std::move(thread_));
}

void MyThread::Start(std::function<void()> run) {
    std::string name = SystemName();
    thread_ = std::thread([name = std::move(name), run = std::move(run)] {
        SetUpdaterThreadName(name);
        run();
    });
}

}  // namespace Quorvan::Update
