#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"
#include "net/hooks/LampHook.h"
#include "protocol/lamp/LampMessages.h"
#include "protocol/lamp/LampRecords.h"

// The marquee (GameCenter.lampMessagelSystem): turns the server's marquee records into display lines and
// queues them for the lobby's bar, which takes them off the front. Also formats the guild news lines.
// Main thread only.
class LampMessagelSystem : public LogicSystem, public LampHook {
public:
    static constexpr const char* kTwelveWinsKey = "跑马灯_多倍魔盒_十二胜";
    static constexpr const char* kHonourTitleKey = "brul_公会荣誉之礼";
    static constexpr const char* kHonourColour = "F6ED72FF";

    void Initialization() override { LampList.clear(); }
    void UnInitialization() override {}

    // Queues the record's line and broadcasts UILamp_Refresh; a record that makes no line adds nothing.
    void SetLampMessageInfo(std::shared_ptr<ResLampMessage> msg) override;
    // The guild news line of a record, bracketed, with the honour header for honour keys; empty when the
    // record makes no line.
    std::string GetGuildMess(const LampMessageInfo& info) const;

    Map<std::string, std::string> GetLampParam(const std::string& lampParameter) const;
    std::vector<std::string> GetParams(const Map<std::string, std::string>& args) const;
    // Whether t_honorShow marks the key as an honour.
    static bool GetIsBool(const std::string& str);

    // The waiting lines, oldest first.
    std::vector<std::string> LampList;
    const std::string ModelDes = "MODEL_";
    const std::string ValueDes = "VALUE_";

private:
    // The display text of a record, or none when a template that needs a second argument lacks it (or the
    // win rate is not whole). `params` receives the model-1 arguments.
    std::optional<std::string> TextOf(const LampMessageInfo& info, bool needsSecond,
                                      std::vector<std::string>& params) const;
};
