#include "engine/json/BoundedJson.h"

#include <vector>

#include "engine/console/Console.h"

namespace engine::safejson {

namespace {

// Thrown from the parser's callback to stop at the first level too deep, so the rest is not read.
struct TooDeep {};

template <class J>
std::string LeafText(const J& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes `root` compactly, stopping once more than `cap` bytes are out. Containers are walked with an
// explicit stack, so the depth of the value costs heap, not stack.
template <class J>
std::string Write(const J& root, std::size_t cap) {
    struct Frame {
        const J* node;
        typename J::const_iterator next;
        bool first;
    };
    std::string out;
    std::vector<Frame> open;
    const auto enter = [&](const J& value) {
        if (value.is_object() || value.is_array()) {
            out += value.is_object() ? '{' : '[';
            open.push_back(Frame{&value, value.cbegin(), true});
        } else {
            out += LeafText(value);
        }
    };
    enter(root);
    while (!open.empty() && out.size() <= cap) {
        Frame& top = open.back();
        if (top.next == top.node->cend()) {
            out += top.node->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (!top.first) out += ',';
        top.first = false;
        const auto at = top.next++;
        if (top.node->is_object()) {
            out += LeafText(J(at.key()));
            out += ':';
        }
        enter(*at);  // may grow `open`: `top` is not used after this
    }
    return out;
}

std::string Bytes(std::size_t n) { return std::to_string(n) + " bytes"; }

}  // namespace

template <class J>
J Parse(std::string_view text, std::string_view source, const Limits& limits) {
    if (text.size() > limits.maxBytes) {
        throw JsonRefused(JsonRefused::Reason::Size, std::string(source) + ": JSON of " + Bytes(text.size()) +
                                                         " refused, more than the " + Bytes(limits.maxBytes) +
                                                         " read");
    }
    const int maxDepth = limits.maxDepth;
    // The callback sees the depth of the containers already open when a new one starts.
    const typename J::parser_callback_t bound = [maxDepth](int depth, nlohmann::json::parse_event_t event, J&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return J::parse(text.begin(), text.end(), bound);
    } catch (const TooDeep&) {
        throw JsonRefused(JsonRefused::Reason::Depth, std::string(source) + ": JSON nested deeper than " +
                                                          std::to_string(maxDepth) + " levels refused");
    } catch (const nlohmann::json::exception& e) {
        // A parse error, or a number past a double's range, which the library reports as out of range.
        throw JsonRefused(JsonRefused::Reason::Syntax, std::string(source) + ": not valid JSON: " + e.what());
    }
}

template <class J>
J Read(std::string_view text, std::string_view source, const Limits& limits) {
    try {
        return Parse<J>(text, source, limits);
    } catch (const JsonRefused& e) {
        if (e.reason() != JsonRefused::Reason::Syntax) Console::Error(e.what());
        return J(nlohmann::json::value_t::discarded);
    }
}

template <class J>
std::string Text(const J& value) {
    return Write(value, std::string::npos);
}

template <class J>
std::string Excerpt(const J& value, std::size_t maxBytes) {
    std::string out = Write(value, maxBytes);
    if (out.size() <= maxBytes) return out;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    return out + "...";
}

template nlohmann::json Parse<nlohmann::json>(std::string_view, std::string_view, const Limits&);
template nlohmann::ordered_json Parse<nlohmann::ordered_json>(std::string_view, std::string_view, const Limits&);
template nlohmann::json Read<nlohmann::json>(std::string_view, std::string_view, const Limits&);
template nlohmann::ordered_json Read<nlohmann::ordered_json>(std::string_view, std::string_view, const Limits&);
template std::string Text<nlohmann::json>(const nlohmann::json&);
template std::string Text<nlohmann::ordered_json>(const nlohmann::ordered_json&);
template std::string Excerpt<nlohmann::json>(const nlohmann::json&, std::size_t);
template std::string Excerpt<nlohmann::ordered_json>(const nlohmann::ordered_json&, std::size_t);

}  // namespace engine::safejson
