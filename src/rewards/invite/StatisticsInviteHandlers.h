/*
 * Two handlers turn an accepted invitation into reports, one for general statistics and one for
 * attribution. Both ignore the friend's id and read the total from the shared InvitesManager, so
 * the friend must be counted there before the handlers are called. Sent and received invitations
 * are not reported.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "rewards/invite/IInviteHandler.h"
#include "rewards/invite/InvitesManager.h"

namespace InviteSystem {

// Each friend counted: the user property "friends", then the event "Friendshiptree", both with the
// count so far.
class StatisticsInviteHandler final : public IInviteHandler {
public:
    static constexpr std::string_view FriendsProperty = "friends";
    static constexpr std::string_view InviteEvent = "Friendshiptree";
    static constexpr std::string_view CountParameter = "time";

    // The manager is held as const: reporting reads the count and cannot change it. The reporter
    // may be absent, and then nothing is sent.
    StatisticsInviteHandler(std::shared_ptr<const InvitesManager> invites,
                            di::Optional<Statistics::IReporter> reporter)
        : m_Invites(std::move(invites)), m_Reporter(std::move(reporter)) {}

    void OnInvitationSent() override {}
    void OnInvitationAccepted(const std::string&) override {
        if (!m_Reporter) {
            return;
        }
        // Read once, so the property and the event carry the same number, as an unsigned value:
        // the second friend gives friends=2 and time=2.
        const std::uint32_t count = m_Invites->InvitesCount();
        m_Reporter->SetUserProps({{std::string(FriendsProperty), count}});
        m_Reporter->LogEvent(InviteEvent, {{std::string(CountParameter), count}});
    }
    void OnInvited(const std::string&) override {}

private:
    std::shared_ptr<const InvitesManager> m_Invites;
    di::Optional<Statistics::IReporter> m_Reporter;
};

// Each friend counted, to the attribution network: "invite_friend" with the count as text.
class AppsFlyerStatisticsInviteHandler final : public IInviteHandler {
public:
    static constexpr std::string_view InviteEvent = "invite_friend";
    static constexpr std::string_view CountParameter = "number";

    AppsFlyerStatisticsInviteHandler(std::shared_ptr<const InvitesManager> invites,
                                     di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Invites(std::move(invites)), m_Reporter(std::move(reporter)) {}

    void OnInvitationSent() override {}
    void OnInvitationAccepted(const std::string&) override {
        if (m_Reporter) {
            // The count goes out as text here, so the second friend is reported as "2" and not as
            // a number.
            m_Reporter->LogEvent(InviteEvent,
                                 {{std::string(CountParameter), std::to_string(m_Invites->InvitesCount())}});
        }
    }
    void OnInvited(const std::string&) override {}

private:
    std::shared_ptr<const InvitesManager> m_Invites;
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

}  // namespace InviteSystem
