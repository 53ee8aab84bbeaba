// Each hook of the mail results, friend, chat and duel replies, marquee, guild replies and QQ and advert
// handlers left unregistered: the handler that needs it writes one error line naming its message id and
// the hook, and calls nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/friend/FriendHandlers.h"
#include "protocol/guild/GuildReplyHandlers.h"
#include "protocol/lamp/LampHandlers.h"
#include "protocol/mail/MailHandlers.h"
#include "protocol/qq/QQHandlers.h"
#include "support/MailGuildQqTestFakes.h"
#include "support/ConsoleCapture.h"
#include "net/hooks/EmailHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/LampHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PackShopHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/SocialHook.h"

namespace MailGuildQqHooks_test {

using prototest::MailGuildQqFakes;
using prototest::RunHandler;

// Returns the clearing step instead of performing it. The table is built once, before any row's
// fakes exist, so a registration cleared at that point would not stay cleared for the row that
// needs it.
template <class H>
std::function<void()> Drop() {
    return [] { Hook<H>::Set(nullptr); };
}

TEST(MailGuildQqHooksTest, AMissingHookGivesOneErrorLineAndNoCall) {
    struct Case {
        const char* hook;
        std::function<void()> drop;
        std::function<void()> run;
        const char* id;
    };
    // A hook may have several rows, one for each handler that must notice its absence: EmailHook
    // has three, for 116101, 116103 and 116105.
    const Case cases[] = {
        {"EmailHook", Drop<EmailHook>(), [] { RunHandler<ResMailsHandler>(std::make_shared<ResMailsMessage>()); },
         "116101"},
        {"EmailHook", Drop<EmailHook>(),
         [] { RunHandler<ResGetMailItemsHandler>(std::make_shared<ResGetMailItemsMessage>()); }, "116103"},
        {"EmailHook", Drop<EmailHook>(),
         [] {
             auto m = std::make_shared<ResBatchDeleteMailsMessage>();
             m->MailId({5});
             RunHandler<ResBatchDeleteMailsHandler>(m);
         },
         "116105"},
        {"LampHook", Drop<LampHook>(), [] { RunHandler<ResLampHandler>(std::make_shared<ResLampMessage>()); },
         "122101"},
        {"PackShopHook", Drop<PackShopHook>(),
         [] {
             auto m = std::make_shared<ResReadADResultMessage>();
             m->Pos(4);
             RunHandler<ResReadADResultHandler>(m);
         },
         "133107"},
        {"SocialHook", Drop<SocialHook>(), [] { RunHandler<ResFriendsHandler>(std::make_shared<ResFriendsMessage>()); },
         "130101"},
        {"GuildHook", Drop<GuildHook>(), [] { RunHandler<ResGuildsHandler>(std::make_shared<ResGuildsMessage>()); },
         "136101"},
        {"PopupTipsHook", Drop<PopupTipsHook>(),
         [] { RunHandler<ResGuildActionNoticeHandler>(std::make_shared<ResGuildActionNoticeMessage>()); }, "136126"},
        {"PlayerHook", Drop<PlayerHook>(),
         [] {
             auto m = std::make_shared<ResPlayerHonorChangeMessage>();
             // The honour entry is filled in because a handler that passes on only present
             // entries, as PassPresent does, returns before its hook lookup when the entry is
             // null, and then there would be no error line to find.
             m->Honor(std::make_shared<GuildHonorInfo>());
             RunHandler<ResPlayerHonorChangeHandler>(m);
         },
         "136125"},
        {"SdkHook", Drop<SdkHook>(), [] { RunHandler<ResQQInfoHandler>(std::make_shared<ResQQInfoMessage>()); },
         "133101"},
        {"MessageBoxHook", Drop<MessageBoxHook>(),
         [] { RunHandler<ResQQVipAwardResultHandler>(std::make_shared<ResQQVipAwardResultMessage>()); }, "133102"},
    };
    for (const Case& c : cases) {
        // The hook name alone would not tell the rows apart, so the label joins it with the id, as
        // in "EmailHook 116103".
        SCOPED_TRACE(std::string(c.hook) + " " + c.id);
        MailGuildQqFakes f;
        f.honorPlayer->honorListSize = 4;
        // Runs between the fakes and the capture: later than the fakes so the hook stays missing,
        // earlier than the capture so only the handler's own output is counted.
        c.drop();
        engine::test::ConsoleCapture capture;
        c.run();
        const auto entries = capture.Entries();
        // A fatal check, as the lines below read the first entry. It leaves the whole test, so the
        // rows after a failing one are not run.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, engine::LogKind::Error);
        EXPECT_NE(entries[0].text.find(c.hook), std::string::npos) << entries[0].text;
        EXPECT_NE(entries[0].text.find(c.id), std::string::npos) << entries[0].text;
        // An exact comparison with the empty list, so these handlers may not take even a
        // preliminary step on another hook before they find theirs missing.
        EXPECT_EQ(f.calls, prototest::Calls{});
    }
}

}  // namespace MailGuildQqHooks_test
