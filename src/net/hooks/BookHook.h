#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResBooksMessage;

// The hall-of-fame system (BookSystem).
class BookHook {
public:
    virtual ~BookHook() = default;
    virtual void ResBooksInfo(std::shared_ptr<const ResBooksMessage> message) = 0;
};
