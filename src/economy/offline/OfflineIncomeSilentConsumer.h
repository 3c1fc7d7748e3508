/*
 * Pays owed offline income without a dialog when the absence is too short for one. A resumed
 * session and a server clock sync both lead to the same check, which pays through
 * OfflineIncomeConsumer and then posts an update.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "economy/offline/OfflineIncomeConsumer.h"
#include "economy/offline/OfflineIncomeNotifyPolicy.h"
#include "economy/offline/OfflineWork.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/ISessionHandler.h"
#include "util/time/IServerTimeHandler.h"

namespace BusinessSystem {

// Pays a short absence at once, on the resume or once the server clock is back; a long one waits
// for the dialog.
class OfflineIncomeSilentConsumer final : public ProjectUtils::ISessionHandler,
                                          public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<OfflineWork, ProjectUtils::UpdateDispatcher, OfflineIncomeConsumer,
                            OfflineIncomeNotifyPolicy>;
    OfflineIncomeSilentConsumer(std::shared_ptr<const OfflineWork> work,
                                std::shared_ptr<ProjectUtils::UpdateDispatcher> updates,
                                std::shared_ptr<OfflineIncomeConsumer> consumer,
                                std::shared_ptr<const OfflineIncomeNotifyPolicy> policy)
        : m_Work(std::move(work)),
          m_Updates(std::move(updates)),
          m_Consumer(std::move(consumer)),
          m_Policy(std::move(policy)) {}

    void OnResumeSession(ProjectUtils::SessionStatus) override { Check(); }
    void OnPauseSession() override {}
    // Covers a resume at which the clock was not yet there and the income could not be told.
    void OnSynced(std::int64_t) override { Check(); }
    void OnOutOfSync() override {}

private:
    // Both triggers may fire for one absence. Activate resets the shared work after paying, so the
    // second check relies on finding no income left.
    void Check() {
        if (m_Work->HasIncome() && !m_Policy->ShouldNotify(*m_Work)) {
            m_Consumer->Activate();
            // Posted after the payment, so whoever reacts to it reads the new state; a check that
            // pays nothing posts nothing.
            m_Updates->Post();
        }
    }

    // Read-only here: the same work is reset through the consumer, so both must be given one
    // object.
    std::shared_ptr<const OfflineWork> m_Work;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
    std::shared_ptr<OfflineIncomeConsumer> m_Consumer;
    std::shared_ptr<const OfflineIncomeNotifyPolicy> m_Policy;
};

}  // namespace BusinessSystem
