// Each hook of the social, guild, card, card-pack and card-point systems left unregistered: the handler
// that needs it writes one error line naming its message id and the hook, and calls nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/cardpack/CardPackHandlers.h"
#include "protocol/cards/CardHandlers.h"
#include "protocol/challenge/ChallengeHandlers.h"
#include "protocol/guild/GuildHandlers.h"
#include "support/SocialCardsTestFakes.h"
#include "support/ConsoleCapture.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/IntegralHook.h"
#include "net/hooks/SocialHook.h"

namespace SocialCardsHooks_test {

using prototest::RunHandler;
using prototest::SocialCardsFakes;

// Each row gets fresh fakes, so a hook cleared by one row is back in place for the next.
TEST(SocialCardsHooksTest, AMissingHookGivesOneErrorLineAndNoCall) {
    struct Case {
        const char* hook;
        // Clears the one hook under test; it has to run after the fakes are built, since they put
        // the hooks in place.
        std::function<void()> drop;
        std::function<void()> run;
        // Kept as text because it is searched for inside the logged line.
        const char* id;
    };
    const Case cases[] = {
        {"SocialHook", [] { Hook<SocialHook>::Set(nullptr); },
         [] { RunHandler<ResChallengeHandler>(std::make_shared<ResChallengeMessage>()); }, "132101"},
        {"GuildHook", [] { Hook<GuildHook>::Set(nullptr); },
         [] { RunHandler<ResContributeRefreshHandler>(std::make_shared<ResContributeRefreshMessage>()); }, "136122"},
        {"GuildHook", [] { Hook<GuildHook>::Set(nullptr); },
         [] { RunHandler<ResNewBossNameHandler>(std::make_shared<ResNewBossNameMessage>()); }, "136114"},
        {"CardHook", [] { Hook<CardHook>::Set(nullptr); },
         [] { RunHandler<ResCardGroupInfoHandler>(std::make_shared<ResCardGroupInfoMessage>()); }, "104101"},
        {"CardHook", [] { Hook<CardHook>::Set(nullptr); },
         [] { RunHandler<ResCreateCardGroupResultHandler>(std::make_shared<ResCreateCardGroupResultMessage>()); },
         "104103"},
        {"CardPackHook", [] { Hook<CardPackHook>::Set(nullptr); },
         [] {
             // The other rows send a default message; this one carries one pack, so the handler
             // has an item to work on.
             auto m = std::make_shared<ResCardPackagesMessage>();
             m->Packages({std::make_shared<CardPackageInfo>()});
             RunHandler<ResCardPackagesHandler>(m);
         },
         "106101"},
        {"IntegralHook", [] { Hook<IntegralHook>::Set(nullptr); },
         [] { RunHandler<ResCardPointRewardHandler>(std::make_shared<ResCardPointRewardMessage>()); }, "106105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " " + c.id);
        SocialCardsFakes f;
        c.drop();
        // Capturing starts after the drop and right before the handler runs, so the count below
        // covers the handler's output alone.
        engine::test::ConsoleCapture capture;
        c.run();
        const auto entries = capture.Entries();
        // Stops the test on a wrong count, because entries[0] is read next and does not exist when
        // nothing was logged.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, engine::LogKind::Error);
        EXPECT_NE(entries[0].text.find(c.hook), std::string::npos) << entries[0].text;
        EXPECT_NE(entries[0].text.find(c.id), std::string::npos) << entries[0].text;
        // Calls{} is the empty list: with its own hook gone, the handler must not reach another
        // fake either.
        EXPECT_EQ(f.calls, prototest::Calls{});
    }
}

}  // namespace SocialCardsHooks_test
