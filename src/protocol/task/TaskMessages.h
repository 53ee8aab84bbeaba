#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The task module (107): a task or achievement the server dropped.

// A task or achievement to drop from the lists.
class ResDeleteTaskMessage : public MessageOf<ResDeleteTaskMessage, 107104> {
public:
    std::int32_t TaskId() const { return taskId; }
    void TaskId(std::int32_t in) { taskId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("taskId", taskId);
    }

    std::int32_t taskId = 0;
};

// Registers 107104 with its handler.
void RegisterTaskMessages(MessageCatalogue& catalogue);
