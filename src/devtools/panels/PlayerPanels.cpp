/*
 * Fills the panel's labels about the player, the saves and the invites, and runs the save
 * switches. Both save behaviours show their times through FormatDevelopmentTime and refresh them
 * every second in a routine started by OnEnable, while mode labels change only at the start and
 * after a switch. The switches are flags in the shared saved state info, so a change here affects
 * the game's real saving. Each behaviour does nothing when the services it needs are absent, and
 * labels that are not set are skipped.
 */
#include "devtools/panels/PlayerPanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <chrono>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/routine/Instruction.h"

namespace Development {

namespace {

// Finds the local zone's offset by reading the wall clock as if it were UTC and subtracting the
// real UTC seconds. With 14:00 on the wall and 12:00 UTC the result is 7200; west of UTC it is
// negative. Without a clock the offset is 0, so times are shown in UTC.
std::int64_t LocalOffsetSeconds(const platform::ILocalClock* clock) {
    if (!clock) {
        return 0;
    }
    const platform::LocalDateTime now = clock->Now();
    // sys_days turns the calendar date into whole days since 1970, which the next step multiplies
    // by 86400 seconds.
    const std::chrono::sys_days day{std::chrono::year(now.Year) / now.Month / now.Day};
    const std::int64_t local =
        day.time_since_epoch().count() * 86400LL + now.Hour * 3600LL + now.Minute * 60LL + now.Second;
    return local - clock->UnixSeconds();
}

void SetPlayerLabel(engine::widgets::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

// Gives day.month and a 12-hour time, with no year and no morning or afternoon mark. For
// 1700000000 without a clock the result is "14.11 10:13:20", from 22:13:20 UTC.
std::string FormatDevelopmentTime(std::int64_t unixSeconds, const platform::ILocalClock* clock) {
    // A stamp of 0 or below counts as no time at all, as for a save that has not happened yet.
    if (unixSeconds <= 0) {
        return "Unknown";
    }
    const std::chrono::sys_seconds local{std::chrono::seconds(unixSeconds + LocalOffsetSeconds(clock))};
    // Rounding down to whole days splits the time into a date and the time since that midnight.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{local - day};
    // Both midnight and noon give 0 here and are printed as 12.
    const long long hour = time.hours().count() % 12;
    return fmt::format("{:02}.{:02} {:02}:{:02}:{:02}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), hour == 0 ? 12 : hour, time.minutes().count(),
                       time.seconds().count());
}

// Plain text for sharing, without the bold tags that the header label uses.
std::string DevelopmentUserText(const SupportSystem::PlayerInfo& player) {
    return "UserID: " + player.UserID + "\nPlayerID: " + player.PlayerID + "\n";
}

void DevelopmentUserInfoBehaviour::Start() {
    if (!m_PlayerInfo || !m_SavedStateInfo) {
        return;
    }
    // Written once, so the connection status is the one at the start and does not follow later
    // changes.
    SetPlayerLabel(m_HeaderLabel, "<b>UserID:</b> " + m_PlayerInfo->UserID + "\n<b>PlayerID:</b> " +
                                      m_PlayerInfo->PlayerID + "\n<b>Status:</b> " +
                                      (m_PlayerInfo->IsConnected ? "Connected" : "Not Connected"));
    RefreshSaveLabels();
    RefreshSaveTime();
}

void DevelopmentUserInfoBehaviour::OnEnable() {
    StartRoutine(RefreshEverySecond());
}

engine::Routine DevelopmentUserInfoBehaviour::RefreshEverySecond() {
    if (!m_SavedStateInfo) {
        co_return;
    }
    while (IsEnabled() && GetGameObject().IsActiveInHierarchy()) {
        // Waits before the first refresh, since Start writes the first times itself. The loop ends
        // once the behaviour is disabled or its object is inactive, and OnEnable starts it again.
        co_yield engine::WaitForSecondsRealtime{1.0f};
        RefreshSaveTime();
    }
}

void DevelopmentUserInfoBehaviour::RefreshSaveLabels() {
    const bool saving = m_SavedStateInfo->SaveToLocalStorage;
    SetPlayerLabel(m_SaveModeLabel, saving ? "Saving" : "Do not saving");
    // The button names what a press will do, so its text is the opposite of the mode label's.
    SetPlayerLabel(m_SaveButtonLabel, saving ? "Do not save" : "Save");
}

void DevelopmentUserInfoBehaviour::RefreshSaveTime() {
    SetPlayerLabel(m_SaveTimeLabel,
                   "<b>Current Time:</b> " +
                       FormatDevelopmentTime(m_SavedStateInfo->GetGameTimeStamp(), m_Clock.get()) +
                       "\n<b>Last Save:</b> " +
                       FormatDevelopmentTime(m_SavedStateInfo->GetLocalSaveTimeStamp(), m_Clock.get()));
}

void DevelopmentUserInfoBehaviour::SwitchSaveMode() {
    if (!m_SavedStateInfo) {
        return;
    }
    m_SavedStateInfo->SaveToLocalStorage = !m_SavedStateInfo->SaveToLocalStorage;
    RefreshSaveLabels();
}

void DevelopmentUserInfoBehaviour::SaveNow() {
    if (!m_SaveProcessor || !m_SavedStateInfo) {
        return;
    }
    // The switch is read when the save thread writes: it stays on until this write is done.
    const bool saving = m_SavedStateInfo->SaveToLocalStorage.exchange(true);
    m_SaveProcessor->Save();
    // If saving was already on there is nothing to restore, so the press does not wait for the
    // write.
    if (!saving) {
        m_SaveProcessor->WaitForWrites();
        m_SavedStateInfo->SaveToLocalStorage = false;
    }
    RefreshSaveTime();
}

void DevelopmentUserInfoBehaviour::ShareUser() {
    if (m_ShareManager && m_PlayerInfo) {
        m_ShareManager->ShareText(DevelopmentUserText(*m_PlayerInfo), nullptr);
    }
}

// Describes the mode in force, while ButtonText below words the same modes as an action. The two
// lists must keep matching cases; any mode without a case reads as not saving.
std::string DevelopmentSaveModeBehaviour::ModeText(int mode) {
    switch (mode) {
        case Local:
            return "Saving locally only";
        case Server:
            return "Saving on server only";
        case All:
            return "Saving locally and on server";
        default:
            return "Do not saving";
    }
}

std::string DevelopmentSaveModeBehaviour::ButtonText(int mode) {
    switch (mode) {
        case Local:
            return "Save locally only";
        case Server:
            return "Save on server only";
        case All:
            return "Save locally and on server";
        default:
            return "Do not save";
    }
}

// Packs the two switches into one number, a bit for each place. With local saving on and server
// sending off the mode is Local; with both on it holds both bits.
int DevelopmentSaveModeBehaviour::GetMode() const {
    return (m_SaveInfo->SaveToLocalStorage ? Local : None) | (m_SaveInfo->SendToServer ? Server : None);
}

// The reverse of GetMode: both switches are written each time, so a bit missing from the mode
// turns its place off.
void DevelopmentSaveModeBehaviour::SetMode(int mode) {
    m_SaveInfo->SaveToLocalStorage = (mode & Local) != 0;
    m_SaveInfo->SendToServer = (mode & Server) != 0;
}

void DevelopmentSaveModeBehaviour::SwitchSaveMode() {
    if (!m_SaveInfo) {
        return;
    }
    // Steps from the switches' real state rather than a remembered mode, so a change made
    // elsewhere is respected.
    SetMode(NextMode(GetMode()));
    RefreshMode();
}

void DevelopmentSaveModeBehaviour::SaveNow() {
    if (!m_SaveProcessor || !m_SaveInfo) {
        return;
    }
    // Saves under the current mode and, unlike the user panel's SaveNow, does not turn any switch
    // on for the write.
    m_SaveProcessor->Save();
    RefreshInfo();
}

void DevelopmentSaveModeBehaviour::OnEnable() {
    StartRoutine(Refresh());
}

engine::Routine DevelopmentSaveModeBehaviour::Refresh() {
    // The services come with Init, before the first enable: nothing to wait for.
    if (!m_SaveInfo) {
        co_return;
    }
    // Everything is shown at once, before the first wait. The loop then renews only the times,
    // because SwitchSaveMode refreshes the mode labels itself.
    RefreshInfo();
    RefreshMode();
    while (IsEnabled() && GetGameObject().IsActiveInHierarchy()) {
        co_yield engine::WaitForSecondsRealtime{1.0f};
        RefreshInfo();
    }
}

void DevelopmentSaveModeBehaviour::RefreshInfo() {
    SetPlayerLabel(m_InfoLabel,
                   "<b>Current Time:</b> " +
                       FormatDevelopmentTime(m_SaveInfo->GetGameTimeStamp(), m_Clock.get()) +
                       "\n<b>Local Save:</b> " +
                       FormatDevelopmentTime(m_SaveInfo->GetLocalSaveTimeStamp(), m_Clock.get()) +
                       "\n<b>Server Save:</b> " +
                       FormatDevelopmentTime(m_SaveInfo->GetServerSaveTimeStamp(), m_Clock.get()));
}

void DevelopmentSaveModeBehaviour::RefreshMode() {
    const int mode = GetMode();
    SetPlayerLabel(m_ModeLabel, ModeText(mode));
    // Shows the mode that the next press will set, found with the same NextMode that
    // SwitchSaveMode uses.
    SetPlayerLabel(m_ButtonLabel, ButtonText(NextMode(mode)));
}

// Builds the whole text from its arguments alone. The device may be null, which leaves its ID
// empty.
std::string DevelopmentInviteInfoBehaviour::GetText(const SupportSystem::PlayerInfo& player,
                                                    const platform::DeviceInfo* device,
                                                    const InviteSystem::ReferrerInfo& referrer,
                                                    const InviteSystem::InvitesManager& invites) {
    using InviteSystem::ReferrerStatus;
    const ReferrerStatus status = referrer.GetReferrerStatus();
    std::string text =
        "User ID: " + player.UserID + "\nDevice ID: " + (device ? device->DeviceId : std::string()) +
        "\nReferrer ID: " + (status != ReferrerStatus::NoReferrer ? referrer.ReferrerID : "No referrer");
    // The notification line appears only with a referrer, and the error text only when sending
    // failed.
    if (referrer.HasReferrer()) {
        text += "\n";
        switch (status) {
            case ReferrerStatus::ReferrerNotNotified:
                text += "Notification is not sent";
                break;
            case ReferrerStatus::ReferrerNotified:
                text += "Notification is sent";
                break;
            case ReferrerStatus::ReferrerNotificationInProgress:
                text += "Notification is sending...";
                break;
            case ReferrerStatus::ReferrerNotificationFailed:
                text += "Notification sending is failed: " + referrer.LastError;
                break;
            default:
                break;
        }
    }
    // The heading is left out when nobody was invited; otherwise each user follows on a line of
    // their own, indented by a tab.
    if (invites.InvitesCount() > 0) {
        text += "\nReferrals:";
        for (const std::string& user : invites.GetInvitedUsers()) {
            text += "\n\t" + user;
        }
    }
    return text;
}

void DevelopmentInviteInfoBehaviour::Start() {
    // The device info is not checked here because GetText accepts its absence. The text is built
    // once and does not follow later invites.
    if (!m_PlayerInfo || !m_ReferrerInfo || !m_InvitesManager) {
        return;
    }
    SetPlayerLabel(m_Text, GetText(*m_PlayerInfo, m_DeviceInfo.get(), *m_ReferrerInfo, *m_InvitesManager));
}

}  // namespace Development

#endif
