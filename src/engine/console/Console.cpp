/*
 * Forwards static logging calls to the hub that ConsoleHub::Current returns, or to a plain
 * standard-error line when there is none. Each call looks the hub up afresh and holds the
 * shared_ptr until it returns, so a hub replaced meanwhile stays alive for it. Registering a
 * receiver has no fallback.
 */
#include "engine/console/Console.h"

#include <cstdio>
#include <mutex>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// With no runtime, messages still reach standard error.
void Fallback(LogKind kind, const std::string& text) {
    static std::mutex m;
    std::lock_guard lock(m);
    std::fprintf(stderr, "[%s] %s\n", ToString(kind), text.c_str());
}

}  // namespace

void Console::Write(LogKind kind, const std::string& text) {
    if (auto hub = ConsoleHub::Current()) hub->Log(kind, text);
    else Fallback(kind, text);
}

void Console::Log(const std::string& text) { Write(LogKind::Log, text); }
void Console::Warning(const std::string& text) { Write(LogKind::Warning, text); }
void Console::Error(const std::string& text) { Write(LogKind::Error, text); }

void Console::Exception(std::exception_ptr error) {
    if (auto hub = ConsoleHub::Current()) {
        hub->Exception(error);
        return;
    }
    Fallback(LogKind::Exception, WhatOf(error));
}

void Console::Exception(const std::string& what) { Write(LogKind::Exception, what); }

void Console::Assert(bool condition, const std::string& text) {
    if (!condition) Write(LogKind::Assert, text);
}

int Console::OnMessageThreaded(ConsoleHub::Receiver receiver) {
    auto hub = ConsoleHub::Current();
    // With no hub the answer is -1; the hub itself gives 0 for an empty function, and its ids
    // start at 1.
    return hub ? hub->OnMessageThreaded(std::move(receiver)) : -1;
}

int Console::OnMessage(ConsoleHub::Receiver receiver) {
    auto hub = ConsoleHub::Current();
    return hub ? hub->OnMessage(std::move(receiver)) : -1;
}

void Console::RemoveReceiver(int id) {
    // Ids belong to the hub that issued them, as every hub counts from 1.
    if (auto hub = ConsoleHub::Current()) hub->RemoveReceiver(id);
}

}  // namespace engine
