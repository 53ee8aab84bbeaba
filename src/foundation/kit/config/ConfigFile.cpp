/*
 * Loads a tree of named nodes with typed properties from an XML or a binary file and answers
 * lookups by dotted path. Load picks the loader by extension; each loader fills one node at a
 * time, recursing into children, and links it behind its last sibling. Lookups go through
 * FindPropertyNodeFrom, which completes bare names with the top of the path stack, searches the
 * node and then follows its inheritance property. The getters differ in how they treat a missing
 * or differently typed property: convert, warn or just report false. Const lookups share one
 * scratch buffer, so an object serves one lookup at a time.
 */
#include "foundation/kit/config/ConfigFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <span>

#include "engine/runtime/Errors.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/config/NumberText.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/FileStream.h"
#include "foundation/kit/io/Utf8Text.h"

namespace Common {

namespace {

std::shared_ptr<LogFile> ConfigLog() { return ULogFile::sharedInstance(); }

// The vector of a property; zero when the property holds none of that kind.
template <class V>
V ConfigVectorOf(const ConfigFile::DataNode& p) {
    const V* v = std::get_if<V>(&p.objValue);
    return v != nullptr ? *v : V{};
}

// Walks the segments of a dotted path; empty segments are dropped.
struct ConfigPathSegments {
    // A view, as are the segments cut from it: the text must outlive both.
    std::string_view text;
    std::size_t pos = 0;

    // For "a..b." the calls give "a", then "b", then false.
    bool Next(std::string_view& segment) {
        while (pos < text.size() && text[pos] == ConfigFile::PATH_SEPS) ++pos;
        if (pos >= text.size()) return false;
        std::size_t end = text.find(ConfigFile::PATH_SEPS, pos);
        if (end == std::string_view::npos) end = text.size();
        segment = text.substr(pos, end - pos);
        // Stays on the separator; the skip loop of the next call moves past it.
        pos = end;
        return true;
    }
};

bool ConfigNameEquals(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char
        // gives for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string ConfigLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool ConfigEndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && ConfigNameEquals(text.substr(text.size() - suffix.size()), suffix, true);
}

// Text and comment nodes do not count, so an element holding just text is treated as having no
// children.
bool ConfigHasChildElement(const pugi::xml_node& node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) return true;
    }
    return false;
}

// The walk has no early exit: a callback that fails sets a flag and returns at once for the
// remaining elements.
template <class F>
void ConfigForEachElement(const pugi::xml_node& node, F&& f) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) f(c);
    }
}

template <class V>
void ConfigReadXmlVector(ConfigFile::DataNode& node, const pugi::xml_node& element, const char* error) {
    V value{};
    // The members the vector type has are found at compile time, and the first null ends the loop:
    // a Vector2 reads v0 and v1, a Vector4 reads v0 to v3.
    float* components[] = {&value.x, &value.y, nullptr, nullptr};
    if constexpr (requires { value.z; }) components[2] = &value.z;
    if constexpr (requires { value.w; }) components[3] = &value.w;
    for (int i = 0; i < 4 && components[i] != nullptr; ++i) {
        const std::string attribute = "v" + std::to_string(i);
        float component = 0.0f;
        // One bad component becomes 0 and is logged; the other components are still read.
        if (!NumberText::Parse(element.attribute(attribute.c_str()).value(), component)) {
            component = 0.0f;
            ConfigLog()->LogError(error);
        }
        *components[i] = component;
    }
    node.objValue = value;
}

// A binary length or count that cannot fit in the bytes left fails before anything is allocated for it.
std::int64_t ConfigBytesLeft(BinaryReader& reader) {
    const Stream& s = reader.BaseStream();
    return s.Length() - s.Position();
}

std::string ConfigReadBinaryText(BinaryReader& reader, std::int64_t length, const char* what) {
    // Callers pass 16-bit or 32-bit lengths, so the cast below keeps the value. A negative length
    // is refused here too.
    if (length < 0 || length > ConfigBytesLeft(reader)) {
        throw engine::FormatError(std::string("The ") + what + " length " + std::to_string(length) +
                                  " does not fit in the config file.");
    }
    const std::vector<std::uint8_t> bytes = reader.ReadBytes(static_cast<std::int32_t>(length));
    if (static_cast<std::int64_t>(bytes.size()) != length) throw engine::EndOfStreamError();
    return std::string(bytes.begin(), bytes.end());
}

float ConfigNarrow(double value) { return static_cast<float>(value); }

// Links a loaded child after `tail` (first when there is none yet) and makes it the tail.
template <class Node>
void ConfigAppendChild(Node& parent, Node*& tail, std::unique_ptr<Node> child) {
    // The back link is a plain pointer. Ownership runs from the parent to its first child and from
    // each sibling to the next.
    child->parent = &parent;
    // Taken before the move, which leaves child empty.
    Node* added = child.get();
    if (tail == nullptr) {
        // This replaces the parent's child list, so a parent that already has children needs its
        // real last child passed as the tail.
        parent.firstChild = std::move(child);
    } else {
        tail->nextSibling = std::move(child);
    }
    tail = added;
}

}  // namespace

// The position in this list is the numeric value of DataType, and binary files store that same
// number. Changing the order would change what existing files mean.
const std::array<std::string_view, 9> ConfigFile::DataTypeName = {
    "", "int", "string", "float", "bool", "unsigned int", "vector2", "vector3", "vector4"};

// --- DataNode and TreeNode

void ConfigFile::DataNode::Clear() {
    type = DataType::UnDefine;
    boolValue = false;
    intValue = 0;
    floatValue = 0.0;
    objValue = std::monostate{};
    nodeName.clear();
}

// Children are still freed by nested destructor calls, one level per generation; the loaders bound
// that depth with MaxNodeDepth.
ConfigFile::TreeNode::~TreeNode() {
    // Siblings are freed in a loop, so a long list does not nest destructor calls.
    std::unique_ptr<TreeNode> next = std::move(nextSibling);
    while (next) next = std::move(next->nextSibling);
}

std::vector<ConfigFile::DataNode>& ConfigFile::TreeNode::props() {
    // Made on first use, so a node without properties holds null here and readers must test the
    // pointer first.
    if (!properties) properties = std::make_unique<std::vector<DataNode>>();
    return *properties;
}

void ConfigFile::TreeNode::Clear() {
    // The links to parent, children and siblings stay in place; just the name and the properties
    // go.
    name.clear();
    properties.reset();
}

// --- Loading

ConfigFile::~ConfigFile() = default;

bool ConfigFile::Load(const std::string& filePath) {
    // With a known extension just that form is tried, in any letter case: "pool.XML" goes to the
    // XML loader. A bare "pool" tries pool.xml and then pool.par, and the message below comes when
    // both fail.
    if (ConfigEndsWithNoCase(filePath, ".xml")) return LoadFromXml(filePath);
    if (ConfigEndsWithNoCase(filePath, ".par")) return LoadFromBin(filePath);
    if (LoadFromXml(filePath + ".xml")) return true;
    if (LoadFromBin(filePath + ".par")) return true;
    ConfigLog()->LogError("Load {0} failed!", filePath);
    return false;
}

void ConfigFile::LinkTopLevel(std::unique_ptr<TreeNode> node, TreeNode*& tail) {
    if (tail == nullptr) {
        // The first node of a load takes the root's place, which frees a tree loaded earlier. Node
        // pointers from that tree are dead from here on.
        m_root = std::move(node);
        tail = m_root.get();
    } else {
        // The parent is left unset: Remove takes a null parent as the sign of a top-level node.
        tail->nextSibling = std::move(node);
        tail = tail->nextSibling.get();
    }
}

bool ConfigFile::LoadFromXml(const std::string& filePath) {
    if (filePath.empty()) return false;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(filePath.c_str());
    if (!parsed) {
        // A file that does not exist is no error here, because Load tries the .xml name first and
        // may still find the .par one.
        if (parsed.status != pugi::status_file_not_found) {
            ConfigLog()->LogError("LoadFromXml Failed: {0}", std::string(parsed.description()) + ": '" + filePath + "'");
        }
        return false;
    }
    const pugi::xml_node rootElement = document.document_element();
    // The document element becomes no node itself; its child elements are the top-level nodes.
    if (!rootElement || !ConfigHasChildElement(rootElement)) return false;
    TreeNode* tail = nullptr;
    bool ok = true;
    ConfigForEachElement(rootElement, [&](const pugi::xml_node& element) {
        if (!ok) return;
        auto node = std::make_unique<TreeNode>();
        // A top-level node that fails ends the load with false, while the nodes linked before it
        // stay in the tree.
        if (!LoadXmlItem(*node, element, 1)) {
            ok = false;
            return;
        }
        LinkTopLevel(std::move(node), tail);
    });
    return ok;
}

bool ConfigFile::LoadItemFromXmlFile(TreeNode& toLoadItem, const pugi::xml_node& se) {
    return LoadXmlItem(toLoadItem, se, 1);
}

bool ConfigFile::LoadXmlItem(TreeNode& toLoadItem, const pugi::xml_node& se, std::int32_t depth) {
    // Checked before the name is read, so an element without child elements is refused and its
    // node stays unnamed.
    if (!ConfigHasChildElement(se)) return false;
    toLoadItem.name = se.attribute("name").value();
    if (std::string_view(se.attribute("nodeType").value()) != "childNode") return false;
    // Bounds the recursion. The node keeps its name but gets no content.
    if (depth > MaxNodeDepth) {
        ConfigLog()->LogError("Config nodes nested too deep in XML file!");
        return false;
    }
    // The node may come from a caller and already have children; new ones are added behind them.
    TreeNode* tail = GetTheLastChildItem(&toLoadItem);
    bool ok = true;
    ConfigForEachElement(se, [&](const pugi::xml_node& element) {
        if (!ok) return;
        const std::string_view nodeType = element.attribute("nodeType").value();
        if (nodeType == "nodeProperty") {
            ConfigForEachElement(element, [&](const pugi::xml_node& pe) {
                // Once a property has an unknown type, the rest of this node is skipped.
                if (!ok) return;
                DataNode data;
                data.nodeName = pe.attribute("name").value();
                data.type = GetTypeFromName(pe.attribute("type").value());
                const char* value = pe.attribute("value").value();
                switch (data.type) {
                    case DataType::INT:
                        // An unreadable number is logged and read as 0, but the property is kept,
                        // so a lookup still finds it.
                        if (!NumberText::Parse(value, data.intValue)) {
                            data.intValue = 0;
                            ConfigLog()->LogError("Invalid integer in XML file!");
                        }
                        break;
                    case DataType::STRING: data.stringValue = value; break;
                    case DataType::FLOAT:
                        if (!NumberText::Parse(value, data.floatValue)) {
                            data.floatValue = 0.0;
                            ConfigLog()->LogError("Invalid float in XML file!");
                        }
                        break;
                    case DataType::Bool: {
                        const std::string lower = ConfigLower(value);
                        // Compared in lower case, so "TRUE" is true. Other texts, such as "1",
                        // give false and an error.
                        data.boolValue = lower == "true";
                        if (lower != "true" && lower != "false") ConfigLog()->LogError("Invalid boolean data in XML file!");
                        break;
                    }
                    case DataType::UINT: {
                        std::uint32_t u = 0;
                        if (!NumberText::Parse(value, u)) {
                            u = 0;
                            ConfigLog()->LogError("Invalid unsigned integer in XML file!");
                        }
                        // Unsigned values share the signed field and keep their bits: 4294967295
                        // is stored as -1, and GetUInt casts it back.
                        data.intValue = static_cast<std::int32_t>(u);
                        break;
                    }
                    case DataType::VECTOR2:
                        ConfigReadXmlVector<engine::Vector2>(data, pe, "Invalid vector2 in XML file!");
                        break;
                    case DataType::VECTOR3:
                        ConfigReadXmlVector<engine::Vector3>(data, pe, "Invalid vector3 in XML file!");
                        break;
                    case DataType::VECTOR4:
                        ConfigReadXmlVector<engine::Vector4>(data, pe, "Invalid vector4 in XML file!");
                        break;
                    // Includes a missing or misspelt type name, which GetTypeFromName turns into
                    // UnDefine.
                    default:
                        ConfigLog()->LogError("Invalid property type.");
                        ok = false;
                        return;
                }
                toLoadItem.props().push_back(std::move(data));
            });
        } else if (nodeType == "childNode") {
            ++toLoadItem.childCount;
            auto child = std::make_unique<TreeNode>();
            // The result is not used: a child that fails is linked with whatever was read, so
            // childCount agrees with the length of the child list.
            LoadXmlItem(*child, element, depth + 1);
            ConfigAppendChild(toLoadItem, tail, std::move(child));
        }
    });
    return ok;
}

bool ConfigFile::LoadFromBin(const std::string& filePath) {
    std::unique_ptr<FileStream> file;
    try {
        // Opening throws on failure. Unlike the XML loader, this one logs a missing file too.
        file = std::make_unique<FileStream>(filePath, FileMode::Open);
    } catch (const std::exception& e) {
        ConfigLog()->LogError("LoadFromBin Failed: {0}", std::string(e.what()));
        return false;
    }
    BinaryReader reader(*file);
    TreeNode* tail = nullptr;
    bool any = false;
    try {
        for (;;) {
            auto node = std::make_unique<TreeNode>();
            // The file has no count of top-level nodes: records are read until the bytes end or a
            // name length of zero appears.
            if (!ReadBinaryItem(*node, reader, 1)) break;
            LinkTopLevel(std::move(node), tail);
            any = true;
        }
    } catch (const std::exception& e) {
        file->Close();
        ConfigLog()->LogError("LoadFromBin Failed: {0}", std::string(e.what()) + ": '" + filePath + "'");
        return false;
    }
    // A file that is empty or starts with a zero name length gave no record at all, which counts
    // as a failure.
    if (!any) {
        ConfigLog()->LogError("LoadFromBin Failed: {0}", "no node record in '" + filePath + "'");
        return false;
    }
    return true;
}

bool ConfigFile::LoadItemFromBinary(TreeNode& toLoadItem, BinaryReader& reader) {
    return ReadBinaryItem(toLoadItem, reader, 1);
}

// A record is the name length and name, the child count, the property count, then the properties
// and after them the children, each child a record of the same form. Reading moves the stream
// forward, so the order of the reads is the file format.
bool ConfigFile::ReadBinaryItem(TreeNode& toLoadItem, BinaryReader& reader, std::int32_t depth) {
    if (ConfigBytesLeft(reader) <= 0) return false;
    const std::int32_t nameLength = reader.ReadInt32();
    if (nameLength == 0) return false;
    // Throws where the XML loader logs and goes on: the records that follow could not be located
    // without reading this one.
    if (depth > MaxNodeDepth) throw engine::FormatError("Config nodes are nested too deep.");
    toLoadItem.name = ConfigReadBinaryText(reader, nameLength, "node name");
    const std::int32_t childCount = reader.ReadInt32();
    const std::int32_t propertyCount = reader.ReadInt32();
    // A child record takes at least its 4-byte name length, a property at least 8 bytes.
    const std::int64_t left = ConfigBytesLeft(reader);
    // Done in 64 bits, since the counts come from the file: 2,000,000,000 properties need at least
    // 16,000,000,000 bytes, a product that 32 bits would wrap. The 8 bytes are the name length and
    // the type number.
    if (childCount < 0 || propertyCount < 0 ||
        static_cast<std::int64_t>(propertyCount) * 8 + static_cast<std::int64_t>(childCount) * 4 > left) {
        throw engine::FormatError("Invalid child or property count " + std::to_string(childCount) + "/" +
                                  std::to_string(propertyCount) + " in config file.");
    }
    for (std::int32_t i = 0; i < propertyCount; ++i) {
        DataNode data;
        data.nodeName = ConfigReadBinaryText(reader, reader.ReadInt32(), "property name");
        // Any number is accepted here, also one that is no DataType; the default case below deals
        // with those.
        data.type = static_cast<DataType>(reader.ReadInt32());
        switch (data.type) {
            case DataType::INT:
            case DataType::UINT: data.intValue = reader.ReadInt32(); break;
            case DataType::STRING: {
                // The length of a text has 16 bits, so a text has at most 32767 bytes. Names have
                // a 32-bit length and are kept as raw bytes, without the decoding done here.
                const std::string bytes = ConfigReadBinaryText(reader, reader.ReadInt16(), "text");
                data.stringValue = Utf8Text::Decode(
                    std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
                break;
            }
            case DataType::FLOAT: data.floatValue = reader.ReadDouble(); break;
            case DataType::Bool: data.boolValue = reader.ReadByte() != 0; break;
            case DataType::VECTOR2: {
                // Read in separate statements because the order in which constructor arguments are
                // evaluated is not fixed, and x must come first in the stream.
                const double x = reader.ReadDouble();
                const double y = reader.ReadDouble();
                data.objValue = engine::Vector2(ConfigNarrow(x), ConfigNarrow(y));
                break;
            }
            case DataType::VECTOR3: {
                const double x = reader.ReadDouble();
                const double y = reader.ReadDouble();
                const double z = reader.ReadDouble();
                data.objValue = engine::Vector3(ConfigNarrow(x), ConfigNarrow(y), ConfigNarrow(z));
                break;
            }
            case DataType::VECTOR4: {
                const double x = reader.ReadDouble();
                const double y = reader.ReadDouble();
                const double z = reader.ReadDouble();
                const double w = reader.ReadDouble();
                data.objValue = engine::Vector4(ConfigNarrow(x), ConfigNarrow(y), ConfigNarrow(z), ConfigNarrow(w));
                break;
            }
            // No value bytes are read for an unknown type. The property is kept with its name and
            // type, where the XML loader would stop.
            default: break;
        }
        toLoadItem.props().push_back(std::move(data));
    }
    // The loop below links exactly this many children or throws.
    toLoadItem.childCount = childCount;
    TreeNode* tail = nullptr;
    for (std::int32_t i = 0; i < childCount; ++i) {
        auto child = std::make_unique<TreeNode>();
        // A child record with a zero name length returns false after its 4 bytes; the empty node
        // is still linked, so the count holds.
        ReadBinaryItem(*child, reader, depth + 1);
        ConfigAppendChild(toLoadItem, tail, std::move(child));
    }
    return true;
}

// --- The tree

void ConfigFile::Unload() {
    while (m_root) Remove(m_root.get());
}

bool ConfigFile::Remove(TreeNode* deleteNode) {
    if (deleteNode == nullptr) return false;
    // Points at the owning pointer and not at the node, so the first sibling needs no special
    // case. Removing b from a, b, c stops at a's nextSibling, which then takes over c.
    std::unique_ptr<TreeNode>* link = deleteNode->parent != nullptr ? &deleteNode->parent->firstChild : &m_root;
    while (*link && link->get() != deleteNode) link = &(*link)->nextSibling;
    // The node is not in this tree, and nothing has been changed.
    if (!*link) return false;
    // Held here until the method returns. Its siblings must be moved out of it first, or its
    // destructor would free them as well.
    std::unique_ptr<TreeNode> owned = std::move(*link);
    *link = std::move(owned->nextSibling);
    if (deleteNode->parent != nullptr && deleteNode->parent->childCount > 0) --deleteNode->parent->childCount;
    // Empties the node and everything below it; the memory goes when owned leaves scope, after
    // which the caller's pointer is no longer valid.
    DeleteItem(owned.get());
    return true;
}

void ConfigFile::DeleteItem(TreeNode* deleteNode) {
    if (deleteNode == nullptr) return;
    // An explicit stack in place of recursion, so the depth of the tree does not matter. Clear
    // keeps the links, so the tree stays walkable while it is emptied.
    std::vector<TreeNode*> pending{deleteNode};
    while (!pending.empty()) {
        TreeNode* node = pending.back();
        pending.pop_back();
        for (TreeNode* c = node->firstChild.get(); c != nullptr; c = c->nextSibling.get()) pending.push_back(c);
        node->Clear();
    }
}

ConfigFile::TreeNode* ConfigFile::GetTheLastChildItem(TreeNode* node) {
    if (node == nullptr) return nullptr;
    // Walks the whole list, so the loaders keep a tail pointer and do not call this for every
    // child.
    TreeNode* last = node->firstChild.get();
    while (last != nullptr && last->nextSibling) last = last->nextSibling.get();
    return last;
}

ConfigFile::DataType ConfigFile::GetTypeFromName(std::string_view name) {
    // Starts at 1 because entry 0 is the empty name, which must not match a missing type
    // attribute. The comparison is exact: "Int" gives UnDefine.
    for (std::size_t i = 1; i < DataTypeName.size(); ++i) {
        if (DataTypeName[i] == name) return static_cast<DataType>(i);
    }
    return DataType::UnDefine;
}

// --- Current path

void ConfigFile::SetCurrentPath(const std::string& currentPath) {
    // Replaces the top entry and leaves the ones below it; just an empty stack grows.
    if (m_pathStack.empty()) {
        m_pathStack.push_back(currentPath);
    } else {
        m_pathStack.back() = currentPath;
    }
}

std::string ConfigFile::GetCurrentPath() const { return m_pathStack.empty() ? std::string() : m_pathStack.back(); }

void ConfigFile::PushPath(const std::string& currentPath) {
    m_pathStack.push_back(currentPath);
    // The limit gives a warning and nothing more: the path is already pushed, so each PushPath
    // still pairs with one PopPath.
    if (m_pathStack.size() > MaxPathStack) ConfigLog()->LogWarning("Config path stack overflow!");
}

void ConfigFile::PopPath() {
    if (!m_pathStack.empty()) m_pathStack.pop_back();
}

// --- Lookups

const ConfigFile::DataNode* ConfigFile::FindOwn(std::string_view path, TreeNode*& treeNode, bool ignoreCase,
                                                TreeNode*& reached, std::string_view& lastSegment) const {
    // The two nodes handed back differ: treeNode is the top-level node named by the first segment,
    // set even when the rest fails, while reached is the node whose properties were searched and
    // stays null when a node on the way is missing.
    treeNode = nullptr;
    reached = nullptr;
    ConfigPathSegments segments{path};
    std::string_view first;
    std::string_view current;
    // A path needs at least a node and a property name, so a single segment finds nothing.
    if (!segments.Next(first) || !segments.Next(current)) return nullptr;
    TreeNode* node = m_root.get();
    while (node != nullptr && node->name != first) node = node->nextSibling.get();
    if (node == nullptr) return nullptr;
    treeNode = node;
    std::string_view next;
    // Reads one segment ahead, so a segment is taken as a child node just when another follows it.
    // For "A.B.c" the child B of A is entered when c is read, and c is left over as the property
    // name.
    while (segments.Next(next)) {
        TreeNode* child = node->firstChild.get();
        while (child != nullptr && child->name != current) child = child->nextSibling.get();
        if (child == nullptr) return nullptr;
        node = child;
        current = next;
    }
    reached = node;
    // A view into the caller's path, valid as long as that text is unchanged.
    lastSegment = current;
    if (!node->properties) return nullptr;
    for (const DataNode& p : *node->properties) {
        // Letter case can be ignored for the property name alone; node names above are compared
        // exactly. Of several properties with the same name the first wins.
        if (ConfigNameEquals(p.nodeName, current, ignoreCase)) return &p;
    }
    return nullptr;
}

const ConfigFile::DataNode* ConfigFile::FindPropertyNodeFrom(std::string_view propertyPath, TreeNode*& treeNode,
                                                             bool ignoreCase) const {
    std::string_view path = propertyPath;
    // A name without a separator is relative to the current path: with "Root.SimplePool" on the
    // stack, "PoolMinCount" becomes "Root.SimplePool.PoolMinCount". A path that contains a
    // separator is taken as complete. With an empty stack the bare name remains a single segment
    // and is not found.
    if (propertyPath.find(PATH_SEPS) == std::string_view::npos) {
        m_scratch.clear();
        if (!m_pathStack.empty()) m_scratch += m_pathStack.back();
        m_scratch += PATH_SEPS;
        m_scratch += propertyPath;
        path = m_scratch;
    }
    TreeNode* reached = nullptr;
    std::string_view last;
    const DataNode* found = FindOwn(path, treeNode, ignoreCase, reached, last);
    // Inheritance starts from a node that exists but lacks the property; a path with a missing
    // node ends here.
    if (found != nullptr || reached == nullptr) return found;

    // Inheritance: each hop names a full path; a node met twice, or a chain past the hop limit, ends it.
    const std::string lastName(last);
    std::vector<const TreeNode*> visited{reached};
    std::string hopPath;
    for (std::int32_t hop = 0;; ++hop) {
        const DataNode* inherit = nullptr;
        if (reached->properties) {
            for (const DataNode& p : *reached->properties) {
                // Matched exactly, even when the caller ignores letter case.
                if (p.nodeName == INHERIT_FROM) {
                    inherit = &p;
                    break;
                }
            }
        }
        // The ordinary end of a chain: this node inherits from nowhere, or its entry is no text.
        if (inherit == nullptr || inherit->type != DataType::STRING) return nullptr;
        if (hop >= MaxInheritHops) {
            ConfigLog()->LogWarning("Inherit chain of {0} does not end!", std::string(propertyPath));
            return nullptr;
        }
        // The text names the node to inherit from, and the property asked for is added:
        // "Base.Item" and "size" give "Base.Item.size". The current path plays no part, since
        // FindOwn is called directly.
        hopPath = inherit->stringValue;
        hopPath += PATH_SEPS;
        hopPath += lastName;
        TreeNode* hopTop = nullptr;
        TreeNode* next = nullptr;
        std::string_view unused;
        // Uses its own top node, so the caller's treeNode keeps belonging to the path that was
        // asked for.
        found = FindOwn(hopPath, hopTop, ignoreCase, next, unused);
        // Either the property was found, or the inherited path leads to no node and null is
        // returned without a message.
        if (found != nullptr || next == nullptr) return found;
        // When A inherits from B and B from A, the second hop arrives at A again and stops here.
        if (std::find(visited.begin(), visited.end(), next) != visited.end()) {
            ConfigLog()->LogWarning("Inherit chain of {0} does not end!", std::string(propertyPath));
            return nullptr;
        }
        visited.push_back(next);
        reached = next;
    }
}

const ConfigFile::DataNode* ConfigFile::FindPropertyNodeFrom(const std::vector<std::int32_t>& indexPath) const {
    if (indexPath.size() < 2) return nullptr;
    TreeNode* node = m_root.get();
    TreeNode* picked = nullptr;
    for (std::size_t i = 0; i + 1 < indexPath.size(); ++i) {
        for (std::int32_t k = 0; k < indexPath[i] && node != nullptr; ++k) node = node->nextSibling.get();
        if (node == nullptr) return nullptr;
        picked = node;
        node = node->firstChild.get();
        if (node == nullptr) return nullptr;
    }
    // The last number picks a property by its position, and it is checked against both ends before
    // it is used as an index.
    const std::int32_t last = indexPath.back();
    if (picked == nullptr || !picked->properties || last < 0 ||
        static_cast<std::size_t>(last) >= picked->properties->size()) {
        return nullptr;
    }
    return &(*picked->properties)[static_cast<std::size_t>(last)];
}

std::int32_t ConfigFile::GetChildCount(std::string_view path) const {
    TreeNode* top = nullptr;
    FindPropertyNodeFrom(path, top, false);
    return top != nullptr ? top->childCount : 0;
}

// --- Getters

namespace {

// The converting getters: a property of the asked type is taken as it is; a missing one is an error; any
// other is converted after a warning, and one that cannot be is an error too. The default value then.
template <class T, class Exact, class Convert>
T ConfigConvertingGet(const ConfigFile& file, std::string_view propertyPath, bool ignoreCase,
                      ConfigFile::DataType type, const std::string& typeName, Exact&& exact, Convert&& convert) {
    ConfigFile::TreeNode* top = nullptr;
    const ConfigFile::DataNode* p = file.FindPropertyNodeFrom(propertyPath, top, ignoreCase);
    // An exact match returns before a message or the copy of the path is made.
    if (p != nullptr && p->type == type) return exact(*p);
    const std::string path(propertyPath);
    if (p == nullptr) {
        ConfigLog()->LogError("Property{0} not found", path);
        return T{};
    }
    ConfigLog()->LogWarning("Convert {0} to " + typeName + "...", path);
    // The optional tells a converted 0 or false, which is a result, from a failed conversion.
    if (const std::optional<T> value = convert(*p)) return *value;
    ConfigLog()->LogError("Can't convert {0} to " + typeName + " type!", path);
    return T{};
}

// A property of another kind read as the integer T: a text through NumberText, a float cut toward zero
// and held to T's range (NaN as 0), a Boolean as 1 or 0, the other integer kind by its bits.
template <class T>
std::optional<T> ConfigIntegerFrom(const ConfigFile::DataNode& p) {
    using Type = ConfigFile::DataType;
    switch (p.type) {
        case Type::STRING: {
            T value = 0;
            // A text that is no number for T falls through to the empty result, and the caller
            // logs the error.
            if (NumberText::Parse(p.stringValue, value)) return value;
            break;
        }
        case Type::FLOAT: {
            const double v = p.floatValue;
            // Tested first, because NaN fails both comparisons below and would reach the cast.
            if (std::isnan(v)) return T{0};
            // Casting a double outside T's range is undefined, so the ends are handled before the
            // cast. As a signed 32-bit integer 3e10 gives 2147483647 and -2.9 gives -2; as an
            // unsigned one -5 gives 0.
            if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
            if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
            return static_cast<T>(v);
        }
        case Type::Bool: return p.boolValue ? T{1} : T{0};
        case Type::INT:
        // An INT of -1 read as unsigned gives 4294967295, and a UINT of 4294967295 read as signed
        // gives -1.
        case Type::UINT: return static_cast<T>(p.intValue);
        // Vectors and properties of unknown type have no integer form.
        default: break;
    }
    return std::nullopt;
}

// The plain getters: no message for a missing property, a warning for one of another type.
template <class T, class F>
T ConfigPlainGet(const ConfigFile& file, std::string_view propertyPath, bool ignoreCase, ConfigFile::DataType type,
                 F&& take) {
    ConfigFile::TreeNode* top = nullptr;
    const ConfigFile::DataNode* p = file.FindPropertyNodeFrom(propertyPath, top, ignoreCase);
    // The caller cannot tell this from a stored zero or empty text; the TryGet methods report the
    // difference.
    if (p == nullptr) return T{};
    // No conversion here: asking for a float where the file has an int gives 0 and a warning,
    // although GetInt does convert the other way.
    if (p->type != type) {
        ConfigLog()->LogWarning("Property{0} not found or type mismatch", std::string(propertyPath));
        return T{};
    }
    return take(*p);
}

}  // namespace

bool ConfigFile::GetBool(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigConvertingGet<bool>(
        *this, propertyPath, ignoreCase, DataType::Bool, "bool", [](const DataNode& p) { return p.boolValue; },
        [](const DataNode& p) -> std::optional<bool> {
            // Non-zero means true, and the stored bits are enough to decide that for both integer
            // kinds.
            if (p.type == DataType::INT || p.type == DataType::UINT) return p.intValue != 0;
            if (p.type == DataType::STRING) {
                const std::string lower = ConfigLower(p.stringValue);
                if (lower == "true") return true;
                if (lower == "false") return false;
            }
            // Floats, vectors and texts other than true or false end here, so the getter logs an
            // error and returns false.
            return std::nullopt;
        });
}

std::int32_t ConfigFile::GetInt(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigConvertingGet<std::int32_t>(*this, propertyPath, ignoreCase, DataType::INT, "int",
                                             [](const DataNode& p) { return p.intValue; },
                                             &ConfigIntegerFrom<std::int32_t>);
}

std::uint32_t ConfigFile::GetUInt(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigConvertingGet<std::uint32_t>(*this, propertyPath, ignoreCase, DataType::UINT, "uint",
                                              [](const DataNode& p) { return static_cast<std::uint32_t>(p.intValue); },
                                              &ConfigIntegerFrom<std::uint32_t>);
}

const ConfigFile::DataNode* ConfigFile::FindTyped(std::string_view propertyPath, DataType type, bool ignoreCase) const {
    TreeNode* top = nullptr;
    const DataNode* p = FindPropertyNodeFrom(propertyPath, top, ignoreCase);
    // A missing property and one of another type look the same to the caller.
    return p != nullptr && p->type == type ? p : nullptr;
}

float ConfigFile::GetFloat(std::string_view propertyPath, bool ignoreCase) const {
    // Values are stored as double and narrowed here; GetDouble reads the same FLOAT property at
    // full precision.
    return ConfigPlainGet<float>(*this, propertyPath, ignoreCase, DataType::FLOAT,
                                 [](const DataNode& p) { return static_cast<float>(p.floatValue); });
}

double ConfigFile::GetDouble(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigPlainGet<double>(*this, propertyPath, ignoreCase, DataType::FLOAT,
                                  [](const DataNode& p) { return p.floatValue; });
}

std::string ConfigFile::GetString(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigPlainGet<std::string>(*this, propertyPath, ignoreCase, DataType::STRING,
                                       [](const DataNode& p) { return p.stringValue; });
}

engine::Vector2 ConfigFile::GetVector2(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigPlainGet<engine::Vector2>(*this, propertyPath, ignoreCase, DataType::VECTOR2,
                                           [](const DataNode& p) { return ConfigVectorOf<engine::Vector2>(p); });
}

engine::Vector3 ConfigFile::GetVector3(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigPlainGet<engine::Vector3>(*this, propertyPath, ignoreCase, DataType::VECTOR3,
                                           [](const DataNode& p) { return ConfigVectorOf<engine::Vector3>(p); });
}

engine::Vector4 ConfigFile::GetVector4(std::string_view propertyPath, bool ignoreCase) const {
    return ConfigPlainGet<engine::Vector4>(*this, propertyPath, ignoreCase, DataType::VECTOR4,
                                           [](const DataNode& p) { return ConfigVectorOf<engine::Vector4>(p); });
}

// --- Tries: exact type only, never a message.

bool ConfigFile::TryGet_Bool(std::string_view propertyPath, bool& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::Bool, ignoreCase);
    // The output is written on failure as well, so a default placed in it beforehand does not
    // survive. The other TryGet methods do the same.
    value = p != nullptr && p->boolValue;
    return p != nullptr;
}

bool ConfigFile::TryGet_Int(std::string_view propertyPath, std::int32_t& value, bool ignoreCase) const {
    // An unsigned property is refused here, even if its value would fit; GetInt would convert it.
    const DataNode* p = FindTyped(propertyPath, DataType::INT, ignoreCase);
    value = p != nullptr ? p->intValue : 0;
    return p != nullptr;
}

bool ConfigFile::TryGet_UInt(std::string_view propertyPath, std::uint32_t& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::UINT, ignoreCase);
    value = p != nullptr ? static_cast<std::uint32_t>(p->intValue) : 0u;
    return p != nullptr;
}

bool ConfigFile::TryGet_Float(std::string_view propertyPath, float& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::FLOAT, ignoreCase);
    // Accepts the same properties as TryGet_Double, since the file knows a single floating-point
    // type.
    value = p != nullptr ? static_cast<float>(p->floatValue) : 0.0f;
    return p != nullptr;
}

bool ConfigFile::TryGet_Double(std::string_view propertyPath, double& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::FLOAT, ignoreCase);
    value = p != nullptr ? p->floatValue : 0.0;
    return p != nullptr;
}

bool ConfigFile::TryGet_String(std::string_view propertyPath, std::string& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::STRING, ignoreCase);
    // Copies the text, so the result stays valid after the tree is unloaded.
    value = p != nullptr ? p->stringValue : std::string();
    return p != nullptr;
}

bool ConfigFile::TryGet_Vector2(std::string_view propertyPath, engine::Vector2& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::VECTOR2, ignoreCase);
    // Each vector size is its own type: a VECTOR3 property gives false and a zero vector here, not
    // its first two components.
    value = p != nullptr ? ConfigVectorOf<engine::Vector2>(*p) : engine::Vector2{};
    return p != nullptr;
}

bool ConfigFile::TryGet_Vector3(std::string_view propertyPath, engine::Vector3& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::VECTOR3, ignoreCase);
    value = p != nullptr ? ConfigVectorOf<engine::Vector3>(*p) : engine::Vector3{};
    return p != nullptr;
}

bool ConfigFile::TryGet_Vector4(std::string_view propertyPath, engine::Vector4& value, bool ignoreCase) const {
    const DataNode* p = FindTyped(propertyPath, DataType::VECTOR4, ignoreCase);
    value = p != nullptr ? ConfigVectorOf<engine::Vector4>(*p) : engine::Vector4{};
    return p != nullptr;
}

}  // namespace Common
