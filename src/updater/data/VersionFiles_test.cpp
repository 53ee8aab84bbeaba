#include "updater/data/VersionFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/UpdateXmlUtils.h"

namespace VersionFiles_test {

using Quorvan::Update::LocalVersionXml;
using Quorvan::Update::ResourceVersionXml;
using Quorvan::Update::UpdateXmlUtils;
using Quorvan::Update::VersionXmlPaths;
using Quorvan::Update::test::RecordedUpdateLog;

const std::string kLocal =
    "<local_info>\n"
    "  <remoteVersionURL>  http://cdn.example/ver.xml \n</remoteVersionURL>\n"
    "  <local_app_version>1\xE3\x80\x82" "2\xE3\x80\x82" "3</local_app_version>\n"
    "  <local_base_res_version> 1.0.5 </local_base_res_version>\n"
    "  <local_patch_res_version>1.0.7</local_patch_res_version>\n"
    "  <hasCopy></hasCopy>\n"
    "</local_info>\n";

struct StatStamp {
    ino_t inode;
    struct timespec mtime;
};
StatStamp Stamp(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {st.st_ino, st.st_mtim};
}

TEST(VersionFileLocal, ReadsEveryPropertyWithTheirRules) {
    engine::test::TempFolder temp;
    // Any root name reads as local_info; a byte-order mark is accepted.
    for (const std::string& text : {kLocal, "\xEF\xBB\xBF" + kLocal,
                                    std::string("<other>") + kLocal.substr(12, kLocal.size() - 12 - 14) + "</other>"}) {
        updatepack::WriteFile(temp / "LocalVersion.xml", text);
        LocalVersionXml local;
        ASSERT_EQ(local.parseLocalVersionXml(temp / "LocalVersion.xml"), 1) << text;
        EXPECT_EQ(local.ResourceVersionUrl, "http://cdn.example/ver.xml");
        EXPECT_EQ(local.LocalAppVersion, "1.2.3");
        EXPECT_EQ(local.BaseResVersion, "1.0.5");
        EXPECT_EQ(local.PatchResVersion, "1.0.7");
        EXPECT_EQ(local.HasCopy, "");
    }
}

TEST(VersionFileLocal, MissingOrBrokenFileFails) {
    engine::test::TempFolder temp;
    RecordedUpdateLog log;
    LocalVersionXml local;
    EXPECT_EQ(local.parseLocalVersionXml(temp / "none.xml"), -12);
    EXPECT_TRUE(log.Has('E', "File not exist or invalid: " + (temp / "none.xml")));
    updatepack::WriteFile(temp / "bad.xml", "not xml at all");
    EXPECT_EQ(local.parseLocalVersionXml(temp / "bad.xml"), -12);
    EXPECT_EQ(local.ParseFromText("<local_info><local_app_version>9</local_app_version></local_info>"), 1);
    EXPECT_EQ(local.LocalAppVersion, "9");
    EXPECT_EQ(local.ParseFromText("<unclosed>"), -1);
    EXPECT_EQ(UpdateXmlUtils::LoadXmlEx(temp / "none.xml"), nullptr);
}

TEST(VersionFileLocal, SaveChangesOnlyExistingElementsAndSkipsNoChange) {
    engine::test::TempFolder temp;
    const std::string path = temp / "LocalVersion.xml";
    // No patch element in this file: a patch version lives in memory only.
    updatepack::WriteFile(path, "<local_info><local_app_version>1.0</local_app_version>"
                                "<local_base_res_version>1.0</local_base_res_version><hasCopy/>"
                                "<padding>" + std::string(4000, 'p') + "</padding></local_info>");
    LocalVersionXml local;
    ASSERT_EQ(local.parseLocalVersionXml(path), 1);
    RecordedUpdateLog log;
    const StatStamp before = Stamp(path);
    EXPECT_EQ(local.save("", "", "", ""), 1);
    EXPECT_EQ(local.save("1.0", "", "", "1.0"), 1);
    EXPECT_TRUE(log.Has('D', "没有改动，不保存localversion.xml"));
    const StatStamp unchanged = Stamp(path);
    EXPECT_EQ(unchanged.inode, before.inode);
    EXPECT_EQ(unchanged.mtime.tv_sec, before.mtime.tv_sec);
    EXPECT_EQ(unchanged.mtime.tv_nsec, before.mtime.tv_nsec);

    EXPECT_EQ(local.save("2.0", "2.5", "yes", ""), 1);
    EXPECT_EQ(local.PatchResVersion, "2.5");
    const std::string bytes = updatepack::ReadFile(path);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n", 0), 0u);
    LocalVersionXml reread;
    ASSERT_EQ(reread.parseLocalVersionXml(path), 1);
    EXPECT_EQ(reread.BaseResVersion, "2.0");
    EXPECT_EQ(reread.HasCopy, "yes");
    EXPECT_EQ(reread.LocalAppVersion, "1.0");
    EXPECT_EQ(reread.PatchResVersion, "");
    EXPECT_EQ(bytes.find("local_patch_res_version"), std::string::npos);
    // The rewritten file ends at its own end: no trace of a longer old file.
    EXPECT_EQ(bytes.find("</local_info>"), bytes.rfind('>') - std::string("</local_info").size());

    // save(source) writes the source's values, empty ones included.
    LocalVersionXml source;
    source.LocalAppVersion = "3.0";
    EXPECT_EQ(local.save(source), 1);
    LocalVersionXml third;
    ASSERT_EQ(third.parseLocalVersionXml(path), 1);
    EXPECT_EQ(third.LocalAppVersion, "3.0");
    EXPECT_EQ(third.BaseResVersion, "");
}

TEST(VersionFileLocal, FailedSaveKeepsTheOldFileWhole) {
    engine::test::TempFolder temp;
    const std::string path = temp / "LocalVersion.xml";
    updatepack::WriteFile(path, kLocal);
    LocalVersionXml local;
    ASSERT_EQ(local.parseLocalVersionXml(path), 1);
    std::string seenTemp;
    UpdateXmlUtils::SetBeforeReplace([&](const std::string& tempPath) {
        seenTemp = tempPath;
        return false;
    });
    EXPECT_EQ(local.save("9.9", "", "", ""), -13);
    EXPECT_EQ(updatepack::ReadFile(path), kLocal);
    EXPECT_FALSE(seenTemp.empty());
    EXPECT_FALSE(std::filesystem::exists(seenTemp));
}

const std::string kRemote = R"(<ResourceVersion>
  <VersionBase><FromVersion>0</FromVersion><ToVersion>1。0</ToVersion><PatchFile>http://h/base1.pack</PatchFile>
    <PatchFileMD5>abc </PatchFileMD5><FileSize>100</FileSize></VersionBase>
  <VersionBase><ToVersion>1.1</ToVersion></VersionBase>
  <VersionPatch><ToVersion>1.1.10</ToVersion><PatchFile>http://h/p10.map</PatchFile></VersionPatch>
  <VersionPatch><ToVersion>1.1.9</ToVersion></VersionPatch>
  <VersionPatch><ToVersion> 1.1.2 </ToVersion></VersionPatch>
  <CodeVersion_last><Version> 2。1 </Version><url> http://h/app.apk </url></CodeVersion_last>
  <ForceUpdate> FALSE </ForceUpdate>
  <test_tag>
    <VersionBase><ToVersion>5.0</ToVersion></VersionBase>
    <VersionBase><ToVersion>4.0</ToVersion></VersionBase>
    <app_current_version>3.0</app_current_version><app_update_url>http://t/app</app_update_url>
    <ForceUpdate>maybe</ForceUpdate>
    <legal_client_machine_list><legal_client_machine>  DEVICE-ÄB </legal_client_machine>
      <legal_client_machine>x2</legal_client_machine></legal_client_machine_list>
    <legal_client_user_list><legal_client_user> 3.0:TRUE </legal_client_user></legal_client_user_list>
  </test_tag>
  <test_tag><app_current_version>ignored</app_current_version>
    <legal_client_machine_list><legal_client_machine>ignored</legal_client_machine></legal_client_machine_list>
  </test_tag>
</ResourceVersion>)";

TEST(VersionFileRemote, ReadsBothBranchesAndTheWhiteLists) {
    engine::test::TempFolder temp;
    updatepack::WriteFile(temp / "ver.xml", kRemote);
    ResourceVersionXml remote;
    ASSERT_EQ(remote.parseResouceVersionXml(temp / "ver.xml"), 1);
    const auto& normal = remote.NormalFollow;
    ASSERT_EQ(normal.VersionModelBaseList.size(), 2u);
    EXPECT_EQ(normal.VersionModelBaseList[0].ToVersion, "1.0");
    EXPECT_EQ(normal.VersionModelBaseList[0].Stage, "1.0");
    EXPECT_EQ(normal.VersionModelBaseList[0].Md5, "abc ");  // unchanged text: never matches a digest
    EXPECT_EQ(normal.VersionModelBaseList[0].FileSize, "100");
    EXPECT_EQ(normal.VersionModelBaseList[1].FromVersion, "");
    ASSERT_EQ(normal.VersionModelPatchList.size(), 3u);
    EXPECT_EQ(normal.VersionModelPatchList[0].ResourceUrl, "http://h/p10.map");
    // Segment-wise, 1.1.10 is above 1.1.9.
    EXPECT_EQ(normal.PatchVersion, "1.1.10");
    EXPECT_EQ(normal.AppVersion, "2.1");
    EXPECT_EQ(normal.ClientUrl, "http://h/app.apk");
    EXPECT_FALSE(normal.EnableForceUpdate);
    const auto& test = remote.TestFollow;
    EXPECT_EQ(test.VersionModelBaseList.size(), 2u);
    EXPECT_EQ(test.PatchVersion, "4.0");  // the last base entry, not the greatest
    EXPECT_EQ(test.AppVersion, "3.0");
    EXPECT_EQ(test.ClientUrl, "http://t/app");
    EXPECT_TRUE(test.EnableForceUpdate);
    EXPECT_EQ(remote.WhiteCode, (std::vector<std::string>{"device-äb", "x2"}));
    EXPECT_EQ(remote.WhiteUsers, (std::vector<std::string>{"3.0:true"}));
    EXPECT_EQ(ResourceVersionXml().parseResouceVersionXml(temp / "none.xml"), -14);
}

TEST(VersionFileRemote, ForceUpdateReadings) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"<ForceUpdate>false</ForceUpdate>", false}, {"<ForceUpdate> FaLsE </ForceUpdate>", false},
        {"<ForceUpdate>true</ForceUpdate>", true},   {"<ForceUpdate>no</ForceUpdate>", true},
        {"<ForceUpdate/>", true},                    {"", true},
    };
    engine::test::TempFolder temp;
    for (const auto& [element, expected] : cases) {
        updatepack::WriteFile(temp / "v.xml", "<ResourceVersion>" + element + "</ResourceVersion>");
        ResourceVersionXml remote;
        ASSERT_EQ(remote.parseResouceVersionXml(temp / "v.xml"), 1);
        EXPECT_EQ(remote.NormalFollow.EnableForceUpdate, expected) << element;
    }
}

TEST(VersionFileRemote, VersionComparison) {
    EXPECT_LT(VersionXmlPaths::CompareVersions("1.1.9", "1.1.10"), 0);
    EXPECT_EQ(VersionXmlPaths::CompareVersions("1.0", "1.0.0"), 0);
    EXPECT_GT(VersionXmlPaths::CompareVersions("2", "1.9.9"), 0);
    EXPECT_EQ(VersionXmlPaths::Trim("\xE3\x80\x80 x\t\n"), "x");  // ideographic space is white space too
}

TEST(VersionFileRemote, WrittenSetsReadBack) {
    engine::test::TempFolder temp;
    updatepack::WriteFile(temp / "LocalVersion.xml",
                          updatepack::LocalVersionXml("1.0", "1.1", "1.1.3", "yes", "http://h/ver.xml"));
    LocalVersionXml local;
    ASSERT_EQ(local.parseLocalVersionXml(temp / "LocalVersion.xml"), 1);
    EXPECT_EQ(local.PatchResVersion, "1.1.3");
    EXPECT_EQ(local.ResourceVersionUrl, "http://h/ver.xml");
    updatepack::WriteFile(temp / "ver.xml", updatepack::RemoteVersionXml({{"0", "1.1", "http://h/b.pack", "d1", 10}},
                                                                         {{"1.1", "1.1.4", "http://h/p.map", "d2", 20}},
                                                                         "2.0", "http://h/app", false));
    ResourceVersionXml remote;
    ASSERT_EQ(remote.parseResouceVersionXml(temp / "ver.xml"), 1);
    ASSERT_EQ(remote.NormalFollow.VersionModelPatchList.size(), 1u);
    EXPECT_EQ(remote.NormalFollow.VersionModelPatchList[0].Md5, "d2");
    EXPECT_EQ(remote.NormalFollow.VersionModelBaseList[0].FileSize, "10");
    EXPECT_EQ(remote.NormalFollow.PatchVersion, "1.1.4");
    EXPECT_FALSE(remote.NormalFollow.EnableForceUpdate);
}

TEST(VersionFileXml, TypedAttributesAndWrittenFiles) {
    auto doc = UpdateXmlUtils::GetRootNodeFromString(R"(<e n="42" bad="4x" f="1.5" s="text" b="true" empty=""/>)");
    const pugi::xml_node e = doc->document_element();
    int n = -1;
    EXPECT_TRUE(UpdateXmlUtils::TryParseValue(e, "n", n));
    EXPECT_EQ(n, 42);
    int kept = 7;
    EXPECT_FALSE(UpdateXmlUtils::TryParseValue(e, "bad", kept));
    EXPECT_FALSE(UpdateXmlUtils::TryParseValue(e, "empty", kept));
    EXPECT_FALSE(UpdateXmlUtils::TryParseValue(e, "missing", kept));
    EXPECT_EQ(kept, 7);
    double f = 0;
    EXPECT_TRUE(UpdateXmlUtils::TryParseValue(e, "f", f));
    EXPECT_EQ(f, 1.5);
    std::string s;
    EXPECT_TRUE(UpdateXmlUtils::TryParseValue(e, "s", s));
    EXPECT_EQ(s, "text");
    bool b = false;
    EXPECT_TRUE(UpdateXmlUtils::TryParseValue(e, "b", b));
    EXPECT_TRUE(b);
    EXPECT_THROW(UpdateXmlUtils::GetRootNodeFromString("<open>"), Quorvan::Update::XmlParseError);

    engine::test::TempFolder temp;
    ASSERT_TRUE(UpdateXmlUtils::WriteXmlStringToFile("<a>1</a>", temp / "w.xml", "1.0", "gb2312"));
    EXPECT_EQ(updatepack::ReadFile(temp / "w.xml"), "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<a>1</a>\n");
    ASSERT_TRUE(UpdateXmlUtils::WriteElementToFile(e, temp / "e.xml", "1.0", "utf-8"));
    EXPECT_EQ(UpdateXmlUtils::GetRootNodeFromFile(temp / "e.xml")->document_element().attribute("n").as_int(), 42);
}

}  // namespace VersionFiles_test
