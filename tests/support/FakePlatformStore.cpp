/*
 * Answers the game's SDK bridge calls with scripted replies. A handler's own return value is
 * always empty; the real answer is a text that Post records and hands to the host for the callback
 * object. Payments go from OnClientToSdk to Pay, which stores the order, posts the result and, on
 * code 0, lets Grant push the rewards through the game server. One mutex guards the scripted state
 * and the logs, and it is released before the host or the server is called.
 */
#include "support/FakePlatformStore.h"

#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "protocol/recharge/RechargeMessages.h"
#include "protocol/records/RewardRecords.h"

FakePlatformStore::FakePlatformStore(engine::ScriptedPlatformHost& host, std::string activityClass,
                                     std::string callbackObject)
    : callbackObject_(std::move(callbackObject)) {
    // The handler keeps a bare this, so the store must outlive any call the host still dispatches
    // to it.
    host.On(activityClass, "ClientToSDK", [this](const engine::PlatformCall& call) { return OnClientToSdk(call); });
    // Statistics are taken and recorded by the host; nothing answers them.
    host.On(activityClass, "StatisticEvent", [](const engine::PlatformCall&) { return engine::PlatformValue(); });
}

void FakePlatformStore::SetProducts(std::vector<Product> products) {
    std::lock_guard lock(mutex_);
    products_ = std::move(products);
}

void FakePlatformStore::SetPayList(std::string json) {
    std::lock_guard lock(mutex_);
    payList_ = std::move(json);
}

void FakePlatformStore::SetPayResult(std::int32_t code, double delaySeconds) {
    std::lock_guard lock(mutex_);
    payCode_ = code;
    delay_ = delaySeconds;
}

void FakePlatformStore::SetCatalogue(std::map<std::string, std::vector<CatalogueReward>> catalogue) {
    std::lock_guard lock(mutex_);
    catalogue_ = std::move(catalogue);
}

// The server is borrowed, not owned, and must live as long as payments can succeed; null turns
// grants off.
void FakePlatformStore::GrantThrough(LocalGameServer* server) {
    std::lock_guard lock(mutex_);
    server_ = server;
}

std::vector<FakePlatformStore::Order> FakePlatformStore::Orders() const {
    std::lock_guard lock(mutex_);
    return orders_;
}

std::vector<std::string> FakePlatformStore::Answers() const {
    std::lock_guard lock(mutex_);
    return answers_;
}

// Callers must have released mutex_, since it is not recursive and is taken again here. The text
// is logged when posted, not when its delay has run out.
void FakePlatformStore::Post(const std::string& method, const std::string& text, double delay) {
    {
        std::lock_guard lock(mutex_);
        answers_.push_back(text);
    }
    engine::ScriptedPlatformHost::Answer(delay, callbackObject_, method, text);
}

engine::PlatformValue FakePlatformStore::OnClientToSdk(const engine::PlatformCall& call) {
    if (!call.args || call.args->empty()) return {};
    const auto* operation = std::get_if<std::string>(&call.args->front());
    if (!operation) return {};
    std::vector<std::string> texts;
    if (call.args->size() > 1) {
        // A second argument of another type leaves texts empty; a ReqPay then still makes an
        // order, with an empty product id.
        if (const auto* list = std::get_if<std::vector<std::string>>(&(*call.args)[1])) texts = *list;
    }
    if (*operation == "GetProductPrice") {
        nlohmann::json list = nlohmann::json::array();
        {
            std::lock_guard lock(mutex_);
            for (const Product& p : products_) {
                list.push_back({{"productId", p.productId},
                                {"price", p.price},
                                {"price_amount_micros", p.micros},
                                {"price_currency_code", p.currency}});
            }
        }
        Post("CallbackByCallFunction", "CallFunctionCallback_GetProductCallback_Success_" + list.dump(), 0);
    } else if (*operation == "ReqPayList") {
        std::string list;
        {
            std::lock_guard lock(mutex_);
            list = payList_;
        }
        Post("Callback", "PayListCallback_0_" + list, 0);
    } else if (*operation == "ReqPay") {
        Pay(texts);
    }
    return {};
}

void FakePlatformStore::Pay(const std::vector<std::string>& texts) {
    // The item object is the second text; only its product id is read.
    std::string productId;
    if (texts.size() >= 2) {
        // With exceptions turned off, malformed JSON yields a discarded value that fails
        // is_object, so the product id stays empty.
        const nlohmann::json item = nlohmann::json::parse(texts[1], nullptr, false);
        if (item.is_object() && item.contains("setmItemId") && item["setmItemId"].is_string()) {
            productId = item["setmItemId"].get<std::string>();
        }
    }
    Order order;
    std::int32_t code = 0;
    double delay = 0;
    {
        std::lock_guard lock(mutex_);
        // Counting up first makes ids unique and the sequence repeatable: the first order ends in
        // 4001 with 7919 in its token, the second in 4002 with 15838.
        ++next_;
        order.orderId = "GPA.3371-0000-" + std::to_string(4000 + next_);
        order.purchaseToken = "tok-secret-" + std::to_string(next_ * 7919u) + "-receipt";
        order.productId = productId;
        order.texts = texts;
        // The order is logged whatever the result code, so failed payments show up in Orders too.
        orders_.push_back(order);
        code = payCode_;
        delay = delay_;
    }
    const nlohmann::json answer = {{"orderId", order.orderId}, {"purchaseToken", order.purchaseToken},
                                   {"productId", order.productId}};
    Post("Callback", "PayCallback_" + std::to_string(code) + "_" + answer.dump(), delay);
    // The grant does not wait for the scripted delay, so the push can reach the client before the
    // pay callback does.
    if (code == 0) Grant(order.orderId);
}

void FakePlatformStore::Grant(const std::string& orderId) {
    std::vector<CatalogueReward> rewards;
    std::string productId;
    LocalGameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        // This points into orders_, which a later payment may reallocate, so what is needed is
        // copied out before the lock ends.
        const Order* issued = nullptr;
        for (const Order& o : orders_) {
            if (o.orderId == orderId) issued = &o;
        }
        if (!issued) return;
        const auto it = catalogue_.find(issued->productId);
        if (it == catalogue_.end()) return;
        productId = issued->productId;
        rewards = it->second;
        server = server_;
    }
    if (!server) return;
    auto connection = server->WaitForConnection(1);
    // Without a connection the grant is dropped, though the order stays logged and its success
    // answer is already posted.
    if (!connection) return;
    ResRechargeMessage grant;
    grant.GoodsId(productId);
    std::vector<std::shared_ptr<Reward>> list;
    for (const CatalogueReward& r : rewards) {
        auto reward = std::make_shared<Reward>();
        reward->RewardType(static_cast<RewardType>(r.type));
        reward->RewardId(r.id);
        reward->RewardNumber(r.number);
        list.push_back(reward);
    }
    grant.Rewards(std::move(list));
    connection->Send(grant);
}
