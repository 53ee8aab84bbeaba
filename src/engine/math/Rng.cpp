#include "engine/math/Rng.h"

#include <locale>
#include <sstream>
#include <string>

namespace engine {
namespace {

std::size_t CountTokens(const std::string& text) {
    std::istringstream in(text);
    std::string token;
    std::size_t count = 0;
    while (in >> token) ++count;
    return count;
}

// A plain decimal number that fits 32 bits.
bool IsWord(const std::string& token) {
    if (token.empty() || token.size() > 10) return false;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
    }
    return std::stoull(token) <= 0xFFFFFFFFull;
}

}  // namespace

std::uint32_t Rng::FreshSeed() {
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

int Rng::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    // Multiply-and-shift maps a 32-bit draw onto [0, span). Draws whose low half falls below
    // 2^32 mod span would make some results more likely than others, so they are drawn again.
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(product >> 32));
}

float Rng::Range(float lo, float hiInclusive) {
    const float t = Value();
    // This form hits both ends exactly (t == 0 gives lo, t == 1 gives hi) and cannot overflow.
    const float value = lo * (1.0f - t) + hiInclusive * t;
    const float least = lo < hiInclusive ? lo : hiInclusive;
    const float most = lo < hiInclusive ? hiInclusive : lo;
    if (value < least) return least;
    if (value > most) return most;
    return value;
}

float Rng::Value() {
    // The top 24 bits fit a float's mantissa exactly, so every step of the grid is representable.
    constexpr float kSteps = 16777215.0f;  // 2^24 - 1
    return static_cast<float>(Next() >> 8) / kSteps;
}

Vector2 Rng::InsideUnitCircle() {
    // Rejection from the enclosing square: uniform, and the accepted point passes the same float test
    // that its magnitude is computed from, so it is never longer than 1.
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

std::string Rng::State() const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << engine_;
    return out.str();
}

bool Rng::SetState(const std::string& state) {
    // The standard library reads whatever numbers it is given into the state words without checking
    // them, so the text is checked first: as many decimal numbers as State() writes (the state words,
    // then the read position), each within 32 bits, and the words not all zero (a Mersenne Twister whose
    // words are all zero returns zeros for ever).
    static const std::size_t kTokenCount = CountTokens(Rng().State());
    std::istringstream tokens(state);
    std::string token;
    std::size_t count = 0;
    bool anyWordNonZero = false;
    while (tokens >> token) {
        if (++count > kTokenCount || !IsWord(token)) return false;
        if (count < kTokenCount) anyWordNonZero = anyWordNonZero || token.find_first_not_of('0') != std::string::npos;
    }
    if (count != kTokenCount || !anyWordNonZero) return false;

    std::istringstream in(state);
    in.imbue(std::locale::classic());
    std::mt19937 restored;
    in >> restored;
    if (in.fail()) return false;
    engine_ = restored;
    return true;
}

}  // namespace engine
