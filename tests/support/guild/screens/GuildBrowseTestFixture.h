#pragma once

// Shared by the guild browsing tests (search, details, honour table, achievement rows): the guild fixture
// with the UI manager, sprites and the grey material loadable, tables filled in code, a host container and
// the requests as the encoder writes them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "app/lobby/LobbyCalls.h"
#include "config/tables/GuildTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/runtime/EnumValue.h"
#include "foundation/ByteBuffer.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "foundation/Hex.h"
#include "support/guild/GuildTestFixture.h"
#include "guild/screens/UILabourUnionForm.h"
#include "ui/framework/UIManager.h"

namespace guildbrowsetest {

// t_union rows 1..count, frame "frame<n>" and badge "badge<n>".
class UnionPictures : public T_unionContainer {
public:
    explicit UnionPictures(std::int32_t count) {
        for (std::int32_t level = 1; level <= count; ++level) {
            auto row = std::make_shared<T_unionBean>();
            row->SetId(level);
            row->SetPic_1("frame" + std::to_string(level));
            row->SetPic_2("badge" + std::to_string(level));
            AddRow(row);
        }
    }
};

// t_unionPic rows whose ids are their positions, picture "icon<n>".
class IconRows : public T_unionPicContainer {
public:
    explicit IconRows(std::int32_t count) {
        for (std::int32_t id = 0; id < count; ++id) {
            auto row = std::make_shared<T_unionPicBean>();
            row->SetId(id);
            row->SetPic_1("icon" + std::to_string(id));
            AddRow(row);
        }
    }
};

// A request as sent: its id and its encoded fields in hex.
struct Wire {
    std::int32_t id = 0;
    std::string hex;
};

class BrowseTest : public guildtest::GuildTest {
public:
    void SetUp() override {
        GuildTest::SetUp();
        (void)UIManager::Instance();
        auto& catalog = engine::AssetCatalog::Current();
        catalog.AnySprite(true);
        catalog.Register("Shader/DisColor", std::make_shared<engine::Material>());
        SrcFactory::t_unionContainer = std::make_shared<UnionPictures>(3);
        SrcFactory::t_unionPicContainer = std::make_shared<IconRows>(4);
        LabourUnionSystem::SendHook = [this](const Message& m) {
            sent.push_back(guildtest::Record(m));
            ByteBuffer buf(4096);
            m.WriteBuff(buf);
            buf.Flip();
            wire.push_back({m.GetId(), hex::ToHex(buf.Unread())});
        };
        LobbyCalls::Seams.enterHonorForm = [this](std::int64_t id) { honorForms.push_back(id); };
        hostA = engine::SceneObject::CreateUi("HostA");
        hostB = engine::SceneObject::CreateUi("HostB");
    }

    void TearDown() override {
        if (LabourUnionSystem* s = CurrentLabourUnionSystem(); s != nullptr && s->guildInfoForm) s->guildInfoForm->Destroy();
        engine::AssetCatalog::Current().AnySprite(false);
        SrcFactory::t_unionPicContainer.reset();
        SrcFactory::t_unionRankContainer.reset();
        GuildTest::TearDown();
    }

    // What the console holds, for a failure that says why a screen could not be made.
    std::string Logged() const {
        std::string logged;
        for (const auto& entry : console->Entries()) logged += entry.text + "\n";
        return logged;
    }

    // How many handlers an event has.
    static std::size_t Handlers(UIEventDefine key) { return EventManager::Instance().HandlerCount(engine::EnumValue(key)); }

    std::vector<std::int32_t> SentIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& s : sent) ids.push_back(s.id);
        return ids;
    }
    std::size_t CountSent(std::int32_t id) const {
        std::size_t n = 0;
        for (const auto& s : sent) n += s.id == id ? 1 : 0;
        return n;
    }
    std::string LastWire(std::int32_t id) const {
        for (auto it = wire.rbegin(); it != wire.rend(); ++it) {
            if (it->id == id) return it->hex;
        }
        return "<none>";
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
        return image && image->sprite ? image->sprite->Path() : "<none>";
    }
    static bool ActiveOf(const engine::SceneObject* node) { return node != nullptr && node->ActiveSelf(); }
    template <class T>
    static bool ActiveOf(const engine::Ref<T>& component) {
        return component && component->Owner()->ActiveSelf();
    }

    std::vector<Wire> wire;
    std::vector<std::int64_t> honorForms;
    engine::SceneObject* hostA = nullptr;
    engine::SceneObject* hostB = nullptr;
};

}  // namespace guildbrowsetest
