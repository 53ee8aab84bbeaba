#pragma once

// Shared by the shop layer's loopback tests that play a shipped server script: the shop screens' fixture
// with the process's main link connected to a local game server running data/samples/server/shop.json
// (or the script a test names).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "shop/packs/CardPack.h"
#include "shop/packs/PackShop.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/shop/ShopLoopbackSupport.h"
#include "support/shop/packs/PackOpeningTestSupport.h"

namespace shoploopback {

// A shipped server script by file name.
inline nlohmann::json ShopScript(const std::string& file = "shop.json") {
    std::ifstream in(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/" + file);
    return nlohmann::json::parse(in);
}

class ScriptedShopTest : public packopeningtest::PackOpeningTest {
protected:
    void SetUp() override {
        PackOpeningTest::SetUp();
        Networker::Instance().SetSendQueue(nullptr);
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        ScriptCatalogue classes;
        AddFamilyScriptClasses(classes);
        server->LoadScript(ShopScript(ScriptFile()), classes);
        ASSERT_TRUE(link.Connect(*server, catalogue));
    }

    // The server script the local game server plays.
    virtual std::string ScriptFile() const { return "shop.json"; }

    void TearDown() override {
        link.Close();
        server.reset();
        PackOpeningTest::TearDown();
    }

    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    CardPack* StoreItem(std::int32_t packId) {
        PackShop* store = PackShop::Instance.Get();
        if (store == nullptr) return nullptr;
        for (const auto& ref : store->CardPackList) {
            CardPack* item = ref.TryGet();
            if (item != nullptr && item->Owner()->ActiveInHierarchy() && item->Pack().cardBean &&
                item->Pack().cardBean->Id() == packId && item->goldBtn) {
                return item;
            }
        }
        return nullptr;
    }

    bool Opened() {
        CardPackAni* shown = CardPackAni::Instance.Get();
        return shown != nullptr && shown->Owner()->ActiveInHierarchy();
    }

    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    shoploopback::MainLink link{[this] {
        clock->Advance(0.05);
        Frames(1);
    }};
};

}  // namespace shoploopback
