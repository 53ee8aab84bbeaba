/*
 * Brings the client from launch to a loaded state, then answers the back key for the rest of the
 * run. OnCreated restores the audio and starts LoadConfig, a routine that spreads its work over
 * two frames and leaves its outcome in loadResult. OnFrame passes each frame to HandleBackKey,
 * which either broadcasts a close request or asks the quit question through QuitGame. The static
 * isShowClose ties these together: the back key sets it before asking, and the question's
 * callbacks clear it.
 */
#include "app/core/Launcher.h"

#include <array>
#include <utility>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/DaemonSystem.h"
#include "app/core/GameCenter.h"
#include "app/core/GameCenterScript.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/login/ServerInfoList.h"
#include "app/player/Player.h"
#include "app/profile/HeadSystem.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/templates/Template.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"

namespace {

// One audio channel: its two preference keys and the AudioSwitches members they fill. The member
// pointers let a single loop serve every channel.
struct AudioKind {
    AudioTypeCode code;
    const char* onKey;
    const char* volumeKey;
    bool AudioSwitches::*open;
    float AudioSwitches::*value;
};

// Despite its name, the "mute" key holds 1 when music is on and 0 when it is off, the same sense
// as "sound" and "speech".
constexpr std::array<AudioKind, 3> kAudioKinds = {{
    {AudioTypeCode::Music, "mute", "volume", &AudioSwitches::MusicOpen, &AudioSwitches::MusicValue},
    {AudioTypeCode::UI, "sound", "soundvalue", &AudioSwitches::SoundOpen, &AudioSwitches::SoundValue},
    {AudioTypeCode::Speech, "speech", "speechvalue", &AudioSwitches::SpeechOpen, &AudioSwitches::SpeechValue},
}};

// When no message box hook is there, nothing is shown and neither callback runs.
void Ask(const char* title, const char* text, bool isWarning, Callback<> onOk, Callback<> onCancel) {
    if (auto box = Hook<MessageBoxHook>::Require("Launcher")) {
        box->ShowMessage(title, text, isWarning, 2, std::move(onOk), std::move(onCancel), "", "");
    }
}

}  // namespace

// The hub component is added first because LoadConfig later reaches for the systems held by
// GameCenter. KeepAcrossLoads keeps this object alive through scene changes, and with it the frame
// calls that serve the back key.
void Launcher::OnCreated() {
    Root::MainEntityRoot()->AddComponent<GameCenterScript>();
    Owner()->KeepAcrossLoads();
    RestoreAudio();
    StartRoutine(LoadConfig());
}

// Reads each channel, applies it, then writes all six keys back so that the next start finds them
// present. With nothing stored a channel is on at 1.0. With "mute" 0 and "volume" 0.4 music is
// off, the applied volume is 0 and 0.4 is kept as its value.
void Launcher::RestoreAudio() {
    AssetsHooks& audio = AppHook<AssetsHooks>::Current();
    for (const AudioKind& kind : kAudioKinds) {
        const PrefKey<std::int32_t> on{kind.onKey, 0};
        const PrefKey<float> volume{kind.volumeKey, 0.0f};
        bool open = true;
        float value = 1.0f;
        // The switch counts as present only through itself.
        if (on.Has()) {
            open = on.Get() == 1;
            // A switch stored without its volume reads the key's default, so the channel is on but
            // silent at 0. A volume stored without its switch is not read at all and is replaced
            // by 1.0 in the write-back.
            value = volume.Get();
        }
        audio.Switches().*kind.open = open;
        audio.Switches().*kind.value = value;
        // Only the applied volume drops to 0 when the channel is off; the value kept in Switches
        // stays, so the player's level is not lost.
        audio.SetVolume(kind.code, open ? value : 0.0f);
    }
    auto writeInt = [](const StoredPrefs::IntKey& key, bool on) {
        CallLog::Add("Prefs.Set " + key.key);
        key.Set(on ? 1 : 0);
    };
    auto writeFloat = [](const StoredPrefs::FloatKey& key, float value) {
        CallLog::Add("Prefs.Set " + key.key);
        key.Set(value);
    };
    // The tests compare the logged order of these writes, so moving one means changing the
    // expected list too.
    writeFloat(StoredPrefs::volume(), audio.Switches().MusicValue);
    writeInt(StoredPrefs::mute(), audio.Switches().MusicOpen);
    writeInt(StoredPrefs::sound(), audio.Switches().SoundOpen);
    writeFloat(StoredPrefs::soundvalue(), audio.Switches().SoundValue);
    writeInt(StoredPrefs::speech(), audio.Switches().SpeechOpen);
    writeFloat(StoredPrefs::speechvalue(), audio.Switches().SpeechValue);
    CallLog::Add("Prefs.Save");
    engine::Prefs::Save();
}

// Plain and simplified Chinese share one game language, while traditional Chinese has its own. The
// result is also the number ChooseLanguage stores, so Portuguese ends up in the preferences as 8.
LanguageEnum Launcher::MapDeviceLanguage(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    using G = LanguageEnum;
    // The device languages the game speaks; any other plays in English.
    static constexpr std::pair<L, G> kSpoken[] = {
        {L::Chinese, G::Language_CN},           {L::ChineseSimplified, G::Language_CN},
        {L::French, G::Language_FR},            {L::German, G::Language_DE},
        {L::Russian, G::Language_RU},           {L::Thai, G::Language_thailand},
        {L::Spanish, G::Language_spanish},      {L::Portuguese, G::Language_portuguese},
        {L::Italian, G::Language_ita},          {L::Indonesian, G::Language_indonesia},
        {L::ChineseTraditional, G::Language_tc},
    };
    for (const auto& [device, game] : kSpoken) {
        if (device == language) return game;
    }
    return G::Language_EN;
}

void Launcher::InitMultilingualConfig() {
    // Logged before the choice, because ChooseLanguage may overwrite the stored value shown here.
    FLogger::Log(std::string("显示当前手机语言 ") + engine::ToString(engine::Device::SystemLanguage()) + "  当前语言" +
                 std::to_string(StoredPrefs::systemLanguage().Get()));
    const LanguageEnum chosen = ChooseLanguage();
    std::array<char, 12> scratch{};
    FLogger::Log(std::string(languageenum::MemberName(chosen, scratch)));
}

// A valid stored value wins over the device. With 3 stored on a German device the result stays 3;
// with 0 stored it becomes 4.
LanguageEnum Launcher::ChooseLanguage() {
    const StoredPrefs::IntKey stored = StoredPrefs::systemLanguage();
    std::int32_t value = stored.Get();
    // 0 counts as not chosen, like an absent key; a value outside the languages is chosen again too.
    if (!languageenum::IsMember(value)) {
        value = static_cast<std::int32_t>(MapDeviceLanguage(engine::Device::SystemLanguage()));
        // Once stored, the mapped language counts as chosen, so a later change of the device
        // language has no effect.
        stored.Set(value);
    }
    // Set before LoadingLanguage, which takes no argument that would tell it the language.
    ClientSetting::Language = static_cast<LanguageEnum>(value);
    LanguageTool::LoadingLanguage();
    return ClientSetting::Language;
}

// Runs up to the first co_await inside OnCreated and goes on one frame later. Table failures are
// collected and carried over that gap, to be reported together with the result of the game data.
engine::Routine Launcher::LoadConfig() {
    // Frame 0: warm the asset cache, the tables, the word tree and the language.
    AssetLoader::LoadAsync<engine::Template>(
        "Templates/UI/Shop/SceneShop", [](bool, std::shared_ptr<engine::Template>) {}, ResourceLoadFlag::Reference);
    CallLog::Add("SrcFactory.Load");
    const std::vector<TableLoadFailure> failedTables = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
    FLogger::Log("SrcFactory.Load: " + std::to_string(SrcFactory::Instance().loadFileName.size()) + " tables listed, " +
                 std::to_string(failedTables.size()) + " did not load");
    AppHook<SocialHooks>::Current().BuildTreeOfBlockInGame();
    CallLog::Add("InitMultilingualConfig");
    InitMultilingualConfig();
    co_await engine::NextFrame{};

    // Frame 1: the game data, then the initialisations that need the tables.
    CallLog::Add("GameDatas.Init");
    GameDatas::Init();
    CallLog::Add("GameDatas.LoadConfig");
    const std::int32_t data = GameDatas::LoadConfig();
    // Either kind of failure is reported, but only failed game data ends the routine. With tables
    // alone missing, the initialisations below still run and the result is Loaded.
    if (data != 0 || !failedTables.empty()) {
        // One report of everything that did not load, always written.
        std::string report = "start-up failure:";
        if (data != 0) report += " the game data did not load (GameDatas.LoadConfig);";
        if (!failedTables.empty()) {
            report += " tables that did not load:";
            for (const TableLoadFailure& f : failedTables) report += " " + f.table + " (" + f.reason + ")";
        }
        FLogger::LogError(report);
    }
    if (data != 0) {
        // Set before the extra frame, so anyone polling loadResult sees the failure at once. The
        // initialisations below are then skipped.
        loadResult = LoadResult::Failed;
        co_await engine::NextFrame{};
        co_return;
    }
    FLogger::Log("GameDatas.LoadConfig: the game data loaded");
    CallLog::Add("ServerInfoList.SetServerList");
    ServerInfoList::Instance().SetServerList();
    CallLog::Add("headSystem.InitHeadList");
    // The systems are optional here: a null one is passed over, though its log line has already
    // been written.
    if (GameCenter::headSystem) GameCenter::headSystem->InitHeadList();
    CallLog::Add("cardPackageSystem.Initialization");
    if (GameCenter::cardPackageSystem) GameCenter::cardPackageSystem->Initialization();
    AppHook<TaskHooks>::Current().InitTaskInfoList();
    CallLog::Add("pvpSystem.Initialization");
    if (GameCenter::pvpSystem) GameCenter::pvpSystem->Initialization();
    CallLog::Add("cardSystem.Initialization");
    if (GameCenter::cardSystem) GameCenter::cardSystem->Initialization();
    // Set last, so Loaded means that the initialisations above have been called.
    loadResult = LoadResult::Loaded;
}

void Launcher::OnFrame(float) { HandleBackKey(); }

// Space counts as back, just like Escape. While a tutorial guides the player, the guide step
// decides: up to 23 a press closes only if the question is already up, at 24 it never closes, and
// from 25 on free mode or a battle screen also allows closing. A press that may not close asks the
// quit question once; further presses do nothing while isShowClose holds.
void Launcher::HandleBackKey() {
    if (engine::Scenes::Active() == "Launch") return;
    if (!engine::Input::KeyDown(engine::KeyCode::Escape) && !engine::Input::KeyDown(engine::KeyCode::Space)) return;
    engine::Console::Log("launcher received back event!");
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    const bool battleScreen = GameCenter::battleSystem && GameCenter::battleSystem->HasBattleScreen();
    if (tutorial.HasTutorialForm() && tutorial.isGuide()) {
        // Without player data the step counts as 0, which falls under the strict rule for steps up
        // to 23.
        const std::int32_t g = Player::PlayerData ? Player::PlayerData->GuideId : 0;
        if ((g <= 23 && isShowClose) || (g >= 25 && (isShowClose || tutorial.isFreedom() || battleScreen))) {
            EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
        } else if (!isShowClose) {
            // Set before asking, so that the next press does not put up a second question.
            isShowClose = true;
            QuitGame();
        }
        return;
    }
    // A lost battle swallows the key. This is reached only outside a guiding tutorial, since that
    // branch has already returned.
    if (GameCenter::battleSystem && GameCenter::battleSystem->isFail()) return;
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
}

// The active scene at the moment of asking decides what OK does: on "Title" it quits the app,
// elsewhere it logs out. The flag isShowClose is left for the caller to set; cancelling clears it.
void Launcher::QuitGame() {
    Callback<> clear([] { isShowClose = false; });
    if (engine::Scenes::Active() == "Title") {
        Ask("brul_退出游戏", "brul_是否确认退出游戏", false, Callback<>([] { DaemonSystem::Instance().QuitApp(); }),
            clear);
    } else {
        Ask("brul_退出登录", "brul_即将退出游戏返回登录页面", false, Callback<>([] { QuitLogin(); }), clear);
    }
}

// Asks the logout question as a warning and passes an empty cancel callback, so cancelling leaves
// isShowClose as it was.
void Launcher::QuitLoginOnClick() {
    Ask("brul_退出登录", "brul_即将退出游戏返回登录页面", true, Callback<>([] { QuitLogin(); }), Callback<>());
}

void Launcher::QuitLogin() {
    // The flag is static and outlives the scene. If it stayed set, the next guided back press
    // would take the question as still showing.
    isShowClose = false;
    DaemonSystem::Instance().ReturnToTitleScreen();
}

// Statics survive the component, so a fresh run in the same process has to put them back. Dropping
// mAction also releases whatever its callback holds.
void Launcher::ResetStatics() {
    isShowClose = false;
    mAction = Callback<>();
    loadResult = LoadResult::Running;
}
