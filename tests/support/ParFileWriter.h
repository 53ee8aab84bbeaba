/*
 * Turns one tree of ParNode values into two encodings. ParBytes appends the binary form to a byte
 * vector, and XmlNode appends the text form to a string; both recurse, writing a node's properties
 * before its children. The type code of a property decides which of its value fields is written,
 * and the two forms do not read the same ones, so a fixture has to fill them consistently.
 */
#pragma once

// Writes configuration trees for the ConfigFile tests: the binary ".par" form (the kit itself only reads
// it) and the XML form of the same tree, so one fixture exercises both loaders. Also the raw little-endian
// pieces, for hand-made malformed files.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kittest {

// For types 1, 3, 4 and 5 the binary form takes `number` while the XML takes `text`, so both must
// state the same value. Type 2 uses `text` in both, and types 6 to 8 use `components` in both.
struct ParProperty {
    std::string name;
    std::int32_t type = 0;  // ConfigFile::DataType value
    std::string text;       // the XML value (vectors: components separated by spaces); a string's bytes
    double number = 0.0;    // INT, UINT, FLOAT, Bool
    std::vector<double> components;
};

struct ParNode {
    std::string name;
    std::vector<ParProperty> properties;
    std::vector<ParNode> children;
};

// Each writer returns the object itself, so hand-made byte sequences can be chained.
class ParBytes {
public:
    ParBytes& Int32(std::int32_t v) { return Raw(&v, 4); }
    ParBytes& Int16(std::int16_t v) { return Raw(&v, 2); }
    ParBytes& Byte(std::uint8_t v) { return Raw(&v, 1); }
    ParBytes& Double(double v) { return Raw(&v, 8); }
    ParBytes& Ascii(const std::string& s) { return Raw(s.data(), s.size()); }
    // A 4-byte length and then the characters, with no terminator: "ab" becomes 02 00 00 00 61 62.
    ParBytes& Name(const std::string& s) { return Int32(static_cast<std::int32_t>(s.size())).Ascii(s); }

    ParBytes& Node(const ParNode& node) {
        Name(node.name);
        // The child count precedes the property count, although the properties themselves are
        // written before the children.
        Int32(static_cast<std::int32_t>(node.children.size()));
        Int32(static_cast<std::int32_t>(node.properties.size()));
        for (const ParProperty& p : node.properties) Property(p);
        for (const ParNode& c : node.children) Node(c);
        return *this;
    }

    ParBytes& Property(const ParProperty& p) {
        Name(p.name);
        Int32(p.type);
        switch (p.type) {
            case 1:
            // Going through 64 bits keeps large unsigned values defined: 4294967295 becomes -1,
            // stored as FF FF FF FF.
            case 5: Int32(static_cast<std::int32_t>(static_cast<std::int64_t>(p.number))); break;
            // The length of a string value takes two bytes, unlike the four of a name.
            case 2: Int16(static_cast<std::int16_t>(p.text.size())).Ascii(p.text); break;
            case 3: Double(p.number); break;
            case 4: Byte(p.number != 0 ? 1 : 0); break;
            case 6:
            case 7:
            case 8:
                // No count is written, so the number of components has to match the type: two,
                // three or four.
                for (double c : p.components) Double(c);
                break;
            default: break;
        }
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string str() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    ParBytes& Raw(const void* p, std::size_t n) {
        // The kit's binary form is little-endian, as this machine is.
        const auto* b = static_cast<const std::uint8_t*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
        return *this;
    }

    std::vector<std::uint8_t> bytes_;
};

inline std::string ParFile(const std::vector<ParNode>& topLevel) {
    ParBytes out;
    for (const ParNode& n : topLevel) out.Node(n);
    return out.str();
}

inline std::string XmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

inline void XmlNode(std::string& out, const ParNode& node, const std::string& indent) {
    static const char* const kTypeNames[] = {"", "int", "string", "float", "bool", "unsigned int",
                                             "vector2", "vector3", "vector4"};
    out += indent + "<node nodeType=\"childNode\" name=\"" + XmlEscape(node.name) + "\">\n";
    if (!node.properties.empty()) {
        out += indent + "  <props nodeType=\"nodeProperty\">\n";
        for (const ParProperty& p : node.properties) {
            // A type outside the table gets an empty type name instead of an out-of-range read.
            const char* type = p.type >= 0 && p.type <= 8 ? kTypeNames[p.type] : "";
            out += indent + "    <p name=\"" + XmlEscape(p.name) + "\" type=\"" + type + "\"";
            if (p.type >= 6 && p.type <= 8) {
                for (std::size_t i = 0; i < p.components.size(); ++i) {
                    char buf[64];
                    // Seventeen significant digits let a double be read back exactly.
                    std::snprintf(buf, sizeof buf, " v%zu=\"%.17g\"", i, p.components[i]);
                    out += buf;
                }
            } else {
                out += " value=\"" + XmlEscape(p.text) + "\"";
            }
            out += "/>\n";
        }
        out += indent + "  </props>\n";
    }
    for (const ParNode& c : node.children) XmlNode(out, c, indent + "  ");
    out += indent + "</node>\n";
}

inline std::string XmlFile(const std::vector<ParNode>& topLevel) {
    // XML needs a single root element, whereas the binary form just puts its top-level nodes one
    // after another.
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n";
    for (const ParNode& n : topLevel) XmlNode(out, n, "  ");
    out += "</config>\n";
    return out;
}

}  // namespace kittest
