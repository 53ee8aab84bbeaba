/*
 * Drives the share manager through a simulated platform and checks both the calls it sends and the
 * files it leaves on disk. The base fixture writes a share picture into a temporary content
 * folder, makes the manager and runs a few frames, so each test starts after the picture has been
 * handled. Two derived fixtures change that picture before the shared set-up runs, one leaving it
 * out and one copying in the built file. The capture tests work through CheckIndex, which is zero
 * when no capture is running and must return to zero before another share can start.
 */
#include "sdk/ShareManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/media/Framebuffer.h"
#include "engine/runtime/App.h"
#include "engine/runtime/WallClock.h"
#include "support/TempFolder.h"
#include "support/sdk/SdkTestSupport.h"

namespace ShareManager_test {

using sdktest::Func;
using sdktest::Sent;
using sdktest::SdkTest;

// A file that cannot be opened gives an empty vector, because the iterator of a failed stream
// already equals the end iterator.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShareManagerTest : public SdkTest {
protected:
    // The base configuration runs first, so the temporary folder set afterwards is the path that
    // stays in force.
    void Configure(engine::RuntimeConfig& config) override {
        SdkTest::Configure(config);
        config.streamingAssetsPath = streaming.Path().string();
    }

    void SetUp() override {
        // The picture has to be on disk before the manager is made below, since the manager loads
        // it as it starts.
        if (withSharePic) {
            auto picture = engine::Texture::Create(40, 30);
            for (int x = 0; x < 40; ++x) picture->SetPixel(x, 0, engine::Color32{0, 200, 0, 255});
            const auto png = picture->EncodePng();
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything reads it.
            std::ofstream(streaming / "SharePic.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        SdkTest::SetUp();
        // The size matches the rectangle used by Paint and the picture size expected of a
        // full-screen capture.
        engine::Screen::SetResolution(2436, 1125);
        manager = &ShareManager::Instance();
        // The picture is loaded by a routine, so some frames must pass before its copy or its
        // error can be checked.
        Frames(3);
    }

    // The screen painted one colour, as a rendered frame would leave it.
    void Paint() { engine::Framebuffer::Current().Fill(engine::Rect{0, 0, 2436, 1125}, engine::Color32{200, 30, 40, 255}); }

    // Keeps the share requests only, in the order sent, so permission requests and other calls do
    // not disturb the comparisons.
    std::vector<Sent> Shares() const {
        std::vector<Sent> out;
        for (const Sent& s : SentCalls()) {
            if (s.member == "share") out.push_back(s);
        }
        return out;
    }

    engine::test::TempFolder streaming;
    // Read once in SetUp, so a derived fixture must change it before calling the base SetUp.
    bool withSharePic = true;
    ShareManager* manager = nullptr;
};

TEST_F(ShareManagerTest, ShareFBCapturesTheScreenIntoAFileTimeJpegAndSharesIt) {
    // With the permission held, the press goes straight to the capture and no box is shown.
    SdkSystem::isHaveStorePermissions = true;
    // The file time of the moment of the press, counted here from the calendar rather than a constant.
    const auto now = engine::WallClock::UtcNow();
    // The two epochs lie 134774 days apart, which turns a count from 1970 into one from 1601.
    const auto days = (std::chrono::sys_days{std::chrono::year{1970} / 1 / 1} -
                       std::chrono::sys_days{std::chrono::year{1601} / 1 / 1}).count();
    // The cast comes before the multiplication so that it is done in 64 bits: 134774 days make
    // 116444736000000000 ticks. Dividing nanoseconds by 100 gives the same 100 ns unit.
    const std::int64_t ticks =
        static_cast<std::int64_t>(days) * 86400 * 10000000 +
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // The expected name is built before the press, so the test relies on the clock giving the same
    // instant here and inside ShareFB. One tick of difference would be another file name.
    const std::string name = std::to_string(ticks) + ".jpg";
    const std::string path = engine::App::PersistentDataPath() + "/" + name;
    Paint();
    manager->ShareFB();
    manager->ShareFB();
    // The first press has already counted one check before any frame runs, and the second press
    // adds nothing to it.
    EXPECT_EQ(manager->CheckIndex, 1);
    Frames(3);
    // The last argument is the permission text, which is empty because the permission is held.
    EXPECT_EQ(Shares(), (std::vector<Sent>{Func("share", {"facebook", "imagePath", path, ""})}));
    EXPECT_EQ(manager->CheckIndex, 0);
    const auto picture = engine::Texture::Decode(ReadAll(path));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 2436);
    EXPECT_EQ(picture->height, 1125);
    EXPECT_EQ(manager->screenRect.width, 2436.0f);
    // One capture only: the second press found the first running.
    std::size_t jpegs = 0;
    // Counted by extension because the copy of the share picture lies in the same folder under a
    // .png name.
    for (const auto& entry : std::filesystem::directory_iterator(engine::App::PersistentDataPath())) {
        jpegs += entry.path().extension() == ".jpg" ? 1 : 0;
    }
    EXPECT_EQ(jpegs, 1u);
}

TEST_F(ShareManagerTest, WithoutThePermissionTheBoxAsksAndAGrantStartsTheShare) {
    SdkSystem::isHaveStorePermissions = false;
    manager->ShareFB();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_提示");
    EXPECT_EQ(popups->boxes[0].text, "brul_FB存储权限申请");
    EXPECT_EQ(popups->boxes[0].mode, 2);
    EXPECT_EQ(manager->CheckIndex, 0) << "nothing is captured before the permission";
    // Drops the earlier calls, so the comparison after the press sees only what the OK button
    // sends.
    host->ClearCalls();
    popups->boxes[0].onOk();
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("GetStorePermission")}));
    // Plays the platform's answer. The grant alone must start the share, as ShareFB is not called
    // again.
    Deliver(true, "CallFunctionCallback_GetStoreFinishCallback_Success_");
    Frames(3);
    const auto shares = Shares();
    ASSERT_EQ(shares.size(), 1u);
    // The payload is a variant that holds either one text or a list, so the list is fetched by
    // type and checked before use.
    const auto* args = std::get_if<std::vector<std::string>>(&shares[0].second);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->at(3), "") << "the permission is granted by now";
}

TEST_F(ShareManagerTest, TheQQRoutineLeavesNoCaptureMarkedOnceItFindsItsFile) {
    SdkSystem::isHaveStorePermissions = true;
    manager->ShareWithQQ(ShareQQType::CaptureScreen);
    Frames(1);
    ASSERT_FALSE(manager->filename.empty());
    // The file appears only later, after the routine has counted two misses.
    const std::string qqFile = manager->filename;
    // Removing the file makes the routine's checks miss, which holds it in its waiting state.
    std::filesystem::remove(qqFile);
    // 70 frames of 1/30 s are about 2.3 s, time for two checks a second apart and well short of
    // the limit of ten.
    Rt().StepFrames(70, 1.0 / 30.0);
    EXPECT_GE(manager->CheckIndex, 1);
    std::ofstream(qqFile) << "x";
    // 40 more frames are about 1.3 s, so at least one further check falls after the file is back.
    Rt().StepFrames(40, 1.0 / 30.0);
    EXPECT_EQ(manager->CheckIndex, 0);
    // A count left above zero would make this press look like a second one and no share would be
    // sent.
    manager->ShareFB();
    Frames(3);
    EXPECT_EQ(Shares().size(), 1u);
}

TEST_F(ShareManagerTest, TheSharePictureIsCopiedAtStart) {
    const auto copy = engine::Texture::Decode(ReadAll(engine::App::PersistentDataPath() + "/BRUL_QQShare.png"));
    ASSERT_NE(copy, nullptr) << "the copy is a JPEG under the .png name";
    // JPEG carries no alpha channel, so the decoded copy has three channels although the source
    // pixels had four.
    EXPECT_EQ(copy->format, engine::TextureFormat::RGB24);
    EXPECT_EQ(copy->width, 40);
    EXPECT_EQ(copy->height, 30);
    ASSERT_NE(manager->texture2D, nullptr);
}

class ShareManagerWithoutPictureTest : public ShareManagerTest {
protected:
    void SetUp() override {
        // Set before the shared set-up, which would otherwise write the picture.
        withSharePic = false;
        ShareManagerTest::SetUp();
    }
};

TEST_F(ShareManagerWithoutPictureTest, AMissingSharePictureIsLoggedAndSharingStillWorks) {
    EXPECT_TRUE(console->Contains("SharePic.png下载过程中 出错了  ", engine::LogKind::Error));
    EXPECT_EQ(manager->texture2D, nullptr);
    SdkSystem::isHaveStorePermissions = true;
    // The failed load must not leave anything behind that blocks a capture.
    manager->ShareFB();
    Frames(3);
    EXPECT_EQ(Shares().size(), 1u);
}

// The picture the build writes into the client's content, loaded as the client loads it.
class ShareManagerWithBuiltPictureTest : public ShareManagerTest {
protected:
    void SetUp() override {
        // Keeps the base fixture from writing its generated picture over the file copied on the
        // next line.
        withSharePic = false;
        std::filesystem::copy_file(CARDCLIENT_SHAREPIC, streaming / "SharePic.png");
        ShareManagerTest::SetUp();
    }
};

TEST_F(ShareManagerWithBuiltPictureTest, TheBuiltSharePictureLoadsAndIsCopied) {
    ASSERT_NE(manager->texture2D, nullptr);
    EXPECT_EQ(manager->texture2D->width, 64);
    EXPECT_EQ(manager->texture2D->height, 32);
    const auto copy = engine::Texture::Decode(ReadAll(engine::App::PersistentDataPath() + "/BRUL_QQShare.png"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width, 64);
}

}  // namespace ShareManager_test
