#include "updater/data/VersionFiles.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <sstream>

#include "engine/console/StackTrace.h"
#include "updater/data/UpdateXmlUtils.h"
#include "updater/flow/CodeDefine.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace {

std::vector<std::string> SplitXmlPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    std::string part;
    while (std::getline(stream, part, '/')) parts.push_back(part);
    return parts;
}

bool ReadForceUpdate(const std::string& text) {
    return VersionXmlPaths::Lower(VersionXmlPaths::Trim(text)) != "false";
}

}  // namespace

pugi::xml_node VersionXmlPaths::Find(const pugi::xml_node& root, const std::string& path) {
    const std::vector<std::string> parts = SplitXmlPath(path);
    pugi::xml_node node = root;
    for (std::size_t i = 1; i < parts.size() && node; ++i) node = node.child(parts[i].c_str());
    return node;
}

std::string VersionXmlPaths::Text(const pugi::xml_node& root, const std::string& path) {
    const pugi::xml_node node = Find(root, path);
    return node ? node.text().get() : "";
}

std::vector<pugi::xml_node> VersionXmlPaths::Nodes(const pugi::xml_node& root, const std::string& path) {
    std::vector<std::string> parts = SplitXmlPath(path);
    std::vector<pugi::xml_node> nodes;
    if (parts.size() < 2) return nodes;
    const std::string last = parts.back();
    parts.pop_back();
    pugi::xml_node node = root;
    for (std::size_t i = 1; i < parts.size() && node; ++i) node = node.child(parts[i].c_str());
    if (!node) return nodes;
    for (pugi::xml_node child : node.children(last.c_str())) nodes.push_back(child);
    return nodes;
}

std::string VersionXmlPaths::Trim(const std::string& text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    int32_t begin = 0;
    int32_t end = s.length();
    while (begin < end && u_isUWhiteSpace(s.char32At(begin))) begin = s.moveIndex32(begin, 1);
    while (end > begin) {
        const int32_t prev = s.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(s.char32At(prev))) break;
        end = prev;
    }
    std::string out;
    s.tempSubStringBetween(begin, end).toUTF8String(out);
    return out;
}

std::string VersionXmlPaths::Version(const std::string& text) {
    std::string out = text;
    const std::string stop = "\xE3\x80\x82";  // U+3002
    for (std::size_t at = out.find(stop); at != std::string::npos; at = out.find(stop, at + 1)) out.replace(at, 3, ".");
    return Trim(out);
}

std::string VersionXmlPaths::Lower(const std::string& text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    s.toLower(icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

int VersionXmlPaths::CompareVersions(const std::string& a, const std::string& b) {
    auto split = [](const std::string& v) {
        std::vector<long long> parts;
        std::stringstream stream(v);
        std::string part;
        while (std::getline(stream, part, '.')) {
            long long n = 0;
            for (char c : part) {
                if (c < '0' || c > '9') break;
                n = n * 10 + (c - '0');
                if (n > 1000000000000LL) break;
            }
            parts.push_back(n);
        }
        return parts;
    };
    const auto x = split(a);
    const auto y = split(b);
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const long long p = i < x.size() ? x[i] : 0;
        const long long q = i < y.size() ? y[i] : 0;
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

std::string LocalVersionXml::parse(const pugi::xml_node& tree, const std::string& path) {
    return VersionXmlPaths::Text(tree, path);
}

bool LocalVersionXml::set(const pugi::xml_node& tree, const std::string& path, const std::string& value) {
    pugi::xml_node node = VersionXmlPaths::Find(tree, path);
    if (!node || node == tree) return false;
    return node.text().set(value.c_str());
}

void LocalVersionXml::ReadProperties(const pugi::xml_node& root) {
    ResourceVersionUrl = VersionXmlPaths::Trim(parse(root, "local_info/remoteVersionURL"));
    LocalAppVersion = VersionXmlPaths::Version(parse(root, "local_info/local_app_version"));
    BaseResVersion = VersionXmlPaths::Version(parse(root, "local_info/local_base_res_version"));
    PatchResVersion = VersionXmlPaths::Version(parse(root, "local_info/local_patch_res_version"));
    HasCopy = VersionXmlPaths::Trim(parse(root, "local_info/hasCopy"));
}

std::int32_t LocalVersionXml::parseLocalVersionXml(const std::string& path) {
    UpdateLog::INFO_LOG("parseLocalVersionXml(string path): " + path);
    auto doc = UpdateXmlUtils::LoadXmlEx(path);
    if (!doc || !doc->document_element()) {
        UpdateLog::ERROR_LOG("File not exist or invalid: " + path);
        return CodeDefine::RET_FAIL_PARSE_LOCAL_XML_FILE;
    }
    doc_ = std::move(doc);
    path_ = path;
    ReadProperties(doc_->document_element());
    return CodeDefine::RET_SUCCESS;
}

std::int32_t LocalVersionXml::ParseFromText(const std::string& xmlText) {
    try {
        auto doc = UpdateXmlUtils::GetRootNodeFromString(xmlText);
        ReadProperties(doc->document_element());
        return CodeDefine::RET_SUCCESS;
    } catch (const XmlParseError& failure) {
        UpdateLog::ERROR_LOG(std::string("LocalVersionXml ") + failure.what() + "\n" +
                             engine::StackTrace::Format(engine::StackTrace::Capture()));
        UpdateLog::EXCEPTION_LOG(failure);
        return CodeDefine::RET_FAIL;
    }
}

std::int32_t LocalVersionXml::Write() {
    UpdateLog::INFO_LOG("save()");
    if (!doc_ || !UpdateXmlUtils::SaveXml(path_, *doc_)) {
        UpdateLog::ERROR_LOG("LocalVersionXml save failed: " + path_);
        return CodeDefine::RET_FAIL_SAVE_LOCAL_XML_FILE;
    }
    return CodeDefine::RET_SUCCESS;
}

std::int32_t LocalVersionXml::save(const std::string& baseVersion, const std::string& patchVersion,
                                   const std::string& hasCopy, const std::string& appVersion) {
    bool changed = false;
    const pugi::xml_node root = doc_ ? doc_->document_element() : pugi::xml_node();
    auto apply = [&](const std::string& value, std::string& property, const char* element) {
        if (value.empty() || value == property) return;
        property = value;
        changed = true;
        if (root) set(root, std::string("local_info/") + element, value);
    };
    apply(baseVersion, BaseResVersion, "local_base_res_version");
    apply(patchVersion, PatchResVersion, "local_patch_res_version");
    apply(hasCopy, HasCopy, "hasCopy");
    apply(appVersion, LocalAppVersion, "local_app_version");
    if (!changed) {
        UpdateLog::DEBUG_LOG("没有改动，不保存localversion.xml");
        return CodeDefine::RET_SUCCESS;
    }
    return Write();
}

std::int32_t LocalVersionXml::save(const LocalVersionXml& source) {
    if (!doc_) return CodeDefine::RET_FAIL_SAVE_LOCAL_XML_FILE;
    const pugi::xml_node root = doc_->document_element();
    set(root, "local_info/local_app_version", source.LocalAppVersion);
    set(root, "local_info/local_base_res_version", source.BaseResVersion);
    set(root, "local_info/local_patch_res_version", source.PatchResVersion);
    set(root, "local_info/hasCopy", source.HasCopy);
    return Write();
}

void ResourceVersionXml::ReadBranch(const pugi::xml_node& root, const std::string& prefix,
                                    const std::string& versionPath, const std::string& urlPath, DataModel& model) {
    auto readList = [&](const std::string& path, std::vector<VersionModel>& list) {
        for (const pugi::xml_node& node : VersionXmlPaths::Nodes(root, path)) {
            VersionModel m;
            m.FromVersion = VersionXmlPaths::Version(node.child("FromVersion").text().get());
            m.ToVersion = VersionXmlPaths::Version(node.child("ToVersion").text().get());
            m.ResourceUrl = node.child("PatchFile").text().get();
            m.Md5 = node.child("PatchFileMD5").text().get();
            m.FileSize = node.child("FileSize").text().get();
            m.Map_url = node.child("mapFile").text().get();
            m.Map_md5 = node.child("mapFileMD5").text().get();
            m.Map_size = node.child("mapFileSize").text().get();
            m.Stage = m.ToVersion;
            list.push_back(std::move(m));
        }
    };
    readList(prefix + "VersionBase", model.VersionModelBaseList);
    readList(prefix + "VersionPatch", model.VersionModelPatchList);
    model.AppVersion = VersionXmlPaths::Version(VersionXmlPaths::Text(root, prefix + versionPath));
    model.ClientUrl = VersionXmlPaths::Trim(VersionXmlPaths::Text(root, prefix + urlPath));
    model.EnableForceUpdate = ReadForceUpdate(VersionXmlPaths::Text(root, prefix + "ForceUpdate"));
}

std::int32_t ResourceVersionXml::parseResouceVersionXml(const std::string& path) {
    UpdateLog::INFO_LOG("parseResouceVersionXml(string path): " + path);
    // A cut or damaged remote file would read as an older, shorter one: it is refused whole.
    auto doc = UpdateXmlUtils::LoadXmlWhole(path);
    if (!doc || !doc->document_element()) {
        UpdateLog::ERROR_LOG("File not exist or invalid: " + path);
        return CodeDefine::RET_FAIL_PARSE_RES_XML_FILE;
    }
    const pugi::xml_node root = doc->document_element();
    ReadBranch(root, "ResourceVersion/", "CodeVersion_last/Version", "CodeVersion_last/url", NormalFollow);
    ReadBranch(root, "ResourceVersion/test_tag/", "app_current_version", "app_update_url", TestFollow);
    // The followed patch level of the normal branch is its greatest target version.
    for (const VersionModel& m : NormalFollow.VersionModelPatchList) {
        if (NormalFollow.PatchVersion.empty() ||
            VersionXmlPaths::CompareVersions(m.ToVersion, NormalFollow.PatchVersion) > 0) {
            NormalFollow.PatchVersion = m.ToVersion;
        }
    }
    TestFollow.PatchVersion = GetMaxPatchVersion(TestFollow.VersionModelBaseList);
    for (const pugi::xml_node& node :
         VersionXmlPaths::Nodes(root, "ResourceVersion/test_tag/legal_client_machine_list/legal_client_machine")) {
        WhiteCode.push_back(VersionXmlPaths::Lower(VersionXmlPaths::Trim(node.text().get())));
    }
    for (const pugi::xml_node& node :
         VersionXmlPaths::Nodes(root, "ResourceVersion/test_tag/legal_client_user_list/legal_client_user")) {
        WhiteUsers.push_back(VersionXmlPaths::Lower(VersionXmlPaths::Trim(node.text().get())));
    }
    return CodeDefine::RET_SUCCESS;
}

std::string ResourceVersionXml::GetMaxPatchVersion(const std::vector<VersionModel>& list) {
    return list.empty() ? std::string() : list.back().ToVersion;
}

}  // namespace Quorvan::Update
