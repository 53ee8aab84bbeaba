// A marquee line reaches the marquee and the guild news the guild system, each with the same message; the
// line's text is handed on as it came.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/lamp/LampHandlers.h"
#include "support/MailGuildQqTestFakes.h"

namespace LampHandlers_test {

using prototest::Calls;
using prototest::MailGuildQqFakes;
using prototest::RunHandler;

TEST(SocialReplyHandlersLampTest, AMarqueeLineReachesTheMarqueeUntouched) {
    MailGuildQqFakes f;
    auto m = std::make_shared<ResLampMessage>();
    auto line = std::make_shared<LampMessageInfo>();
    line->LampModel(2);
    // The text mixes a placeholder, a printf conversion, a doubled brace and a path fragment.
    // Formatting, unescaping or cleaning it in the handler would change it and fail the last
    // check.
    line->LampContent("{0} %s {{ ../x");
    m->Lamp(line);
    RunHandler<ResLampHandler>(m);
    EXPECT_EQ(f.calls, Calls{"SetLampMessageInfo"});
    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_EQ(f.lamp->messages.size(), 1u);
    EXPECT_EQ(f.lamp->messages[0], m);
    EXPECT_EQ(m->Lamp()->LampContent(), "{0} %s {{ ../x");
}

TEST(SocialReplyHandlersLampTest, TheGuildNewsReachesTheGuildSystemAlsoWhenEmpty) {
    // An empty feed must be handed over like a full one, so the guild system also learns that
    // there is no news.
    for (std::size_t n : {std::size_t{3}, std::size_t{0}}) {
        SCOPED_TRACE(n);
        MailGuildQqFakes f;
        auto m = std::make_shared<ResGuildUpdatingsMessage>();
        std::vector<std::shared_ptr<LampMessageInfo>> news;
        // Each entry is its own object, so the comparison of the lists by pointer notices a
        // copied, dropped or reordered entry.
        for (std::size_t i = 0; i < n; ++i) news.push_back(std::make_shared<LampMessageInfo>());
        m->Updatings(news);
        RunHandler<ResGuildUpdatingsHandler>(m);
        EXPECT_EQ(f.calls, Calls{"GetGuildUpdatingsMessage"});
        ASSERT_EQ(f.guildReplies->messages.size(), 1u);
        EXPECT_EQ(f.guildReplies->messages[0], m);
        EXPECT_EQ(m->Updatings(), news);
    }
}

}  // namespace LampHandlers_test
