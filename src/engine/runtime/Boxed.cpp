/*
 * Implements the parts of the untyped box that do not depend on a template type: text output,
 * equality, hashing, cast failure and the shared text table. The methods switch on rep_, which
 * tells which of int_, uint_, real_ or obj_ holds the value; for values and references, ops_
 * supplies what the type itself can do. Equals and Hash must change together, since boxes that
 * compare equal have to hash alike.
 */
#include "engine/runtime/Boxed.h"

#include <fmt/format.h>

#include <atomic>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string RealText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero prints without its sign, as the reference runtime's default text does.
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

// The shared texts: open addressing over a fixed array, each slot written once (by a compare-and-swap)
// and never changed after, so a reader needs no lock. The entries live as long as the process: boxes
// hold them without a count.
struct SharedTextEntry {
    std::uint64_t hash;
    std::string text;
};
constexpr std::size_t kSharedTextSlots = 16384;
constexpr std::size_t kSharedTextProbes = 8;
constexpr std::size_t kSharedTextMaxBytes = 256;
std::atomic<const SharedTextEntry*> g_sharedTexts[kSharedTextSlots];

std::uint64_t TextHash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps a byte above 127 from being sign-extended and flipping the upper bits of
        // the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Returns the table's copy of the text, adding it if absent, or null when the text is over 256
// bytes or its eight slots all hold other texts. Slots are never emptied, so a search can stop at
// the first empty one: the text cannot lie further along.
const std::string* FindOrAddSharedText(std::string_view text) {
    if (text.size() > kSharedTextMaxBytes) return nullptr;
    const std::uint64_t hash = TextHash(text);
    for (std::size_t probe = 0; probe < kSharedTextProbes; ++probe) {
        std::atomic<const SharedTextEntry*>& slot = g_sharedTexts[(hash + probe) % kSharedTextSlots];
        const SharedTextEntry* entry = slot.load(std::memory_order_acquire);
        if (entry == nullptr) {
            auto* fresh = new SharedTextEntry{hash, std::string(text)};
            // The release half of the exchange publishes the finished entry, so a thread that
            // loads the pointer with acquire sees its hash and text complete.
            if (slot.compare_exchange_strong(entry, fresh, std::memory_order_acq_rel, std::memory_order_acquire)) {
                return &fresh->text;
            }
            delete fresh;  // another thread filled the slot first: `entry` is its text
        }
        // Also reached after a lost exchange, so two threads adding the same text end up with one
        // entry. Comparing the hashes first avoids most text comparisons.
        if (entry->hash == hash && entry->text == text) return &entry->text;
    }
    return nullptr;
}

}  // namespace

Boxed Boxed::SharedText(std::string_view text) {
    const std::string* shared = FindOrAddSharedText(text);
    if (shared == nullptr) return Boxed(std::string(text));
    Boxed box;
    box.rep_ = Rep::Text;
    // No owner to count: the table keeps the text for the life of the process.
    box.obj_ = std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<std::string*>(shared));
    // The same kind and type that Set gives a std::string, so a shared box and a copied one are
    // equal and hash alike.
    box.cpp_ = &typeid(std::string);
    box.typeOf_ = &TypeOf<std::string>;
    return box;
}

void Boxed::FailCast(const std::string& target) const {
    // A null box has no type to name, so it is tested before Type() is dereferenced.
    const std::string from = IsNull() ? std::string("null") : Type()->fullName;
    throw InvalidCastError("Unable to cast object of type '" + from + "' to type '" + target + "'.");
}

std::string Boxed::ToString() const {
    switch (rep_) {
        case Rep::Null:
            return "";
        case Rep::Bool:
            return int_ ? "True" : "False";
        case Rep::Char:
            // Rep::Char also covers char16_t, which prints as its number: 'A' gives "A", u'A'
            // gives "65".
            if (*cpp_ == typeid(char)) return std::string(1, static_cast<char>(int_));
            return std::to_string(int_);
        case Rep::Signed:
            return std::to_string(int_);
        case Rep::Unsigned:
            return std::to_string(uint_);
        case Rep::Float:
            return RealText(real_, 7);
        case Rep::Double:
            return RealText(real_, 15);
        case Rep::Enum: {
            if (const std::string* name = Type()->EnumMemberName(int_)) return *name;
            return std::to_string(int_);
        }
        case Rep::Text:
            return *static_cast<const std::string*>(obj_.get());
        case Rep::Value:
        case Rep::Reference:
            if (ops_ && ops_->toString) return ops_->toString(obj_.get());
            return Type()->fullName;
    }
    return "";
}

void Boxed::AppendTo(std::string& out) const {
    // The longest 64-bit integer takes 20 characters, sign included, so to_chars always has room
    // and its result needs no error check.
    char digits[24];
    switch (rep_) {
        case Rep::Null:
            return;
        case Rep::Bool:
            out += int_ ? "True" : "False";
            return;
        case Rep::Signed:
            out.append(digits, std::to_chars(digits, digits + sizeof digits, int_).ptr);
            return;
        case Rep::Unsigned:
            out.append(digits, std::to_chars(digits, digits + sizeof digits, uint_).ptr);
            return;
        case Rep::Text:
            out += *static_cast<const std::string*>(obj_.get());
            return;
        default:
            out += ToString();
            return;
    }
}

bool Boxed::Equals(const Boxed& other) const {
    // Kind and exact C++ type must both match before values are compared: an int 1 equals neither
    // an unsigned 1 nor a 64-bit 1. Null returns early because its cpp_ is a null pointer.
    if (rep_ != other.rep_) return false;
    if (rep_ == Rep::Null) return true;
    if (*cpp_ != *other.cpp_) return false;
    switch (rep_) {
        case Rep::Null:
            return true;
        case Rep::Bool:
        case Rep::Char:
        case Rep::Signed:
        case Rep::Enum:
            return int_ == other.int_;
        case Rep::Unsigned:
            return uint_ == other.uint_;
        case Rep::Float:
        case Rep::Double:
            return real_ == other.real_;
        case Rep::Text:
            return *static_cast<const std::string*>(obj_.get()) == *static_cast<const std::string*>(other.obj_.get());
        case Rep::Value:
            if (ops_ && ops_->equals) return ops_->equals(obj_.get(), other.obj_.get());
            // A type without == compares by identity: copies of one box share the object and are
            // equal, while two separate boxings of the same value are not.
            return obj_ == other.obj_;
        case Rep::Reference:
            return obj_.get() == other.obj_.get();
    }
    return false;
}

std::size_t Boxed::Hash() const {
    if (rep_ == Rep::Null) return 0;
    std::size_t h = cpp_->hash_code();
    switch (rep_) {
        case Rep::Null:
            break;
        case Rep::Bool:
        case Rep::Char:
        case Rep::Signed:
        case Rep::Enum:
            h = Mix(h, std::hash<std::int64_t>{}(int_));
            break;
        case Rep::Unsigned:
            h = Mix(h, std::hash<std::uint64_t>{}(uint_));
            break;
        case Rep::Float:
        case Rep::Double:
            h = Mix(h, std::hash<double>{}(real_));
            break;
        case Rep::Text:
            h = Mix(h, std::hash<std::string>{}(*static_cast<const std::string*>(obj_.get())));
            break;
        case Rep::Value:
            if (ops_ && ops_->equals) {
                // A type with == but no std::hash keeps the type's hash alone. Its values all
                // collide, but equal ones still agree, which hashing the address would break.
                if (ops_->hash) h = Mix(h, ops_->hash(obj_.get()));
            } else {
                // Without ==, Equals goes by identity, so the address is hashed even if the type
                // has a std::hash.
                h = Mix(h, std::hash<const void*>{}(obj_.get()));
            }
            break;
        case Rep::Reference:
            h = Mix(h, std::hash<const void*>{}(obj_.get()));
            break;
    }
    return h;
}

}  // namespace engine
