#pragma once

// Shared by the member list tests: the browsing fixture with the player in guild 5, members built in code,
// the member list made under a test host, and the requests as sent (job changes, removals, applicants).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/screens/UIGuildMemberForm.h"
#include "guild/screens/UIGuildMemberItemForm.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"

namespace guildmembertest {

using guildtest::kSelf;
constexpr std::int64_t kOwnGuild = 5;
constexpr std::int64_t kBoss = 2000;

// A request of the member list as sent: its id, the player it names and the job or type it carries.
struct Asked {
    std::int32_t id = 0;
    std::int64_t player = 0;
    std::int32_t value = 0;
    bool operator==(const Asked&) const = default;
};

inline std::shared_ptr<GuildMemberInfo> Member(std::int64_t id, std::int32_t job, const std::string& name = "") {
    auto face = std::make_shared<ShowInfo>();
    face->Name(name.empty() ? "m" + std::to_string(id) : name);
    auto member = std::make_shared<GuildMemberInfo>();
    member->PlayerId(id);
    member->Job(job);
    member->Info(face);
    return member;
}

inline std::shared_ptr<GuildApplicationInfo> Applicant(std::int64_t id) {
    auto face = std::make_shared<ShowInfo>();
    face->Name("a" + std::to_string(id));
    auto applicant = std::make_shared<GuildApplicationInfo>();
    applicant->PlayerId(id);
    applicant->Info(face);
    return applicant;
}

class MemberTest : public guildbrowsetest::BrowseTest {
public:
    void SetUp() override {
        BrowseTest::SetUp();
        Player::PlayerData->isJoinGuild = true;
        Player::PlayerData->joinGuildID = kOwnGuild;
        system().nowGuildInfo = guildtest::Guild(kOwnGuild, kBoss);
        system().myGuildInfo = system().nowGuildInfo;
        system().PlayerJob = 1;
        LabourUnionSystem::SendHook = [this](const Message& m) {
            Asked a{m.GetId(), 0, 0};
            if (auto* r = dynamic_cast<const ReqChangeJobMessage*>(&m)) a = {a.id, r->PlayerId(), r->Job()};
            if (auto* r = dynamic_cast<const ReqQuitGuildMessage*>(&m)) a = {a.id, r->TargetId(), 0};
            if (auto* r = dynamic_cast<const ReqAgreeApplicationMessage*>(&m)) a = {a.id, r->PlayerId(), r->Type()};
            if (auto* r = dynamic_cast<const ReqGuildMembersMessage*>(&m)) a = {a.id, r->GuildId(), 0};
            asked.push_back(a);
        };
    }
    void TearDown() override {
        if (form) form->Destroy();
        form.reset();
        BrowseTest::TearDown();
    }

    void SetMembers(std::vector<std::shared_ptr<GuildMemberInfo>> members) {
        system().guildMembersInfo = std::make_shared<std::vector<std::shared_ptr<GuildMemberInfo>>>(std::move(members));
    }
    void SetApplicants(std::vector<std::shared_ptr<GuildApplicationInfo>> applicants) {
        system().WaitJoinMembers =
            std::make_shared<std::vector<std::shared_ptr<GuildApplicationInfo>>>(std::move(applicants));
    }
    void SetJoinMethod(std::int32_t method) { system().nowGuildInfo->GuildBriefInfo()->JoinMethod(method); }

    UIGuildMemberForm& Open() {
        if (!form) form = UIGuildMemberForm::Create(hostA->GetTransform());
        if (!form) throw std::runtime_error("the member list could not be made:\n" + Logged());
        return *form;
    }
    // The player ids of the shown rows, in pool order.
    std::vector<std::int64_t> ShownIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& row : form->Rows()) {
            if (row->IsShow()) ids.push_back(row->playerId);
        }
        return ids;
    }
    UIGuildMemberItemForm& Row(std::size_t i) const { return *form->Rows().at(i); }
    // The shown row of `player`; a test failure (and the first row) when none shows it.
    UIGuildMemberItemForm& RowOf(std::int64_t player) const {
        for (const auto& row : form->Rows()) {
            if (row->IsShow() && row->playerId == player) return *row;
        }
        ADD_FAILURE() << "no shown row of " << player;
        return *form->Rows().at(0);
    }
    static bool EnabledOf(const engine::Ref<engine::Image>& image) { return image && image->Enabled(); }
    static bool EnabledOf(const engine::Ref<engine::Button>& button) { return button && button->Enabled(); }

    std::shared_ptr<UIGuildMemberForm> form;
    std::vector<Asked> asked;
};

}  // namespace guildmembertest
