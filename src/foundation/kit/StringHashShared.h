#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundation/Callback.h"

// What the kit's and the game's string hash generators share: the default hash, the probe for a free
// number and the hash-function event.
namespace Common {

// h = h * 399283 + unit * 131925805 over the UTF-16 code units of the UTF-8 text, wrapping in 32 bits.
// Malformed UTF-8 counts as U+FFFD, as everywhere else the client turns bytes into characters.
std::uint32_t HashUtf16Units(std::string_view text);

// The first free number from `start` on, stepping (value + 1) & mask. False with value 0 when the probe
// comes back to `start` without finding one: with a mask that is not 2^k - 1 the step can cycle through a
// few numbers only, so a full cycle means the generator is full for this hash.
bool ProbeFreeHashValue(const std::unordered_set<std::uint32_t>& inUse, std::uint32_t start, std::uint32_t mask,
                        std::uint32_t& value);

// A list of hash functions that may be changed from any thread while another calls it. The list itself is
// never changed: a change builds a new one and swaps it in with compare-and-exchange, retried until no
// other change came in between, so a caller walks a stable list.
class HashStringEvent {
public:
    using HashString = CallbackOut<const std::string&, std::uint32_t>;

    HashStringEvent() = default;
    HashStringEvent(const HashStringEvent&) = delete;
    HashStringEvent& operator=(const HashStringEvent&) = delete;

    // A null function is ignored.
    void Add(const HashString& hasher);
    // Drops the last entry equal to `hasher` (same function, same target); nothing when none is equal.
    void Remove(const HashString& hasher);
    HashStringEvent& operator+=(const HashString& hasher) {
        Add(hasher);
        return *this;
    }
    HashStringEvent& operator-=(const HashString& hasher) {
        Remove(hasher);
        return *this;
    }

    std::size_t Count() const;
    // Calls every function in order and keeps the last result; false, leaving `hash` alone, when the list
    // is empty.
    bool Invoke(const std::string& s, std::uint32_t& hash) const;

private:
    using List = std::vector<HashString>;
    // Read and swapped only through the std::atomic_* functions for shared_ptr.
    std::shared_ptr<const List> list_;
};

}  // namespace Common
