#pragma once

#include <memory>
#include <string_view>

#include "ads/interstitial/InterstitialLauncher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "shell/navigation/ITransferState.h"
#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksPriority.h"

namespace Ads {

// Shows an interstitial at the calm point the screens report as "ShowInterstitial", below every
// other task; it stays queued for the whole run and says it is not ready while none may show.
class InterstitialTask final : public GameTasks::ITask {
public:
    using Inject = di::Deps<InterstitialLauncher, di::Optional<GameView::ITransferState>>;
    InterstitialTask(di::Required<InterstitialLauncher> interstitial,
                     di::Optional<GameView::ITransferState> transfer)
        : m_Interstitial(std::move(interstitial)), m_Transfer(std::move(transfer)) {}

    int Priority() const override { return GameTasks::TasksPriority::Low; }
    bool IsReady(std::string_view location) override;
    void Start(std::string_view location) override;
    bool IsCompleted() override { return *m_IsCompleted; }
    bool DoNotRemove() const override { return true; }

private:
    std::shared_ptr<InterstitialLauncher> m_Interstitial;
    std::shared_ptr<const GameView::ITransferState> m_Transfer;
    // Shared with the ad's completion, which may come after the task is gone.
    std::shared_ptr<bool> m_IsCompleted = std::make_shared<bool>(true);
};

}  // namespace Ads
