#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "net/Handler.h"

// One received message on its way from the receive thread to the thread that runs its handler. Entries
// are pooled per id: Create takes the first idle entry of the id or makes one; Handled puts the entry back
// at the front of its id's list with 10 s to live; Update ages the idle entries every 5 s. All three run
// under one lock. An entry owns its handler; one whose handler went to the battle queue holds none.
class MessageData : public std::enable_shared_from_this<MessageData> {
public:
    static constexpr float ActiveSycle = 10.0f;
    static constexpr std::int32_t MaxMsgDataSize = 262144;
    static constexpr std::int32_t HeaderBufferSize = 8;

    std::int32_t ID = 0;
    std::unique_ptr<Handler> handler;
    float LeftHP = 0.0f;

    static std::shared_ptr<MessageData> Create(std::unique_ptr<Handler> handler, std::int32_t ID);
    // Returns the entry to the pool (once; a second call while idle does nothing).
    void Handled();
    // The ageing pass, run at the start of every pump on the main thread.
    static void Update(float deltaTime);

    // "ID={0} handler={1} handler.message={2}": the message in its log form, secrets redacted.
    std::string ToString() const;

    // The value as 4 bytes, most significant first.
    static std::array<std::uint8_t, 4> convertToBigInt(std::int32_t value);
    // 0 for 0, otherwise the smallest power of two greater than `source` (1 for a negative one).
    static std::int32_t CalcTo2x(std::int32_t source);
    static void ResetBuffer(std::span<std::uint8_t> buffer);

    // Idle entries of one id, and ids with a list; for tests and diagnostics.
    static std::size_t IdleCount(std::int32_t id);
    static std::size_t IdCount();

    static void ResetStatics();

    MessageData() = default;
    MessageData(const MessageData&) = delete;
    MessageData& operator=(const MessageData&) = delete;

private:
    bool idle_ = false;
};
