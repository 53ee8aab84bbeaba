#pragma once

// Tests only: the lobby with the tables its unlocks, red dots and flags read filled in code, the message
// box set up (the unlock box), and the player record in place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/widgets/UIChangeScale.h"

namespace lobbytest {

// t_function rows met while the player has passed at least `value` PvE stages (type 30).
class FunctionTable : public T_functionContainer {
public:
    void Row(std::int32_t id, std::int32_t relation, std::int32_t value) {
        auto row = std::make_shared<T_functionBean>();
        row->SetId(id);
        row->SetType(30);
        row->SetValue(value);
        row->SetLock_relation(relation);
        AddRow(row);
    }
};

class ButtonLockTable : public T_buttonLockContainer {
public:
    void Row(std::int32_t num, std::vector<std::int32_t> unlockList, std::string icon = "icon",
             std::string reward = "reward") {
        auto row = std::make_shared<T_buttonLockResolve>();
        row->SetId(100 + num);
        row->SetNum(num);
        row->SetUnlockList(std::move(unlockList));
        row->SetIcon(std::move(icon));
        row->SetReward(std::move(reward));
        AddResolved(row);
    }
};

class FlagTable : public T_flagContainer {
public:
    void Row(std::int32_t id, std::string pic) {
        auto row = std::make_shared<T_flagBean>();
        row->SetId(id);
        row->SetPic(std::move(pic));
        AddRow(row);
    }
};

class SignTable : public T_signinContainer {
public:
    void Row(std::int32_t round, std::size_t rewards) {
        auto row = std::make_shared<T_signinBean>();
        row->SetId(round);
        IntLists list;
        for (std::size_t i = 0; i < rewards; ++i) list.push_back({1, 1});
        row->SetRewardList(std::move(list));
        AddRow(row);
    }
};

class SumRechargeTable : public T_sumRechargeContainer {
public:
    void Row(std::int32_t id, std::int32_t num) {
        auto row = std::make_shared<T_sumRechargeResolve>();
        row->SetId(id);
        row->SetNum(num);
        AddResolved(row);
    }
};

// PvE stages passed: conditions of value 1 are met, of value 2 are not.
constexpr std::int32_t kMet = 1;
constexpr std::int32_t kUnmet = 2;

class IndicatorsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        MessageBox::SetUp();
        functions = std::make_shared<FunctionTable>();
        locks = std::make_shared<ButtonLockTable>();
        flags = std::make_shared<FlagTable>();
        SrcFactory::t_functionContainer = functions;
        SrcFactory::t_buttonLockContainer = locks;
        SrcFactory::t_flagContainer = flags;
        Player::PlayerData->PVEUnLockNum = kMet;
    }

    void TearDown() override {
        SrcFactory::t_functionContainer.reset();
        SrcFactory::t_buttonLockContainer.reset();
        SrcFactory::t_flagContainer.reset();
        SrcFactory::t_signinContainer.reset();
        SrcFactory::t_sumRechargeContainer.reset();
        LobbyTest::TearDown();
    }

    // The lobby, created and started.
    GameMain* Started(const char* path = kPlain) {
        GameMain* lobby = Open(path);
        // Without a lobby the log says why the template did not build.
        if (!lobby) {
            for (const auto& entry : console->Entries()) ADD_FAILURE() << entry.text;
        }
        Frames(2);
        return lobby;
    }

    static engine::SceneObject* Button(GameMain* lobby, std::size_t key) { return lobby->BtnList[key]->Owner(); }

    static MessageBoxUnlock* Box() { return MessageBox::UnlockBox.TryGet(); }

    std::shared_ptr<FunctionTable> functions;
    std::shared_ptr<ButtonLockTable> locks;
    std::shared_ptr<FlagTable> flags;
};

}  // namespace lobbytest
