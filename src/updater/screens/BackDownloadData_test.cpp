/*
 * Runs the download record against real files in a temporary folder. One test follows a file from
 * part to full size and then removes it; the other feeds Init a table of good and bad addresses
 * and sizes.
 */
#include "updater/screens/BackDownloadData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"

namespace BackDownloadData_test {

// Fills the three fields that Init reads from the model.
Quorvan::Update::VersionModel Model(const std::string& url, const std::string& size) {
    Quorvan::Update::VersionModel model;
    model.ResourceUrl = url;
    model.ToVersion = "1.0.3";
    model.FileSize = size;
    return model;
}

TEST(BackDownloadDataRecord, InitTakesTheNameAndSizesAndFinishSeesTheFileGrow) {
    engine::test::TempFolder temp;
    const std::string file = (temp.Path() / "p.zip").string();
    updatepack::WriteFile(file, "1234");
    BackDownloadData data;
    // The address is given with backslashes, so this also covers their change to slashes before
    // the name p.zip is taken.
    ASSERT_TRUE(data.Init(temp.Path().string(), Model("http:\\\\cdn\\res\\p.zip", "10")));
    EXPECT_EQ(data.DownloadUrl(), "http://cdn/res/p.zip");
    EXPECT_EQ(data.FilePath(), file);
    EXPECT_EQ(data.ResVersion(), "1.0.3");
    EXPECT_EQ(data.ExistSize(), 4);
    EXPECT_EQ(data.DownloadSize(), 4);
    EXPECT_EQ(data.TotalSize(), 10);
    // 4 of 10 bytes are on disk, so the download is not complete.
    EXPECT_FALSE(data.Finish());

    updatepack::WriteFile(file, "1234567890");
    std::int64_t downloaded = 0, total = 0;
    data.GetDownloadSize(downloaded, total);
    // The length is read afresh here, before Finish has updated the record.
    EXPECT_EQ(downloaded, 10);
    EXPECT_EQ(total, 10);
    EXPECT_TRUE(data.Finish());
    EXPECT_EQ(data.DownloadSize(), 10);

    // Gone again: the size seen at Init stands in.
    std::filesystem::remove(file);
    data.GetDownloadSize(downloaded, total);
    EXPECT_EQ(downloaded, 4);
}

TEST(BackDownloadDataRecord, InitRefusesBadSizesAndNames) {
    engine::test::TempFolder temp;
    struct Case {
        const char* url;
        const char* size;
        bool ok;
        std::int64_t total;
    };
    // The refused rows are a size with letters, an empty size, a name of two dots and an address
    // that ends in a slash and so has no name.
    const Case cases[] = {
        {"http://cdn/p.zip", "6442450944", true, 6442450944LL},  // beyond 32 bits
        {"http://cdn/p.zip", "12ab", false, 0},
        {"http://cdn/p.zip", "", false, 0},
        {"http://cdn/..", "10", false, 0},
        {"http://cdn/", "10", false, 0},
    };
    for (const Case& c : cases) {
        BackDownloadData data;
        EXPECT_EQ(data.Init(temp.Path().string(), Model(c.url, c.size)), c.ok) << c.url << " " << c.size;
        if (c.ok) {
            EXPECT_EQ(data.TotalSize(), c.total);
        }
    }
}

}  // namespace BackDownloadData_test
