#include "engine/runtime/Boxed.h"

#include <fmt/format.h>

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

}  // namespace

void Boxed::FailCast(const std::string& target) const {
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
                if (ops_->hash) h = Mix(h, ops_->hash(obj_.get()));
            } else {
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
