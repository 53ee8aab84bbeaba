#pragma once

// Tests only: a lobby built in code with the objects the openers and popups use, the UI effect types its
// templates carry, the request-wait system, and a send queue that records the ids of the requests sent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/GameMain.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/ServerClock.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/ProtocolTestSupport.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/MessageLoadingSystem.h"
#include "ui/widgets/effects/EffectTypes.h"

namespace lobbytest {

class LobbyInCodeTest : public apptest::AppTest {
protected:
    static constexpr const char* kCardDetailTemplate = "Templates/UI/UIShowCardDetailForm";

    void SetUp() override {
        AppTest::SetUp();
        RegisterUiEffectTypes();
        protocol::RegisterAll();
        UIManager::Initialize();
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        GameCenter::messageLoadingSystem = std::make_unique<MessageLoadingSystem>();
        Networker::Instance().SetSendQueue(sendQueue);
        // The shipped card detail view carries the card layer's component; here a bare view of the same
        // name, which the card hook's default answers for.
        engine::TemplateBuilder detail(kCardDetailTemplate);
        detail.Root("UIShowCardDetailForm").Rect(engine::Stretch);
        engine::AssetCatalog::Current().Register(kCardDetailTemplate, detail.Build());

        root = engine::SceneObject::CreateUi("UIGameMain");
        engine::SceneObject* canvas = Child(root, "GameMainCanvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* bonusCanvas = Child(root, "canvasBonus");
        bonusCanvas->AddComponent<engine::Canvas>();
        engine::SceneObject* anim = Child(canvas, "MainUIAnima");
        engine::SceneObject* group = Child(canvas, "MainGroup");
        engine::SceneObject* bonus = Child(bonusCanvas, "goBonus");
        engine::SceneObject* window = Child(bonus, "ImageWindow");
        Child(window, "TextBonusLabel1")->AddComponent<engine::Text>();
        Child(window, "msgText")->AddComponent<engine::Text>();
        bonus->SetActive(false);
        engine::SceneObject* book = Child(canvas, "bookBtn");

        lobby = root->AddComponent<GameMain>();
        lobby->GameMainCanvasObj = canvas;
        lobby->GameMainCanvas = canvas->GetComponent<engine::Canvas>();
        lobby->canvasBonus = bonusCanvas->GetComponent<engine::Canvas>();
        lobby->m_mainUIAnima = anim;
        lobby->m_mainGroup = group;
        lobby->goBonus = bonus;
        lobby->textBonusCount = Child(bonus, "count")->AddComponent<engine::Text>();
        lobby->imageBonusItem = Child(bonus, "icon")->AddComponent<engine::Image>();
        lobby->bookBtn = book->AddComponent<engine::Button>();
        lobby->PlayAdsObj = Child(canvas, "PlayAds");
        lobby->BtnTipList.clear();
        for (int i = 0; i < 5; ++i) lobby->BtnTipList.emplace_back(Child(canvas, "Tip" + std::to_string(i)));
        CallLog::Clear();
        sent.clear();
    }

    void TearDown() override {
        SetServerTimeSource(nullptr);
        Networker::Instance().SetSendQueue(nullptr);
        GameCenter::messageLoadingSystem.reset();
        GameCenter::gameMainSystem.reset();
        AppTest::TearDown();
    }

    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* child = engine::SceneObject::CreateUi(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }

    // The ids of the requests sent since the set-up, in order.
    std::vector<std::int32_t> SentIds() const {
        std::vector<std::int32_t> ids;
        for (const std::string& line : sent) ids.push_back(std::stoi(line.substr(5)));
        return ids;
    }

    bool AnimShown() const { return lobby->m_mainUIAnima->ActiveSelf(); }

    prototest::Calls sent;
    std::shared_ptr<prototest::RecordingSendQueue> sendQueue = std::make_shared<prototest::RecordingSendQueue>(sent);
    engine::SceneObject* root = nullptr;
    GameMain* lobby = nullptr;
};

}  // namespace lobbytest
