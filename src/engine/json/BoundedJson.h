#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/runtime/Errors.h"

// The one way to read JSON that comes from outside (server replies, scripts, platform answers, table cells,
// data files): within a nesting depth and a size, so no later walk over the tree can run out of stack, and
// texts of values that never recurse. The library's own dump and copy recurse once per level; a reply nested
// 100,000 deep would overflow the stack in either.
namespace engine::safejson {

// The game's deepest data nests 23 levels (the guild info template), the server scripts 10: 64 leaves
// margin for content to grow while every recursive walk stays shallow.
inline constexpr int kMaxDepth = 64;
// The largest document the client ships is 230 KB and a server frame holds 256 KB.
inline constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

struct Limits {
    int maxDepth = kMaxDepth;
    std::size_t maxBytes = kMaxBytes;
};

// JSON text refused: not JSON, nested too deep or too large. The message names the source and the reason.
class JsonRefused : public Error {
public:
    enum class Reason { Syntax, Depth, Size };
    JsonRefused(Reason reason, const std::string& what) : Error(what), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// Parses `text` within `limits`; throws JsonRefused whose message begins with `source`.
template <class J = nlohmann::json>
J Parse(std::string_view text, std::string_view source, const Limits& limits = {});

// Parses `text` within `limits`, never throwing: text past a limit writes one error line naming `source`
// and reads as a discarded value; text that is not JSON reads as a discarded value without a line (callers
// for whom an empty or malformed text is a fault say so in their own terms).
template <class J = nlohmann::json>
J Read(std::string_view text, std::string_view source, const Limits& limits = {});

// The compact text of `value`, the same as the library's dump() (invalid UTF-8 replaced), written without
// recursion.
template <class J>
std::string Text(const J& value);

// The start of Text(value), at most `maxBytes` bytes (cut on a character boundary) and "..." when cut: for
// messages about a value, which never copy a whole reply into the log.
template <class J>
std::string Excerpt(const J& value, std::size_t maxBytes = 120);

}  // namespace engine::safejson
