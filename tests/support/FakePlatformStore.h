#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/ScriptedPlatformHost.h"
#include "support/LocalGameServer.h"

// The phone platform's store and payment service behind the SDK bridge, scripted on a ScriptedPlatformHost:
// "GetProductPrice" answers a call-function product list, "ReqPayList" a plain pay list, and "ReqPay"
// records the order, issues an order id and a receipt token and answers "PayCallback_<code>_<json>" after
// the scripted delay. A successful order has the local game server push the grant (303101) for the product
// with the rewards of the store's own catalogue: only for an order it issued whose product id is in the
// catalogue, never with the client's amount or extras.
class FakePlatformStore {
public:
    struct Product {
        std::string productId;
        std::string price;
        std::string micros;
        std::string currency;
    };
    struct CatalogueReward {
        std::int32_t type = 0;
        std::int32_t id = 0;
        std::int32_t number = 0;
    };
    struct Order {
        std::string orderId;
        std::string purchaseToken;
        std::string productId;
        std::vector<std::string> texts;  // the request's texts as received
    };

    FakePlatformStore(engine::ScriptedPlatformHost& host, std::string activityClass, std::string callbackObject);

    void SetProducts(std::vector<Product> products);
    void SetPayList(std::string json);
    // The code the next payments answer with (0 success), and the answer's delay in game seconds.
    void SetPayResult(std::int32_t code, double delaySeconds = 0.1);
    void SetCatalogue(std::map<std::string, std::vector<CatalogueReward>> catalogue);
    // The server whose first connection receives the grants.
    void GrantThrough(LocalGameServer* server);

    std::vector<Order> Orders() const;
    // The texts of every answer sent, as a test can scan them for secrets.
    std::vector<std::string> Answers() const;

private:
    engine::PlatformValue OnClientToSdk(const engine::PlatformCall& call);
    void Pay(const std::vector<std::string>& texts);
    void Grant(const std::string& orderId);
    void Post(const std::string& method, const std::string& text, double delay);

    std::string callbackObject_;
    mutable std::mutex mutex_;
    std::vector<Product> products_;
    std::string payList_ = "[]";
    std::int32_t payCode_ = 0;
    double delay_ = 0.1;
    std::map<std::string, std::vector<CatalogueReward>> catalogue_;
    LocalGameServer* server_ = nullptr;
    std::vector<Order> orders_;
    std::vector<std::string> answers_;
    std::uint32_t next_ = 0;
};
