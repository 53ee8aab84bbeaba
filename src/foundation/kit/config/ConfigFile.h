#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Common {

class BinaryReader;

// A read-only configuration: a tree of named nodes with ordered, typed properties, loaded from the XML form
// (".xml") or the binary form (".par"), and read by dotted paths such as Root.SimplePool.PoolMinCount. A
// path of one name is taken under the newest pushed current path. A node lacking a property asks the node
// its "[inherit]" text names. Used from one thread at a time.
class ConfigFile {
public:
    enum class DataType : std::int32_t {
        UnDefine = 0,
        INT = 1,
        STRING = 2,
        FLOAT = 3,
        Bool = 4,
        UINT = 5,
        VECTOR2 = 6,
        VECTOR3 = 7,
        VECTOR4 = 8,
    };

    // One property. Only the field that `type` names is meaningful; vectors live in objValue.
    class DataNode {
    public:
        bool boolValue = false;
        std::int32_t intValue = 0;
        double floatValue = 0.0;
        std::string stringValue;
        std::variant<std::monostate, engine::Vector2, engine::Vector3, engine::Vector4> objValue;
        DataType type = DataType::UnDefine;
        std::string nodeName;

        void Clear();
    };

    // One node. It owns its first child and its next sibling; parent is a back-pointer.
    class TreeNode {
    public:
        TreeNode() = default;
        explicit TreeNode(std::string nodeName) : name(std::move(nodeName)) {}
        ~TreeNode();
        TreeNode(const TreeNode&) = delete;
        TreeNode& operator=(const TreeNode&) = delete;

        std::string name;
        std::unique_ptr<std::vector<DataNode>> properties;  // made on first use
        TreeNode* parent = nullptr;
        std::unique_ptr<TreeNode> firstChild;
        std::unique_ptr<TreeNode> nextSibling;
        std::int32_t childCount = 0;

        std::vector<DataNode>& props();
        // Drops the name and the properties; the links stay.
        void Clear();
    };

    static constexpr char PATH_SEPS = '.';
    static constexpr std::string_view INHERIT_FROM = "[inherit]";
    static const std::array<std::string_view, 9> DataTypeName;
    // More pushed current paths than this are warned about (and kept).
    static constexpr std::size_t MaxPathStack = 10;
    // Binary records nested deeper than this fail the load.
    static constexpr std::int32_t MaxNodeDepth = 64;
    // An inheritance chain longer than this is cut as a cycle.
    static constexpr std::int32_t MaxInheritHops = 16;

    ConfigFile() = default;
    ~ConfigFile();
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

    // By file name: ".xml" or ".par" (any case) picks the form; any other name tries name.xml, then
    // name.par, and logs "Load {0} failed!" when neither loads.
    bool Load(const std::string& filePath);
    bool LoadFromXml(const std::string& filePath);
    // False, with the failure logged, for a file that cannot be opened, holds no node record, or holds a
    // malformed record; the top-level nodes read before a malformed one stay.
    bool LoadFromBin(const std::string& filePath);
    bool LoadItemFromXmlFile(TreeNode& toLoadItem, const pugi::xml_node& se);
    // One node record at the reader's position; false at the end or for a zero-length name. A malformed
    // record throws (engine::FormatError, engine::EndOfStreamError).
    bool LoadItemFromBinary(TreeNode& toLoadItem, BinaryReader& reader);

    void Unload();
    // False (and nothing changes) for a node that is not in this tree.
    bool Remove(TreeNode* deleteNode);
    static void DeleteItem(TreeNode* deleteNode);
    static TreeNode* GetTheLastChildItem(TreeNode* node);
    static DataType GetTypeFromName(std::string_view name);

    TreeNode* root() const { return m_root.get(); }

    std::string currentPath() const { return GetCurrentPath(); }
    void currentPath(const std::string& path) { SetCurrentPath(path); }
    void SetCurrentPath(const std::string& currentPath);
    std::string GetCurrentPath() const;
    void PushPath(const std::string& currentPath);
    void PopPath();

    const DataNode* FindPropertyNodeFrom(std::string_view propertyPath, TreeNode*& treeNode,
                                         bool ignoreCase = false) const;
    const DataNode* FindPropertyNodeFrom(const std::vector<std::int32_t>& indexPath) const;
    std::int32_t GetChildCount(std::string_view path) const;

    bool GetBool(std::string_view propertyPath, bool ignoreCase = false) const;
    std::int32_t GetInt(std::string_view propertyPath, bool ignoreCase = false) const;
    std::uint32_t GetUInt(std::string_view propertyPath, bool ignoreCase = false) const;
    float GetFloat(std::string_view propertyPath, bool ignoreCase = false) const;
    double GetDouble(std::string_view propertyPath, bool ignoreCase = false) const;
    std::string GetString(std::string_view propertyPath, bool ignoreCase = false) const;
    engine::Vector2 GetVector2(std::string_view propertyPath, bool ignoreCase = false) const;
    engine::Vector3 GetVector3(std::string_view propertyPath, bool ignoreCase = false) const;
    engine::Vector4 GetVector4(std::string_view propertyPath, bool ignoreCase = false) const;

    bool TryGet_Bool(std::string_view propertyPath, bool& value, bool ignoreCase = false) const;
    bool TryGet_Int(std::string_view propertyPath, std::int32_t& value, bool ignoreCase = false) const;
    bool TryGet_UInt(std::string_view propertyPath, std::uint32_t& value, bool ignoreCase = false) const;
    bool TryGet_Float(std::string_view propertyPath, float& value, bool ignoreCase = false) const;
    bool TryGet_Double(std::string_view propertyPath, double& value, bool ignoreCase = false) const;
    bool TryGet_String(std::string_view propertyPath, std::string& value, bool ignoreCase = false) const;
    bool TryGet_Vector2(std::string_view propertyPath, engine::Vector2& value, bool ignoreCase = false) const;
    bool TryGet_Vector3(std::string_view propertyPath, engine::Vector3& value, bool ignoreCase = false) const;
    bool TryGet_Vector4(std::string_view propertyPath, engine::Vector4& value, bool ignoreCase = false) const;

private:
    bool LoadXmlItem(TreeNode& toLoadItem, const pugi::xml_node& se, std::int32_t depth);
    bool ReadBinaryItem(TreeNode& toLoadItem, BinaryReader& reader, std::int32_t depth);
    // One lookup without inheritance: the property, or the "[inherit]" text to follow through `inherit`.
    const DataNode* FindOwn(std::string_view path, TreeNode*& treeNode, bool ignoreCase, TreeNode*& reached,
                            std::string_view& lastSegment) const;
    const DataNode* FindTyped(std::string_view propertyPath, DataType type, bool ignoreCase) const;
    void LinkTopLevel(std::unique_ptr<TreeNode> node, TreeNode*& tail);

    std::unique_ptr<TreeNode> m_root;
    std::vector<std::string> m_pathStack;
    // Reused by the lookups that join the current path and a name.
    mutable std::string m_scratch;
};

}  // namespace Common
