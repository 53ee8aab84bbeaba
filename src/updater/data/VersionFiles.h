#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace Quorvan::Update {

// One pack of the remote version file.
struct VersionModel {
    std::string FromVersion;
    std::string ToVersion;
    std::string ResourceUrl;
    std::string Md5;
    std::string FileSize;
    std::string Map_url;
    std::string Map_md5;
    std::string Map_size;
    std::string Stage;
};

// One branch of the remote version file.
struct DataModel {
    std::vector<VersionModel> VersionModelBaseList;
    std::vector<VersionModel> VersionModelPatchList;
    std::string AppVersion;
    std::string ClientUrl;
    std::string PatchVersion;
    bool EnableForceUpdate = true;
};

// Helpers shared by both readers.
struct VersionXmlPaths {
    // The element at `path`: the first component is not compared with the root; each further one takes the
    // first child of that tag. Empty when a step is missing.
    static pugi::xml_node Find(const pugi::xml_node& root, const std::string& path);
    static std::string Text(const pugi::xml_node& root, const std::string& path);
    // Every child named by the last component of the element reached by the others.
    static std::vector<pugi::xml_node> Nodes(const pugi::xml_node& root, const std::string& path);
    // Trimmed of Unicode white space.
    static std::string Trim(const std::string& text);
    // "。" read as ".", then trimmed.
    static std::string Version(const std::string& text);
    static std::string Lower(const std::string& text);
    // Segment-wise numeric comparison of dotted versions: negative, 0 or positive.
    static int CompareVersions(const std::string& a, const std::string& b);
};

// The working copy of LocalVersion.xml.
class LocalVersionXml {
public:
    std::int32_t parseLocalVersionXml(const std::string& path);
    std::int32_t ParseFromText(const std::string& xmlText);
    // Replaces each non-empty value that differs, in memory and in its element, and rewrites the file when
    // any changed.
    std::int32_t save(const std::string& baseVersion, const std::string& patchVersion, const std::string& hasCopy,
                      const std::string& appVersion);
    // Writes the four values of `source` into this file's elements, empty ones included.
    std::int32_t save(const LocalVersionXml& source);

    static std::string parse(const pugi::xml_node& tree, const std::string& path);
    static bool set(const pugi::xml_node& tree, const std::string& path, const std::string& value);

    std::string ResourceVersionUrl;
    std::string LocalAppVersion;
    std::string BaseResVersion;
    std::string PatchResVersion;
    std::string HasCopy;

private:
    void ReadProperties(const pugi::xml_node& root);
    std::int32_t Write();

    std::shared_ptr<pugi::xml_document> doc_;
    std::string path_;
};

// The remote version file.
class ResourceVersionXml {
public:
    std::int32_t parseResouceVersionXml(const std::string& path);
    static std::string GetMaxPatchVersion(const std::vector<VersionModel>& list);

    DataModel NormalFollow;
    DataModel TestFollow;
    std::vector<std::string> WhiteCode;
    std::vector<std::string> WhiteUsers;

private:
    static void ReadBranch(const pugi::xml_node& root, const std::string& prefix, const std::string& versionPath,
                           const std::string& urlPath, DataModel& model);
};

}  // namespace Quorvan::Update
