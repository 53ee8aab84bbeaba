#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/ByteBuffer.h"

// The settings of the main link that client and server share. The check word of a request header is a
// framing check, not a secret: one function of the length word, the send counter and a constant, in
// wrapping unsigned 32-bit arithmetic. The local game server checks frames with the same settings.
struct LinkSettings {
    using CheckWordFunction = std::uint32_t (*)(std::uint32_t lengthWord, std::uint32_t counter,
                                                std::uint32_t constant);

    static std::uint32_t DefaultCheckWord(std::uint32_t lengthWord, std::uint32_t counter, std::uint32_t constant) {
        return (lengthWord ^ constant) + counter;
    }

    // The main link's address until the login flow sets the chosen server's.
    static constexpr const char* kDefaultIP = "127.0.0.1";
    static constexpr std::int32_t kDefaultPort = 44801;
    static constexpr const char* kDefaultServerID = "1";

    std::uint32_t checkConstant = 0;
    CheckWordFunction checkWord = &DefaultCheckWord;
    // The inflated size of one compressed body above which the body is dropped as malformed.
    std::size_t maxInflatedBody = ByteBuffer::kDefaultInflateLimit;
    // How long the client waits for the login answer after a connect, and for the re-login answer after
    // a reconnect, before it gives the link up: a server that accepts and never answers must not leave
    // the player waiting in silence. Monotonic seconds; a non-positive or NaN value means the default.
    static constexpr double kDefaultLoginAnswerTimeoutSeconds = 15.0;
    double loginAnswerTimeoutSeconds = kDefaultLoginAnswerTimeoutSeconds;

    // How long the link waits at quit for its queued requests (the quit notice) to reach the socket before
    // it is closed: long enough for a loopback or a healthy link, short enough that a dead one cannot hold
    // the quit up. Monotonic seconds; a negative or NaN value means the default, 0 no wait.
    static constexpr double kDefaultQuitFlushSeconds = 0.5;
    double quitFlushSeconds = kDefaultQuitFlushSeconds;

    double QuitFlushSeconds() const { return (quitFlushSeconds >= 0) ? quitFlushSeconds : kDefaultQuitFlushSeconds; }

    double LoginAnswerTimeoutSeconds() const {
        return (loginAnswerTimeoutSeconds > 0) ? loginAnswerTimeoutSeconds : kDefaultLoginAnswerTimeoutSeconds;
    }

    std::uint32_t CheckWord(std::uint32_t lengthWord, std::uint32_t counter) const {
        return (checkWord ? checkWord : &DefaultCheckWord)(lengthWord, counter, checkConstant);
    }
};
