/*
 * Creates the client's systems, starts them, ticks them each frame, resets them and takes them
 * down. Initialize builds the objects once, brings the managers up from a table and then
 * initializes the systems in a fixed order; running_ opens Update and FixedUpdate only after that.
 * Systems of later layers come from factories registered by field name, with a stub where no
 * factory gives one, so the ticks need no null checks. ResetSystem restarts the systems' contents
 * but keeps the objects, the link and the managers, while ResetStatics drops the objects and the
 * registrations. Calls are traced in CallLog, so their order can be checked.
 */
#include "app/core/GameCenter.h"

#include <initializer_list>
#include <map>
#include <string_view>

#include "app/core/CallLog.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameMainSystem.h"
#include "app/core/GameSettingSystem.h"
#include "app/core/LoadingSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/login/LoginSystem.h"
#include "app/login/ServerInfoList.h"
#include "app/profile/HeadSystem.h"
#include "engine/device/Device.h"
#include "engine/runtime/App.h"
#include "foundation/FLogger.h"
#include "foundation/TimerManager.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/Networker.h"
#include "net/ReconnectSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/tips/MessageLoadingSystem.h"

namespace {

// Built on first use, so a registration made during static initialization finds a ready map. The
// transparent comparison lets find take a string_view without making a string.
std::map<std::string, GameCenter::SystemFactory, std::less<>>& Factories() {
    static std::map<std::string, GameCenter::SystemFactory, std::less<>> factories;
    return factories;
}

// Built on first use like the map above; while it is empty, the stub battle system is used.
GameCenter::BattleFactory& BattleFactoryRef() {
    static GameCenter::BattleFactory factory;
    return factory;
}

// Ties a field's name to the address of its static pointer, so a system can be created, found and
// reset by name.
struct LaterField {
    std::string_view name;
    std::unique_ptr<LogicSystem>* field;
};

// The later layers' fields in construction order.
const std::vector<LaterField>& LaterFields() {
    // The table holds the addresses of the pointers, not the systems, so it stays valid before
    // they are made and after they are reset. Each name must be spelled exactly as the callers
    // spell it, as in "sdkSytem".
    static const std::vector<LaterField> fields = {
        {"cardSystem", &GameCenter::cardSystem},
        {"emailSystem", &GameCenter::emailSystem},
        {"shopSystem", &GameCenter::shopSystem},
        {"cardPackageSystem", &GameCenter::cardPackageSystem},
        {"integralSystem", &GameCenter::integralSystem},
        {"taskSystem", &GameCenter::taskSystem},
        {"pveSystem", &GameCenter::pveSystem},
        {"campaignSystem", &GameCenter::campaignSystem},
        {"battleVideoSystem", &GameCenter::battleVideoSystem},
        {"pvpSystem", &GameCenter::pvpSystem},
        {"lampMessagelSystem", &GameCenter::lampMessagelSystem},
        {"socialSystem", &GameCenter::socialSystem},
        {"treasurePVPSystem", &GameCenter::treasurePVPSystem},
        {"oceanStarSystem", &GameCenter::oceanStarSystem},
        {"magicBoxSystem", &GameCenter::magicBoxSystem},
        {"weekPVPSystem", &GameCenter::weekPVPSystem},
        {"rankListSystem", &GameCenter::rankListSystem},
        {"buffSystem", &GameCenter::buffSystem},
        {"giftSystem", &GameCenter::giftSystem},
        {"signSystem", &GameCenter::signSystem},
        {"sdkSytem", &GameCenter::sdkSytem},
        {"bookSystem", &GameCenter::bookSystem},
        {"blessSystem", &GameCenter::blessSystem},
        {"labourUnionSystem", &GameCenter::labourUnionSystem},
        {"popupTipsSystem", &GameCenter::popupTipsSystem},
    };
    return fields;
}

// Fills one field by name. A name missing from the table is passed over silently, so a misspelt
// one would leave its field null.
void MakeLater(std::string_view name) {
    for (const LaterField& f : LaterFields()) {
        if (f.name != name) continue;
        auto it = Factories().find(name);
        // The stub is used in three cases: no factory registered, an empty one registered, or one
        // that returned null. The field is therefore set after this in every case.
        std::unique_ptr<LogicSystem> made = it != Factories().end() && it->second ? it->second() : nullptr;
        *f.field = made ? std::move(made) : std::make_unique<StubSystem>(std::string(name));
        return;
    }
}

// One step of a fixed order: the call is recorded by name, then made. The log line follows it.
void Log(const char* line) { FLogger::Log(line); }

AssetsHooks& ManagerAssets() { return AppHook<AssetsHooks>::Current(); }

// The managers, brought up and taken down in this order. The call log records the `traced` ones by name;
// the console line names the step's verb (the effect manager is "created").
struct ManagerStep {
    const char* name;
    bool traced;
    const char* upVerb;
    // Plain function pointers are enough, as the lambdas of the table capture nothing; they reach
    // the managers through statics when called.
    void (*up)();
    void (*down)();
};

// UIManager comes before GameCaseManager because the latter enters the login state while it
// initializes, and that state's load callback uses UIManager.
const ManagerStep kManagerSteps[] = {
    {"Networker", true, "Initialize", [] { GameCenter::networker->Initialize(); },
     [] { GameCenter::networker->Uninitialize(); }},
    {"TimerManager", true, "Initialize", [] { TimerManager::Initialize(); }, [] { TimerManager::Uninitialize(); }},
    {"UIManager", true, "Initialize", [] { UIManager::Initialize(); }, [] { UIManager::Uninitialize(); }},
    {"EffectManager", false, "Create", [] { ManagerAssets().EffectManagerInitialize(); },
     [] { ManagerAssets().EffectManagerUninitialize(); }},
    {"GameCaseManager", true, "Initialize", [] { GameCaseManager::Initialize(); },
     [] { GameCaseManager::Uninitialize(); }},
    {"SkeletonUnitManager", false, "Initialize", [] { ManagerAssets().SkeletonModelMgrInitialize(); },
     [] { ManagerAssets().SkeletonModelMgrUninitialize(); }},
};

// The trace entry comes before the call and the console line after it, so a step that does not
// return leaves an entry without its "ok!". The effect manager, for example, prints
// "EffectManager.Create() ok!" on the way up and adds no trace entry.
void RunManagerStep(const ManagerStep& m, bool up) {
    if (m.traced) CallLog::Add(std::string(m.name) + (up ? ".Initialize" : ".Uninitialize"));
    (up ? m.up : m.down)();
    FLogger::Log(std::string(m.name) + "." + (up ? m.upVerb : "Uninitialize") + "() ok!");
}

// UnInitialization of the later systems of those fields, in order, each recorded in the call log.
void UnInitializeLater(LogicSystem* (*later)(std::string_view), std::initializer_list<std::string_view> fields) {
    for (std::string_view name : fields) {
        CallLog::Add(std::string(name) + ".UnInitialization");
        // The lookup's result is used unchecked: the names must be in the later-field table and
        // the systems must have been created.
        later(name)->UnInitialization();
    }
}

}  // namespace

// Only stores the factory; it is called when the systems are created, so registration has to come
// before the first Initialize. A second factory for the same field replaces the first. False means
// that the name is not a later-layer field, as with "loginSystem", and nothing is stored.
bool GameCenter::RegisterSystemFactory(std::string_view field, SystemFactory factory) {
    for (const LaterField& f : LaterFields()) {
        if (f.name == field) {
            Factories()[std::string(field)] = std::move(factory);
            return true;
        }
    }
    return false;
}

// Takes effect when the systems are created; an empty function brings back the stub.
void GameCenter::RegisterBattleFactory(BattleFactory factory) { BattleFactoryRef() = std::move(factory); }

const std::vector<std::string_view>& GameCenter::LaterSystemFields() {
    // Collected from the table once. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const LaterField& f : LaterFields()) out.push_back(f.name);
        return out;
    }();
    return names;
}

// Null has two meanings here: an unknown name, or a known field whose system is not created at the
// moment. The field keeps ownership.
LogicSystem* GameCenter::Later(std::string_view field) {
    for (const LaterField& f : LaterFields()) {
        if (f.name == field) return f.field->get();
    }
    return nullptr;
}

// A snapshot of which fields are set at the moment of the call. The list is written by hand and
// also names fields outside the later-layer table, so a new system needs its own entry here.
std::vector<std::pair<std::string_view, bool>> GameCenter::FieldsSet() {
    return {{"networker", networker != nullptr},
            {"reconnectSystem", reconnectSystem != nullptr},
            {"heartSystem", heartSystem != nullptr},
            {"loginSystem", loginSystem != nullptr},
            {"loadingSystem", loadingSystem != nullptr},
            {"gameMainSystem", gameMainSystem != nullptr},
            {"cardSystem", cardSystem != nullptr},
            {"emailSystem", emailSystem != nullptr},
            {"headSystem", headSystem != nullptr},
            {"shopSystem", shopSystem != nullptr},
            {"cardPackageSystem", cardPackageSystem != nullptr},
            {"integralSystem", integralSystem != nullptr},
            {"taskSystem", taskSystem != nullptr},
            {"battleSystem", battleSystem != nullptr},
            {"pveSystem", pveSystem != nullptr},
            {"campaignSystem", campaignSystem != nullptr},
            {"battleVideoSystem", battleVideoSystem != nullptr},
            {"pvpSystem", pvpSystem != nullptr},
            {"lampMessagelSystem", lampMessagelSystem != nullptr},
            {"socialSystem", socialSystem != nullptr},
            {"treasurePVPSystem", treasurePVPSystem != nullptr},
            {"oceanStarSystem", oceanStarSystem != nullptr},
            {"magicBoxSystem", magicBoxSystem != nullptr},
            {"weekPVPSystem", weekPVPSystem != nullptr},
            {"rankListSystem", rankListSystem != nullptr},
            {"buffSystem", buffSystem != nullptr},
            {"giftSystem", giftSystem != nullptr},
            {"signSystem", signSystem != nullptr},
            {"bookSystem", bookSystem != nullptr},
            {"sdkSytem", sdkSytem != nullptr},
            {"setSystem", setSystem != nullptr},
            {"blessSystem", blessSystem != nullptr},
            {"uiManagerSystem", uiManagerSystem != nullptr},
            {"messageLoadingSystem", messageLoadingSystem != nullptr},
            {"labourUnionSystem", labourUnionSystem != nullptr},
            {"popupTipsSystem", popupTipsSystem != nullptr}};
}

void GameCenter::Initialize() {
    engine::App::SetTargetFrameRate(30);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    // The networker must be set first, since the heartbeat and reconnect systems take it in their
    // constructors. The systems are then created before the managers start, because the login
    // state entered there reads heartSystem in its load callback.
    NewCoreSystem();
    NewLogicSystem();
    ManagersInitialize();
    LogicInitialize();
    // Set last, so a tick that arrives during start-up does nothing.
    running_ = true;
}

// Points at the singleton, which this class does not own; it is never deleted here.
void GameCenter::NewCoreSystem() { networker = &Networker::Instance(); }

void GameCenter::NewLogicSystem() {
    // Created once; a second start-up keeps the objects (their contents are reset instead).
    if (loginSystem) return;
    // loginSystem stands for the whole set in the check above, so everything below must be created
    // in the same pass.
    loginSystem = std::make_unique<LoginSystem>();
    loadingSystem = std::make_unique<LoadingSystem>();
    gameMainSystem = std::make_unique<GameMainSystem>();
    MakeLater("cardSystem");
    MakeLater("emailSystem");
    headSystem = std::make_unique<HeadSystem>();
    setSystem = std::make_unique<GameSettingSystem>();
    // These two are shared pointers because LinkSystems is handed them as well.
    heartSystem = std::make_shared<HeartSystem>(networker);
    reconnectSystem = std::make_shared<ReconnectSystem>(networker);
    MakeLater("shopSystem");
    MakeLater("cardPackageSystem");
    MakeLater("integralSystem");
    MakeLater("taskSystem");
    {
        // The first pair of parentheses fetches the stored function and the second calls it. A
        // missing factory and a null result both lead to the stub, so battleSystem is set either
        // way.
        std::unique_ptr<BattleLogicSystem> battle = BattleFactoryRef() ? BattleFactoryRef()() : nullptr;
        battleSystem = battle ? std::move(battle) : std::make_unique<StubBattleSystem>();
    }
    // These names go through the same lookup as the single calls, so each one must match a table
    // entry letter for letter.
    for (std::string_view name :
         {"pveSystem", "campaignSystem", "battleVideoSystem", "pvpSystem", "lampMessagelSystem", "socialSystem",
          "treasurePVPSystem", "oceanStarSystem", "magicBoxSystem", "weekPVPSystem", "rankListSystem", "buffSystem",
          "giftSystem", "signSystem", "sdkSytem", "bookSystem", "blessSystem"}) {
        MakeLater(name);
    }
    uiManagerSystem = std::make_unique<UIManagerSystem>();
    messageLoadingSystem = std::make_unique<MessageLoadingSystem>();
    MakeLater("labourUnionSystem");
    MakeLater("popupTipsSystem");
    // The link's handlers reach the heartbeat and the reconnect through these slots.
    LinkSystems::SetHeartSystem(heartSystem);
    // Both slots are filled at the end, when the systems they refer to exist.
    LinkSystems::SetReconnectSystem(reconnectSystem);
}

void GameCenter::ManagersInitialize() {
    CallLog::Add("ServerInfoList.Initialize");
    // Comes before the manager steps, so the server list is set up by the time GameCaseManager
    // enters the login state.
    ServerInfoList::Initialize();
    for (const ManagerStep& m : kManagerSteps) RunManagerStep(m, true);
}

// Runs at start-up and again from ResetSystem, so a system's initialization must bear being
// repeated on the same object. It needs every system it names to exist already.
void GameCenter::LogicInitialize() {
    // Each step is recorded by its call, made, and then logged by its line.
    auto initialization = [](auto& system, const char* call, const char* line) {
        CallLog::Add(call);
        system.Initialization();
        Log(line);
    };
    // Differs from the one above only in the method it calls. Both are generic because the systems
    // have no single common type here.
    auto initialize = [](auto& system, const char* call, const char* line) {
        CallLog::Add(call);
        system.Initialize();
        Log(line);
    };
    AppHook<AssetsHooks>::Current().SkeletonUnitRootInitialize();
    Log("UnitCacheRoot.Initialize() ok!");
    initialization(*loadingSystem, "loadingSystem.Initialization", "loadingSystem.Initialization() ok!");
    initialization(*gameMainSystem, "gameMainSystem.Initialization", "gameMainSystem.Initialize() ok!");
    initialize(*headSystem, "headSystem.Initialize", "headSystem.Initialize() ok!");
    initialize(*reconnectSystem, "reconnectSystem.Initialize", "reconnectSystem.Initialize() ok!");
    // The heartbeat has no entry in Update; it gets its elapsed time from the networker through
    // this function. The function holds a plain pointer, so heartSystem must outlive the
    // registration.
    CallLog::Add("Networker.AddThreadHandleFunc");
    // Replaces any function registered before, so a reset leaves exactly one.
    networker->AddThreadHandleFunc([heart = heartSystem.get()](float elapsed) { heart->Update(elapsed); });
    Log("Networker.AddThreadHandleFunc(heartSystem.Update) ok!");
    initialization(*shopSystem, "shopSystem.Initialization", "shopSystem.Initialization() ok!");
    // The console text is independent of the trace name: this line and the next both print
    // MainFunctionSystem, so the call log is what tells the two apart.
    initialization(*cardPackageSystem, "cardPackageSystem.Initialization", "MainFunctionSystem.Initialization() ok!");
    initialization(*integralSystem, "integralSystem.Initialization", "MainFunctionSystem.Initialization() ok!");
    initialization(*taskSystem, "taskSystem.Initialization", "taskSystem.Initialization() ok!");
    initialization(*battleSystem, "battleSystem.Initialization", "battleSystem.Initialization() ok!");
    initialization(*pveSystem, "pveSystem.Initialization", "pveSystem.Initialization() ok!");
    initialization(*campaignSystem, "campaignSystem.Initialization", "campaignSystem.Initialization() ok!");
    initialization(*battleVideoSystem, "battleVideoSystem.Initialization", "battleVideoSystem.Initialization() ok!");
    initialization(*pvpSystem, "pvpSystem.Initialization", "pvpSystem.Initialization() ok!");
    initialization(*socialSystem, "socialSystem.Initialization", "socialSystem.Initialization() ok!");
    initialization(*treasurePVPSystem, "treasurePVPSystem.Initialization", "treasurePVPSystem.Initialization() ok!");
    initialization(*oceanStarSystem, "oceanStarSystem.Initialization", "oceanStarSystem.Initialization() ok!");
    initialization(*magicBoxSystem, "magicBoxSystem.Initialization", "magicBoxSystem.Initialization() ok!");
    initialization(*weekPVPSystem, "weekPVPSystem.Initialization", "weekPVPSystem.Initialization() ok!");
    initialization(*rankListSystem, "rankListSystem.Initialization", "rankListSystem.Initialization() ok!");
    initialization(*buffSystem, "buffSystem.Initialization", "buffSystem.Initialization() ok!");
    initialization(*giftSystem, "giftSystem.Initialization", "giftSystem.Initialization() ok!");
    initialization(*signSystem, "signSystem.Initialization", "signSystem.Initialization() ok!");
    initialization(*lampMessagelSystem, "lampMessagelSystem.Initialization", "lampMessagelSystem.Initialization() ok!");
    initialization(*sdkSytem, "sdkSytem.Initialization", "sdkSytem.Initialization() ok!");
    initialization(*bookSystem, "bookSystem.Initialization", "bookSystem.Initialization() ok!");
    initialization(*setSystem, "setSystem.Initialization", "setSystem.Initialization() ok!");
    initialization(*blessSystem, "blessSystem.Initialization", "blessSystem.Initialization() ok!");
    initialization(*uiManagerSystem, "uiManagerSystem.Initialization", "uiManagerSystem.Initialize() ok!");
    initialization(*messageLoadingSystem, "messageLoadingSystem.Initialization", "messageLoadingSystem.Initialize() ok!");
    initialization(*cardSystem, "cardSystem.Initialization", "cardSystem.Initialize() ok!");
    // Started through Initialize, unlike its neighbours, and its console line reads HolySystem;
    // search the call log for "popupTipsSystem.Initialize" instead.
    initialize(*popupTipsSystem, "popupTipsSystem.Initialize", "HolySystem.Initialize() ok!");
    initialization(*labourUnionSystem, "labourUnionSystem.Initialization", "labourUnionSystem.Initialize() ok!");
}

namespace {

// One system's tick: its trace entry and the system. The tables are constant, so a frame builds no list and
// measures no name, and the tick allocates nothing while recording is off.
struct SystemTick {
    std::string_view name;
    // A function instead of a pointer, because the tables are constants while the systems are
    // created at run time; the field is read anew at each tick.
    LogicSystem* (*system)();
    // Selects between the two Update overloads, with and without the frame time.
    bool withDelta;
};

// The field name becomes text and joins the literal beside it, so cardSystem gives
// "cardSystem.Update" at compile time. The explicit return type lets battleSystem, held as a
// derived type, fit the same function pointer.
#define GAMECENTER_TICK(field, withDelta) \
    SystemTick { #field ".Update", []() -> LogicSystem* { return GameCenter::field.get(); }, withDelta }

// Kept apart from the next table because headSystem ticks between the two.
constexpr SystemTick kFirstTicks[] = {GAMECENTER_TICK(cardSystem, false), GAMECENTER_TICK(emailSystem, false)};

// The order is the tick order. From pvpSystem on the entries receive the frame time; those before
// it do not. A system absent from both tables, such as giftSystem or blessSystem, gets no tick
// unless Update calls it directly.
constexpr SystemTick kMiddleTicks[] = {
    GAMECENTER_TICK(shopSystem, false),       GAMECENTER_TICK(cardPackageSystem, false),
    GAMECENTER_TICK(integralSystem, false),   GAMECENTER_TICK(taskSystem, false),
    GAMECENTER_TICK(battleSystem, false),     GAMECENTER_TICK(pveSystem, false),
    GAMECENTER_TICK(campaignSystem, false),   GAMECENTER_TICK(battleVideoSystem, false),
    GAMECENTER_TICK(pvpSystem, true),         GAMECENTER_TICK(socialSystem, true),
    GAMECENTER_TICK(treasurePVPSystem, true), GAMECENTER_TICK(oceanStarSystem, true),
    GAMECENTER_TICK(magicBoxSystem, true),    GAMECENTER_TICK(weekPVPSystem, true),
    GAMECENTER_TICK(rankListSystem, true),    GAMECENTER_TICK(buffSystem, true),
    GAMECENTER_TICK(signSystem, true),        GAMECENTER_TICK(bookSystem, true)};

#undef GAMECENTER_TICK

// The size is deduced from the array, so a table can grow without a count to keep in step.
template <std::size_t N>
void RunTicks(const SystemTick (&ticks)[N], float deltaTime) {
    for (const SystemTick& t : ticks) {
        CallLog::Add(t.name);
        if (t.withDelta) {
            // The pointer is used unchecked; this holds because Update calls in only while
            // running_ is set, after every field was filled.
            t.system()->Update(deltaTime);
        } else {
            t.system()->Update();
        }
    }
}

}  // namespace

// Runs one frame: the skeleton models, UI and game state first, then the effects, then the systems
// in their fixed order, and the audio last. The trace entries are part of that order, so moving a
// call means moving its entry with it.
void GameCenter::Update(float deltaTime) {
    // Before Initialize and after Uninitialize the managers and systems may not be there to tick.
    if (!running_) return;
    AssetsHooks& assets = AppHook<AssetsHooks>::Current();
    assets.SkeletonModelMgrUpdate(deltaTime);
    CallLog::Add("UIManager.Update");
    UIManager::Instance().Update(deltaTime);
    CallLog::Add("GameCaseManager.Update");
    // The world state's loading steps advance here, one per frame, so its scene load is requested
    // before the systems tick in that frame.
    GameCaseManager::Instance().Update(deltaTime);
    assets.EffectManagerUpdate(deltaTime);
    assets.EffectManagerHandleCache(deltaTime);
    assets.EffectManagerHandleDelete();

    CallLog::Add("reconnectSystem.Update");
    reconnectSystem->Update();
    CallLog::Add("loginSystem.Update");
    loginSystem->Update();
    CallLog::Add("loadingSystem.Update");
    loadingSystem->Update();
    RunTicks(kFirstTicks, deltaTime);
    CallLog::Add("headSystem.Update");
    headSystem->Update();
    // These ticks must stay after headSystem and before uiManagerSystem to keep the traced order.
    RunTicks(kMiddleTicks, deltaTime);
    CallLog::Add("uiManagerSystem.Update");
    uiManagerSystem->Update();
    CallLog::Add("messageLoadingSystem.Update");
    messageLoadingSystem->Update(deltaTime);
    CallLog::Add("labourUnionSystem.Update");
    labourUnionSystem->Update(deltaTime);
    CallLog::Add("popupTipsSystem.Update");
    popupTipsSystem->Update(deltaTime);

    assets.AudioUpdate();
}

// The link and the timers advance on the fixed step instead of the frame, so their pace does not
// depend on how often Update runs.
void GameCenter::FixedUpdate(float deltaTime) {
    if (!running_) return;
    CallLog::Add("Networker.FixedUpdate");
    networker->FixedUpdate(deltaTime);
    CallLog::Add("TimerManager.FixedUpdate");
    TimerManager::Instance().FixedUpdate(deltaTime);
}

void GameCenter::Uninitialize() {
    // Makes a second call, or one without a start-up, do nothing.
    if (!running_) return;
    // What was sent last (the quit notice) goes out before the link is closed, within a short bound.
    if (networker && !networker->FlushSendQueue() && networker->IsConnected()) {
        // Warns only if the link is still connected; with no connection the unsent requests are
        // dropped without a message.
        FLogger::LogWarning("GameCenter.Uninitialize: the link did not take the last requests in time; they are dropped");
    }
    // The systems go down first, while the UI, timer and state managers are still up.
    LogicUninitialize();
    ManagersUninitialize();
    // The system objects are kept, so a later Initialize finds loginSystem set and uses the same
    // set again.
    running_ = false;
}

void GameCenter::LogicUninitialize() {
    AppHook<AssetsHooks>::Current().SkeletonUnitRootUninitialize();
    gameMainSystem->UnInitialization();
    CallLog::Add("heartSystem.Uninitialize");
    // The heartbeat is stopped before the link it works on is closed.
    heartSystem->Uninitialize();
    CallLog::Add("networker.Uninitialize");
    // Called again by the Networker step of ManagersUninitialize, so a shutdown closes the link
    // twice and Networker must accept that. The entries differ in case: "networker.Uninitialize"
    // here and "Networker.Uninitialize" there.
    networker->Uninitialize();
    // battleSystem is not in the later-field table, so it is taken down by its own call between
    // two lists; the lists are split to keep its place in the order.
    UnInitializeLater(Later, {"cardSystem", "shopSystem", "cardPackageSystem", "integralSystem", "taskSystem"});
    CallLog::Add("battleSystem.UnInitialization");
    battleSystem->UnInitialization();
    // This order is its own, neither that of creation nor its reverse; rankListSystem, for
    // example, goes before pvpSystem, which was created earlier.
    UnInitializeLater(Later, {"pveSystem", "campaignSystem", "battleVideoSystem", "rankListSystem", "buffSystem",
                              "giftSystem", "signSystem", "lampMessagelSystem", "sdkSytem", "treasurePVPSystem",
                              "bookSystem", "magicBoxSystem", "blessSystem", "pvpSystem", "labourUnionSystem"});
    CallLog::Add("loadingSystem.UnInitialization");
    loadingSystem->UnInitialization();
    CallLog::Add("popupTipsSystem.UnInitialization");
    popupTipsSystem->UnInitialization();
}

void GameCenter::ManagersUninitialize() {
    // Goes through the table forwards, so Networker goes down first again, and UIManager before
    // GameCaseManager.
    for (const ManagerStep& m : kManagerSteps) RunManagerStep(m, false);
}

// Restarts the systems on a running client. The link is not closed and the managers stay up, so
// the current game state is kept as well; what it needs to change is left to the caller.
void GameCenter::ResetSystem() {
    // Without a start-up the fields used below may be null, so the request is refused with a
    // warning.
    if (!running_) {
        FLogger::LogWarning("GameCenter.ResetSystem before Initialize");
        return;
    }
    gameMainSystem->UnInitialization();
    CallLog::Add("heartSystem.Uninitialize");
    // LogicInitialize below registers the heartbeat's update function afresh.
    heartSystem->Uninitialize();
    UnInitializeLater(Later, {"shopSystem", "cardSystem", "cardPackageSystem", "integralSystem", "taskSystem"});
    CallLog::Add("battleSystem.UnInitialization");
    battleSystem->UnInitialization();
    UnInitializeLater(Later, {"pveSystem", "campaignSystem", "battleVideoSystem", "rankListSystem", "buffSystem",
                              "giftSystem", "pvpSystem", "treasurePVPSystem", "bookSystem"});
    CallLog::Add("headSystem.UnInitialization");
    // headSystem is reset here, though LogicUninitialize leaves it alone; its list is filled again
    // further down.
    headSystem->UnInitialization();
    UnInitializeLater(Later, {"magicBoxSystem", "blessSystem", "popupTipsSystem"});
    CallLog::Add("UIManager.CloseAll");
    // Must come before LogicInitialize, or forms opened while the systems start again would be
    // closed too.
    UIManager::Instance().CloseAll();
    LogicInitialize();
    CallLog::Add("headSystem.InitHeadList");
    // Needs the headSystem that LogicInitialize has just initialized.
    headSystem->InitHeadList();
    CallLog::Add("labourUnionSystem.UnInitialization");
    // This call and the next one for loadingSystem follow LogicInitialize instead of preceding it,
    // so a reset ends on their UnInitialization.
    labourUnionSystem->UnInitialization();
    CallLog::Add("loadingSystem.UnInitialization");
    loadingSystem->UnInitialization();
}

// Returns the statics to their state before the first start. It destroys the systems without
// calling their UnInitialization, so an orderly end needs Uninitialize first.
void GameCenter::ResetStatics() {
    running_ = false;
    IsSkeletonAnimation = false;
    networker = nullptr;
    // Drops this class's share alone; a shared system lives on while another holder keeps one. The
    // same goes for heartSystem.
    reconnectSystem.reset();
    heartSystem.reset();
    // With this empty, the next Initialize creates a whole new set of systems.
    loginSystem.reset();
    loadingSystem.reset();
    gameMainSystem.reset();
    headSystem.reset();
    setSystem.reset();
    battleSystem.reset();
    uiManagerSystem.reset();
    messageLoadingSystem.reset();
    for (const LaterField& f : LaterFields()) f.field->reset();
    // The registrations go too, so factories must be registered again before the next Initialize,
    // or its later systems and battle system will be stubs.
    Factories().clear();
    BattleFactoryRef() = nullptr;
}
