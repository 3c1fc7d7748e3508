/*
 * Holds the referrer's id and the progress of the notification, from which GetReferrerStatus
 * derives one status on demand instead of storing it.
 */
#pragma once

#include <string>

namespace InviteSystem {

enum class ReferrerStatus {
    NoReferrer = 0,
    ReferrerNotNotified = 1,
    ReferrerNotified = 2,
    ReferrerNotificationInProgress = 3,
    ReferrerNotificationFailed = 4,
};

// Who invited this player, and whether the game server has been told.
class ReferrerInfo {
public:
    std::string ReferrerID;
    bool IsReferrerNotified = false;
    std::string LastError;

    bool HasReferrer() const { return !ReferrerID.empty(); }
    void Reset(std::string referrerID, bool isReferrerNotified) {
        ReferrerID = std::move(referrerID);
        IsReferrerNotified = isReferrerNotified;
    }
    // Progress is kept apart from the public fields and is not part of the saved state, so a
    // request cut off by a restart counts as due again.
    void OnReferrerNotificationStarted() { m_IsNotificationInProgress = true; }
    void OnReferrerNotified() {
        m_IsNotificationInProgress = false;
        IsReferrerNotified = true;
        LastError.clear();
    }
    void OnReferrerNotificationFailed(std::string error) {
        m_IsNotificationInProgress = false;
        LastError = std::move(error);
    }
    // The order of checks decides: a retry after an error reports InProgress although LastError
    // still holds the old text, and a failure with an empty error text reads as NotNotified.
    ReferrerStatus GetReferrerStatus() const {
        if (!HasReferrer()) {
            return ReferrerStatus::NoReferrer;
        }
        if (IsReferrerNotified) {
            return ReferrerStatus::ReferrerNotified;
        }
        if (m_IsNotificationInProgress) {
            return ReferrerStatus::ReferrerNotificationInProgress;
        }
        return LastError.empty() ? ReferrerStatus::ReferrerNotNotified
                                 : ReferrerStatus::ReferrerNotificationFailed;
    }

private:
    bool m_IsNotificationInProgress = false;
};

}  // namespace InviteSystem
