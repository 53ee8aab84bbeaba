#pragma once

#include <memory>

// The link's answers each go to the system the hub holds now (made anew on a reset); an answer before the
// hub made its system, or without its message, is dropped.
template <class S, class M, class F>
void ToSystem(S* system, const std::shared_ptr<M>& message, F method) {
    if (system != nullptr && message) (system->*method)(*message);
}

// A hook's handler of `Message` that hands it to the same-named handler of the system `current()` returns.
// Written inside a hook's class; #undef it after the last hook that uses it.
#define REPLY_TO_SYSTEM(current, System, handler, Message) \
    void handler(std::shared_ptr<const Message> m) override { ToSystem(current(), m, &System::handler); }
