/*
 * Checks JSON documents and turns their members into engine values, and writes floats and colours
 * back in a form that reads the same. A loader normally calls RequireFormat first, which proves
 * that the document is an object, then picks members with Optional or Array and hands them to the
 * typed readers. The caller builds up the `where` text, and a failed check throws DataFormatError
 * with it. Nothing is kept between calls except one constant empty array.
 */
#include "engine/assets/DataFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/json/BoundedJson.h"

namespace engine::datafile {

Json Parse(const std::string& text, const std::string& file) {
    // Data files arrive with updates too: read within the outside-JSON limits.
    try {
        return safejson::Parse<Json>(text, file);
    } catch (const safejson::JsonRefused& e) {
        // Loaders then need to catch only DataFormatError for refused text as well as for wrong
        // values.
        throw DataFormatError(e.what());
    }
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFormatError(path.string() + ": cannot be read");
    std::ostringstream out;
    // An empty file inserts nothing and sets the fail state of `out`, but str() still gives the
    // empty text, so no error is thrown here.
    out << in.rdbuf();
    return out.str();
}

Json ReadFile(const std::filesystem::path& path, const std::string& file) { return Parse(ReadBytes(path), file); }

void RequireFormat(const Json& doc, const std::string& format, int version, const std::string& file) {
    if (!doc.is_object()) throw DataFormatError(file + ": the document is not an object");
    auto f = doc.find("format");
    // The type is tested before get, which would otherwise throw the JSON library's own exception
    // instead of a DataFormatError.
    if (f == doc.end() || !f->is_string() || f->get<std::string>() != format) {
        throw DataFormatError(file + ": format is not \"" + format + "\"");
    }
    auto v = doc.find("version");
    if (v == doc.end() || !v->is_number_integer()) throw DataFormatError(file + ": version is missing");
    // Compared as 64 bits: cut down to an int, 4294967297 would pass for version 1.
    if (v->get<std::int64_t>() != version) {
        throw DataFormatError(file + ": unknown version " + std::to_string(v->get<std::int64_t>()) +
                              " (supported: " + std::to_string(version) + ")");
    }
}

// The pointer leads into `v`, so it holds only while that document lives and is not changed. On a
// value that is not an object find gives end, and the result is none.
const Json* Optional(const Json& v, const char* key) {
    auto it = v.find(key);
    return it == v.end() || it->is_null() ? nullptr : &*it;
}

const Json& Array(const Json& v, const char* key, const std::string& where) {
    // Static because the function returns a reference; a local empty array would be gone by the
    // time the caller walks it.
    static const Json empty = Json::array();
    const Json* a = Optional(v, key);
    if (!a) return empty;
    if (!a->is_array()) throw DataFormatError(where + "." + key + ": expected an array, got " + KindName(*a));
    return *a;
}

std::string KindName(const Json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    // is_number is true for integers too, so this test has to come first.
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "an object";
}

namespace {

// Being noreturn, it lets the readers use the value right after the check without an else branch.
[[noreturn]] void Expected(const std::string& what, const Json& v, const std::string& where) {
    throw DataFormatError(where + ": expected " + what + ", got " + KindName(v));
}

std::vector<float> Floats(const Json& v, std::size_t count, const std::string& what, const std::string& where) {
    // The count must match exactly: three numbers for a Vector2 are refused, not cut to two.
    if (!v.is_array() || v.size() != count) Expected(what, v, where);
    std::vector<float> out;
    for (const auto& x : v) {
        if (!x.is_number()) Expected(what, v, where);
        out.push_back(x.get<float>());
    }
    return out;
}

}  // namespace

float Number(const Json& v, const std::string& where) {
    // Integers pass too, so 3 reads as 3.0f.
    if (!v.is_number()) Expected("a number", v, where);
    return v.get<float>();
}

int Integer(const Json& v, const std::string& where) {
    if (!v.is_number_integer()) Expected("an integer", v, where);
    // Read as 64 bits first, so that 2147483648 is seen to be out of range before the cast to int.
    // A value written as 2.0 is already refused above, being no JSON integer.
    auto x = v.get<std::int64_t>();
    if (x < INT32_MIN || x > INT32_MAX) throw DataFormatError(where + ": integer out of range");
    return static_cast<int>(x);
}

std::string String(const Json& v, const std::string& where) {
    if (!v.is_string()) Expected("a string", v, where);
    return v.get<std::string>();
}

bool Bool(const Json& v, const std::string& where) {
    if (!v.is_boolean()) Expected("a boolean", v, where);
    return v.get<bool>();
}

Vector2 ReadVector2(const Json& v, const std::string& where) {
    auto f = Floats(v, 2, "[x,y]", where);
    return {f[0], f[1]};
}

Vector3 ReadVector3(const Json& v, const std::string& where) {
    auto f = Floats(v, 3, "[x,y,z]", where);
    return {f[0], f[1], f[2]};
}

Vector4 ReadVector4(const Json& v, const std::string& where) {
    auto f = Floats(v, 4, "[x,y,z,w]", where);
    return {f[0], f[1], f[2], f[3]};
}

Rect ReadRect(const Json& v, const std::string& where) {
    auto f = Floats(v, 4, "[x,y,w,h]", where);
    return {f[0], f[1], f[2], f[3]};
}

Color ReadColor(const Json& v, const std::string& where) {
    // The four floats are taken as they stand, without clamping to 0..1.
    if (v.is_array()) {
        auto f = Floats(v, 4, "a colour", where);
        return {f[0], f[1], f[2], f[3]};
    }
    if (!v.is_string()) Expected("a colour \"#RRGGBBAA\" or four floats", v, where);
    const std::string s = v.get<std::string>();
    if ((s.size() != 9 && s.size() != 7) || s[0] != '#') {
        throw DataFormatError(where + ": \"" + s + "\" is not a colour \"#RRGGBBAA\"");
    }
    // Alpha starts at 255, so the short form "#FF8000" gives 255, 128, 0, 255 and is opaque.
    unsigned bytes[4] = {0, 0, 0, 255};
    // `i` is the offset of a digit pair after the '#': 0, 2, 4 for seven characters, and 6 as well
    // for nine.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, value, 16);
        // from_chars stops at the first character that is no hex digit and still reports success,
        // so "1G" would read as 1 without the check on `end`.
        if (ec != std::errc() || end != s.data() + 3 + i) {
            throw DataFormatError(where + ": \"" + s + "\" is not a colour \"#RRGGBBAA\"");
        }
        bytes[i / 2] = value;
    }
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

Json FloatJson(float value) {
    // JSON has no NaN or infinity, so these become 0.
    if (!std::isfinite(value)) return Json(0.0);
    // Whole values are written as integers, 3 and not 3.0. The 1e9 limit also keeps the cast
    // within the range of int64.
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return Json(static_cast<std::int64_t>(value));
    char buffer[32];
    // Without a precision to_chars gives the shortest text that identifies the float: 0.1f becomes
    // "0.1", where plain widening to double would print 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    // The shortest float text read as a double prints back as that same text.
    return Json(std::strtod(std::string(buffer, end).c_str(), nullptr));
}

Json VectorJson(std::initializer_list<float> values) {
    Json out = Json::array();
    for (float v : values) out.push_back(FloatJson(v));
    return out;
}

Json ColorJson(Color c) {
    const float channels[4] = {c.r, c.g, c.b, c.a};
    char text[10] = "#";
    for (int i = 0; i < 4; ++i) {
        float scaled = channels[i] * 255.0f;
        long byte = std::lround(scaled);
        // The division is the one ReadColor does, so equality means the hex form gives back the
        // exact float. For 0.5 the scaled 127.5 rounds to 128, and 128/255 is not 0.5, so the
        // whole colour falls back to four floats.
        if (byte < 0 || byte > 255 || static_cast<float>(byte) / 255.0f != channels[i]) {
            return VectorJson({c.r, c.g, c.b, c.a});
        }
        // Size 3 is two digits and the NUL. The last pair lands at 7 and 8 with its NUL at 9,
        // which just fills `text`.
        std::snprintf(text + 1 + 2 * i, 3, "%02X", static_cast<unsigned>(byte));
    }
    return Json(std::string(text));
}

}  // namespace engine::datafile
