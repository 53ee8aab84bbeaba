#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/runtime/Errors.h"

namespace engine {

// Every data file the engine reads keeps its key order, so a saved file reads back in the same order.
using Json = nlohmann::ordered_json;

// A data file that breaks its format. The message names the file and where in it the fault is.
class DataFormatError : public Error {
public:
    explicit DataFormatError(const std::string& what) : Error(what) {}
};

namespace datafile {

// Parses UTF-8 JSON text; `file` names the source in errors.
Json Parse(const std::string& text, const std::string& file);
// Reads and parses a file; a missing or unreadable file is a DataFormatError too.
Json ReadFile(const std::filesystem::path& path, const std::string& file);
std::string ReadBytes(const std::filesystem::path& path);

// Refuses a document whose `format` is not the expected one or whose `version` is not supported.
void RequireFormat(const Json& doc, const std::string& format, int version, const std::string& file);

// Readers of the common value shapes; each throws DataFormatError naming `where`.
float Number(const Json& v, const std::string& where);
int Integer(const Json& v, const std::string& where);
std::string String(const Json& v, const std::string& where);
bool Bool(const Json& v, const std::string& where);
Vector2 ReadVector2(const Json& v, const std::string& where);
Vector3 ReadVector3(const Json& v, const std::string& where);
Vector4 ReadVector4(const Json& v, const std::string& where);
// "#RRGGBBAA" (or "#RRGGBB") or four floats.
Color ReadColor(const Json& v, const std::string& where);
// [x, y, w, h].
Rect ReadRect(const Json& v, const std::string& where);

// A float as the shortest text that reads back as the same float, held as a JSON number.
Json FloatJson(float value);
Json VectorJson(std::initializer_list<float> values);
// "#RRGGBBAA" when every channel is a whole byte, four floats otherwise: both read back the same.
Json ColorJson(Color color);

// A member that is there and not null, else none.
const Json* Optional(const Json& v, const char* key);
// An array member: a missing (or null) one reads as empty, any other kind is a DataFormatError naming `where`.
const Json& Array(const Json& v, const char* key, const std::string& where);

// The kind of a JSON value in words, for messages ("a string", "an array").
std::string KindName(const Json& v);

}  // namespace datafile
}  // namespace engine
