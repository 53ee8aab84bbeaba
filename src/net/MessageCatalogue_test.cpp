/*
 * Checks registration and lookup on local MessageCatalogue objects, so no test touches the shared
 * instance or depends on another. The probe and request types come from the net test support.
 * Together the tests cover deriving a message from its handler, creating requests by id, and
 * refusing duplicates.
 */
#include "net/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Errors.h"
#include "support/net/NetTestSupport.h"

namespace MessageCatalogue_test {

using nettest::Probe;
using nettest::ProbeHandler;

// Registration names each handler once: its message comes from the handler's base.
TEST(MessageCatalogueTest, ResponsesTakeTheMessageOfTheirHandler) {
    MessageCatalogue catalogue;
    // Only handlers are named; the message type is deduced from each one's HandlerOf base. The
    // expected names below show that namespaces are written with a dot.
    catalogue.AddResponses<ProbeHandler<104101>, ProbeHandler<105101>>();
    const struct {
        std::int32_t id;
        std::string message, handler;
    } expected[] = {
        {104101, "nettest.Probe<104101>", "nettest.ProbeHandler<104101>"},
        {105101, "nettest.Probe<105101>", "nettest.ProbeHandler<105101>"},
    };
    for (const auto& [id, message, handler] : expected) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, message);
        EXPECT_EQ(entry->handlerClass, handler);
        ASSERT_NE(entry->makeMessage, nullptr);
        // Calling the factory proves that the entry builds the class registered under this id, not
        // merely that a factory is set.
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
        auto made = entry->makeHandler();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->ClassName(), handler);
    }
    EXPECT_EQ(catalogue.Responses().size(), 2u);
    EXPECT_TRUE(catalogue.Requests().empty());
}

TEST(MessageCatalogueTest, RequestsAreRegisteredEach) {
    MessageCatalogue catalogue;
    catalogue.AddRequests<nettest::Ping, nettest::Say>();
    ASSERT_EQ(catalogue.Requests().size(), 2u);
    // Goes through CreateRequest rather than the entry's own factory, so the lookup by id is
    // tested too.
    for (const RequestEntry* entry : catalogue.Requests()) {
        auto request = catalogue.CreateRequest(entry->id);
        ASSERT_NE(request, nullptr) << entry->id;
        EXPECT_EQ(request->GetId(), entry->id);
    }
    EXPECT_TRUE(catalogue.Responses().empty());
}

// An id is registered once, whichever form names it a second time; what came before stays.
TEST(MessageCatalogueTest, SecondRegistrationOfAnIdIsRefused) {
    MessageCatalogue catalogue;
    catalogue.AddResponses<ProbeHandler<104101>>();
    // The pack is registered from left to right: 105101 goes in, then 104101 throws. Nothing is
    // rolled back, so 105101 is still found at the end of this block.
    EXPECT_THROW((catalogue.AddResponses<ProbeHandler<105101>, ProbeHandler<104101>>()), engine::ArgumentError);
    EXPECT_THROW((catalogue.AddResponse<Probe<104101>, ProbeHandler<104101>>()), engine::ArgumentError);
    EXPECT_THROW(catalogue.AddSilentResponse(104101, "A", "B"), engine::ArgumentError);
    ASSERT_NE(catalogue.FindResponse(104101), nullptr);
    // A silent entry has no handler factory, so a non-null one shows that the refused
    // AddSilentResponse did not overwrite the first registration.
    EXPECT_NE(catalogue.FindResponse(104101)->makeHandler, nullptr);
    EXPECT_NE(catalogue.FindResponse(105101), nullptr);

    catalogue.AddRequests<nettest::Ping>();
    // Say is new and is accepted; the repeated Ping after it throws.
    EXPECT_THROW((catalogue.AddRequests<nettest::Say, nettest::Ping>()), engine::ArgumentError);
    EXPECT_NE(catalogue.FindRequest(nettest::Ping::ID), nullptr);
}

}  // namespace MessageCatalogue_test
