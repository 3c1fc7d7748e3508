#include "tutorial/scripts/BalanceInfoStageScript.h"

#include <utility>

#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

constexpr float PanelOpenPauseSeconds = 1.0f;

}  // namespace

BalanceInfoStageScript::BalanceInfoStageScript(std::shared_ptr<const PaymentsSystem::PaymentsList> payments)
    : m_Payments(std::move(payments)) {
    DebugUtils::Assert::IsNotNull(m_Payments);
}

bool BalanceInfoStageScript::IsReady() {
    // A month that just breaks even is no warning.
    return m_Payments->GetTotalMonthlyIncome(true) < 0.0;
}

engine::Routine BalanceInfoStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    layer.HideDialog();
    co_yield layer.HighlightPointAndWaitUserInteraction(layer.RunningStage(), true);
    layer.HideAll();
    co_yield engine::WaitForSeconds{PanelOpenPauseSeconds};
    layer.ShowBlackout();
    // The second message stays until the run closes the overlay.
    co_yield layer.ShowDialogAndWait();
    layer.ReportStageFinished();
}

}  // namespace Tutorial
