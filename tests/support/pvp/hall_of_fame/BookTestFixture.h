#pragma once

// Shared by the hall-of-fame screens' tests: the PvP kit with the lobby open and the hub's book system,
// language texts read back as written, the notices of t_book and builders of entries and answers.

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"

#include <memory>
#include <string>
#include <vector>

#include "config/tables/TextTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/hooks/BookHook.h"
#include "protocol/book/BookMessages.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "support/pvp/PvpTestFixture.h"
#include "support/ui/UiTestFixtures.h"

namespace booktest {

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
template <class T>
bool Shown(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return r && r->ActiveSelf();
    } else {
        return r && r->Owner()->ActiveSelf();
    }
}

inline std::shared_ptr<BookInfo> Entry(std::int32_t kind, std::int32_t param, std::int64_t guild = 0,
                                       const std::string& name = "winner") {
    auto show = std::make_shared<ShowInfo>();
    show->Name(name);
    show->Head(2);
    show->Country(1);
    show->GuildId(guild);
    show->GuildName("Lions");
    auto e = std::make_shared<BookInfo>();
    e->BookType(kind);
    e->PlayerId(500 + kind);
    e->ShowInfo(show);
    e->Param(param);
    return e;
}

inline std::shared_ptr<BooksInfo> Month(std::int32_t date, std::vector<std::shared_ptr<BookInfo>> books) {
    auto m = std::make_shared<BooksInfo>();
    m->Date(date);
    m->Books(std::move(books));
    return m;
}

class BookTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        // Every picture a row asks for exists, so the test can read which one it drew.
        engine::AssetCatalog::Current().AnySprite(true);
        LoadKeys({
            {.key = "brul_史书天梯之王说明", .en = "ladder {0}"},
            {.key = "brul_史书周赛之王说明", .en = "week {0}"},
            {.key = "brul_史书魔盒之王说明", .en = "box {0}"},
            {.key = "brul_史书星海达人说明", .en = "sea {0} {1} {2}"},
            {.key = "brul_史书黄金岛主说明", .en = "gold {0}"},
            {.key = "brul_NoticeTwo", .en = "every {0} of the {1}"},
            {.key = "brul_天", .en = " days"},
        });
        Notices({1, 1, 0});
        GameCenter::bookSystem = std::make_unique<BookSystem>();
        // 2026-04-15 12:00:00 UTC.
        ServerTime(1776254400);
        lobby = Lobby();
    }

    // t_book rows 1 to 3 with their Isopen values.
    void Notices(const std::vector<std::int32_t>& open) {
        std::vector<T_bookBean> rows;
        for (std::size_t i = 0; i < open.size(); ++i) {
            T_bookBean b;
            b.SetId(static_cast<std::int32_t>(i + 1));
            b.SetValue("Notice" + std::to_string(i + 1));
            b.SetTime(i == 0 ? "NoticeTime" : "NoticeTwo");
            b.SetIsopen(open[i]);
            rows.push_back(b);
        }
        LoadTable(SrcFactory::t_bookContainer, rows);
    }

    // The books answer through the main link's hook, with the points match `jifenIn` seconds away.
    void Answer(std::vector<std::shared_ptr<BooksInfo>> months, std::int32_t jifenIn = 0) {
        auto m = std::make_shared<ResBooksMessage>();
        m->Books(std::move(months));
        m->JifenTime(1776254400 + jifenIn);
        Hook<BookHook>::Get()->ResBooksInfo(m);
    }

    GameMain* lobby = nullptr;
};

}  // namespace booktest
