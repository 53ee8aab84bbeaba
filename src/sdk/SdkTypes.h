/*
 * Defines the enums shared by the platform code and, for each, a specialization of SdkEnumNames
 * that pairs every member with its name as text. Code that has only the enum type can reach the
 * table as SdkEnumNames<E>::kRows, so number and text are kept in one place. Everything here is a
 * compile-time constant; there is no state and no call order. A new member needs a row in its
 * table and a larger array size, and four of the five tables are also checked by a static_assert.
 */
#pragma once

#include <array>
#include <cstdint>

#include "sdk/SdkEnum.h"

// The kinds of the platform's answers, read from their member names.
enum class CallbackType : std::int32_t {
    // Values run from 0 without gaps up to 26 for AskStorePermissionCallback. A member inserted in
    // the middle shifts all later ones; queryInventoryAsync, now 13, would become 14.
    InitSuccessCallback,
    RegisterCloseCallback,
    LoginCallback,
    LogoutCallback,
    SwitchAccountCallback,
    GameCenterCloseCallback,
    PlatformToGameLogoutCallBack,
    PayCallback,
    PayListCallback,
    GetServerListCallback,
    GetNoticeListCallback,
    GetEveDataCallback,
    GetClientIdCallback,
    queryInventoryAsync,
    GetProductCallback,
    QQShareCallback,
    GetQQVipInfoCallback,
    GetIsOpenQQVipCallback,
    GetIsQQLoginCallback,
    GetAccountBindStausCallback,
    BindAccountCallback,
    GetFBFriendsCallback,
    PreLoadAdsCallback,
    GetAdAwardSuccess,
    GetStorePermissions,
    GetStoreFinishCallback,
    AskStorePermissionCallback,
};

// Stands right after its enum because a specialization has to be declared before anything uses
// SdkEnumNames for that type; otherwise the program is ill-formed.
template <>
struct SdkEnumNames<CallbackType> {
    using E = CallbackType;
    // The size is written by hand. One row too many fails to compile, but one too few can leave a
    // value-initialized row at the end, whose enum value is 0. Texts repeat the identifiers letter
    // by letter, including the capital B in PlatformToGameLogoutCallBack and the spelling Staus,
    // so renaming a member means deciding about its text as well.
    static constexpr std::array<SdkEnumRow<E>, 27> kRows = {{
        {E::InitSuccessCallback, "InitSuccessCallback"},
        {E::RegisterCloseCallback, "RegisterCloseCallback"},
        {E::LoginCallback, "LoginCallback"},
        {E::LogoutCallback, "LogoutCallback"},
        {E::SwitchAccountCallback, "SwitchAccountCallback"},
        {E::GameCenterCloseCallback, "GameCenterCloseCallback"},
        {E::PlatformToGameLogoutCallBack, "PlatformToGameLogoutCallBack"},
        {E::PayCallback, "PayCallback"},
        {E::PayListCallback, "PayListCallback"},
        {E::GetServerListCallback, "GetServerListCallback"},
        {E::GetNoticeListCallback, "GetNoticeListCallback"},
        {E::GetEveDataCallback, "GetEveDataCallback"},
        {E::GetClientIdCallback, "GetClientIdCallback"},
        {E::queryInventoryAsync, "queryInventoryAsync"},
        {E::GetProductCallback, "GetProductCallback"},
        {E::QQShareCallback, "QQShareCallback"},
        {E::GetQQVipInfoCallback, "GetQQVipInfoCallback"},
        {E::GetIsOpenQQVipCallback, "GetIsOpenQQVipCallback"},
        {E::GetIsQQLoginCallback, "GetIsQQLoginCallback"},
        {E::GetAccountBindStausCallback, "GetAccountBindStausCallback"},
        {E::BindAccountCallback, "BindAccountCallback"},
        {E::GetFBFriendsCallback, "GetFBFriendsCallback"},
        {E::PreLoadAdsCallback, "PreLoadAdsCallback"},
        {E::GetAdAwardSuccess, "GetAdAwardSuccess"},
        {E::GetStorePermissions, "GetStorePermissions"},
        {E::GetStoreFinishCallback, "GetStoreFinishCallback"},
        {E::AskStorePermissionCallback, "AskStorePermissionCallback"},
    }};
    // Evaluated while compiling, so a table that SdkRowsInOrder rejects stops the build instead of
    // giving a wrong name at run time.
    static_assert(SdkRowsInOrder(kRows));
};

// The result of a platform answer.
enum class ResultCode : std::int32_t { Success, Fail, Cancel, Unknown };

// Success is 0, so a zero-initialized ResultCode reads as Success, not as Unknown, which is 3.
template <>
struct SdkEnumNames<ResultCode> {
    using E = ResultCode;
    // A static constexpr member is implicitly inline, so this header can be included in many
    // source files without duplicate definitions.
    static constexpr std::array<SdkEnumRow<E>, 4> kRows = {{
        {E::Success, "Success"}, {E::Fail, "Fail"}, {E::Cancel, "Cancel"}, {E::Unknown, "Unknown"}}};
    static_assert(SdkRowsInOrder(kRows));
};

// Rewarded-video positions.
enum class PlayAdsPosP : std::int32_t { None, Main, DustStore, MysteryStore, CardPackStore };

// None is 0 and CardPackStore 4. The fixed underlying type lets a cast carry any 32-bit number
// into the enum unchecked, so code that switches on a position still has to deal with values that
// have no row here.
template <>
struct SdkEnumNames<PlayAdsPosP> {
    using E = PlayAdsPosP;
    static constexpr std::array<SdkEnumRow<E>, 5> kRows = {{{E::None, "None"},
                                                            {E::Main, "Main"},
                                                            {E::DustStore, "DustStore"},
                                                            {E::MysteryStore, "MysteryStore"},
                                                            {E::CardPackStore, "CardPackStore"}}};
    static_assert(SdkRowsInOrder(kRows));
};

// The statistics marks sent with LogMark.
enum class GameInfoCollect : std::int32_t {
    // The numbers are written out and leave gaps, so a mark can be added between two others
    // without moving them. They rise down the list but not evenly: 92 is followed by 250, and 310
    // by 311.
    None = 0,
    APPStartupSuccess = 10,
    InitSDKStart = 20,
    InitSDKSuccess = 30,
    InitSDKFail = 40,
    BuglySDKSuccess = 50,
    BuglySDKFail = 60,
    KTPlaySDKSuccess = 70,
    KTPlaySDKFail = 80,
    UpdateStart = 90,
    UpdateSucces = 91,
    UpdateFail = 92,
    StartSDKLand = 250,
    LandSDK = 260,
    LandSDKSuccess = 261,
    LandSDKFail = 262,
    ReqServerList = 270,
    ReqServerListSuccess = 280,
    ReqServerListFail = 290,
    ConnectGSStart = 300,
    ConnectGSSuccess = 310,
    ConnectBeginSendMsg = 311,
    ConnectGSFail = 320,
    EnterValidation = 330,
    EnterCreateRoleFace = 360,
    CreateRoleSuccess = 370,
    EnterCartoon = 380,
    CartoonClick1Page = 390,
    CartoonClick2Page = 400,
    PassCartoon = 410,
    CreateRoleClientFail = 420,
    CreateRoleServerFail = 430,
    EnterGameSuccess = 440,
};

template <>
struct SdkEnumNames<GameInfoCollect> {
    using E = GameInfoCollect;
    // Row index and value differ here: InitSDKStart is row 2 but has the value 20. A name
    // therefore has to be found by comparing values, not by using the value as an index.
    static constexpr std::array<SdkEnumRow<E>, 33> kRows = {{
        {E::None, "None"},
        {E::APPStartupSuccess, "APPStartupSuccess"},
        {E::InitSDKStart, "InitSDKStart"},
        {E::InitSDKSuccess, "InitSDKSuccess"},
        {E::InitSDKFail, "InitSDKFail"},
        {E::BuglySDKSuccess, "BuglySDKSuccess"},
        {E::BuglySDKFail, "BuglySDKFail"},
        {E::KTPlaySDKSuccess, "KTPlaySDKSuccess"},
        {E::KTPlaySDKFail, "KTPlaySDKFail"},
        {E::UpdateStart, "UpdateStart"},
        {E::UpdateSucces, "UpdateSucces"},
        {E::UpdateFail, "UpdateFail"},
        {E::StartSDKLand, "StartSDKLand"},
        {E::LandSDK, "LandSDK"},
        {E::LandSDKSuccess, "LandSDKSuccess"},
        {E::LandSDKFail, "LandSDKFail"},
        {E::ReqServerList, "ReqServerList"},
        {E::ReqServerListSuccess, "ReqServerListSuccess"},
        {E::ReqServerListFail, "ReqServerListFail"},
        {E::ConnectGSStart, "ConnectGSStart"},
        {E::ConnectGSSuccess, "ConnectGSSuccess"},
        {E::ConnectBeginSendMsg, "ConnectBeginSendMsg"},
        {E::ConnectGSFail, "ConnectGSFail"},
        {E::EnterValidation, "EnterValidation"},
        {E::EnterCreateRoleFace, "EnterCreateRoleFace"},
        {E::CreateRoleSuccess, "CreateRoleSuccess"},
        {E::EnterCartoon, "EnterCartoon"},
        {E::CartoonClick1Page, "CartoonClick1Page"},
        {E::CartoonClick2Page, "CartoonClick2Page"},
        {E::PassCartoon, "PassCartoon"},
        {E::CreateRoleClientFail, "CreateRoleClientFail"},
        {E::CreateRoleServerFail, "CreateRoleServerFail"},
        {E::EnterGameSuccess, "EnterGameSuccess"},
    }};
};

// The statistics events sent with AppFlyer.
enum class StatisticsType : std::int32_t {
    // Numbered from 0 by position, up to 18 for occean1. Digits in a name are not its value: PVE3
    // is 6 and friend10 is 17.
    completeTutorial,
    newbiepack,
    journeypack,
    advanceddpack,
    diamondpack,
    elitepack,
    PVE3,
    PVE5,
    PVE7,
    funlevel2,
    funlevel3,
    funlevel5,
    purchase,
    viewshop,
    friend1,
    friend3,
    friend5,
    friend10,
    occean1,
};

template <>
struct SdkEnumNames<StatisticsType> {
    using E = StatisticsType;
    // Rows follow the order of the enum, so a member added there belongs at the same place here.
    // The spellings advanceddpack and occean1 are the same in both.
    static constexpr std::array<SdkEnumRow<E>, 19> kRows = {{
        {E::completeTutorial, "completeTutorial"},
        {E::newbiepack, "newbiepack"},
        {E::journeypack, "journeypack"},
        {E::advanceddpack, "advanceddpack"},
        {E::diamondpack, "diamondpack"},
        {E::elitepack, "elitepack"},
        {E::PVE3, "PVE3"},
        {E::PVE5, "PVE5"},
        {E::PVE7, "PVE7"},
        {E::funlevel2, "funlevel2"},
        {E::funlevel3, "funlevel3"},
        {E::funlevel5, "funlevel5"},
        {E::purchase, "purchase"},
        {E::viewshop, "viewshop"},
        {E::friend1, "friend1"},
        {E::friend3, "friend3"},
        {E::friend5, "friend5"},
        {E::friend10, "friend10"},
        {E::occean1, "occean1"},
    }};
    static_assert(SdkRowsInOrder(kRows));
};
