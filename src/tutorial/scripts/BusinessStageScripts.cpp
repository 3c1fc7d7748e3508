/*
 * Runs two guided lessons on the first business as coroutines: collecting its income and buying
 * its upgrade. Both begin with the shared helper steps, which bring the business list up with the
 * first cell in view, and then mix messages with taps on marked controls. The controller tells
 * whether a lesson may start and, for the collect lesson, readies the income; the overlay layer
 * shows, waits and reports progress. Steps run strictly in order, because every co_yield suspends
 * the lesson until its nested routine or wait is over.
 */
#include "tutorial/scripts/BusinessStageScripts.h"

#include <string>
#include <utility>

#include "economy/layer/BusinessLayer.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

// The first business in catalogue order.
constexpr std::size_t FirstBusinessOrder = 0;

// The dot belongs to the part: "business_1" and ".Collect" give "business_1.Collect".
std::string MarkerOf(std::string_view business, std::string_view part) {
    return std::string(business) + std::string(part);
}

}  // namespace

// The marker is taken by value, so its copy lives in the coroutine frame and stays valid across
// the wait. The layer is only referenced and must outlive the routine.
engine::Routine BusinessStageScriptHelper::ActivateButton(TutorialLayer& layer, std::string marker,
                                                          bool highlightButton) {
    if (highlightButton) {
        layer.Highlight(marker);
    }
    layer.ShowPointer(marker);
    co_yield layer.WaitUserInteraction(marker, true);
    layer.HidePointer();
    // Cleared only when it was set here; with false, a highlight made by the caller stays.
    if (highlightButton) {
        layer.ClearHighlights();
    }
}

engine::Routine BusinessStageScriptHelper::ShowMessageDialog(TutorialLayer& layer, bool hideDialog) {
    co_yield layer.ShowDialogAndWait();
    if (hideDialog) {
        layer.HideDialog();
    }
}

// No flag is kept: the list counts as open when the overlay can find an area for the first
// business's cell.
bool BusinessStageScriptHelper::IsBusinessLayerOpened(const TutorialLayer& layer) {
    return layer.GetHighlightedArea(FirstBusinessMarker).has_value();
}

engine::Routine BusinessStageScriptHelper::OpenBusinessLayer(TutorialLayer& layer) {
    co_yield ActivateButton(layer, std::string(BusinessesButtonMarker), true);
    co_yield engine::EndOfFrame{};
}

engine::Routine BusinessStageScriptHelper::OpenBusinessLayerIfNeeded(TutorialLayer& layer) {
    // The tap on the Businesses button is skipped when the list is already up; the move to the
    // first cell below happens either way.
    if (!IsBusinessLayerOpened(layer)) {
        co_yield OpenBusinessLayer(layer);
    }
    // The layer opens on the next business for sale, which can leave the first one behind the
    // header, where the overlay lets no drag bring it back: the lesson brings it into view.
    layer.OpenLocation(BusinessSystem::UI::BusinessGameLocation(std::string(FirstBusinessMarker)));
    co_yield engine::EndOfFrame{};
}

BusinessCollectStageScript::BusinessCollectStageScript(std::shared_ptr<BusinessTutorialController> controller)
    : m_Controller(std::move(controller)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
}

bool BusinessCollectStageScript::IsReady() {
    return m_Controller->IsBusinessBoughtAndCollectable(FirstBusinessOrder);
}

engine::Routine BusinessCollectStageScript::GetSteps(TutorialLayer& layer) {
    using Helper = BusinessStageScriptHelper;
    co_yield Helper::OpenBusinessLayerIfNeeded(layer);
    layer.ShowBlackout();
    // The first message keeps its panel for the second, which then removes it before the player
    // has to tap the cell.
    co_yield Helper::ShowMessageDialog(layer, false);
    co_yield Helper::ShowMessageDialog(layer, true);
    // The running cycle ends, so that the player's tap starts the next one.
    m_Controller->MakeReadyForCollect(FirstBusinessOrder);
    co_yield Helper::ActivateButton(layer, MarkerOf(BusinessName, ".Collect"), true);
    co_yield engine::WaitForSeconds{CollectSeconds};
    layer.ReportStageFinished();
    layer.ShowBlackout();
    co_yield Helper::ShowMessageDialog(layer, false);
    co_yield Helper::ShowMessageDialog(layer, true);
    co_yield Helper::ActivateButton(layer, MarkerOf(BusinessName, ".Manager"), true);
    // The manager part is reported as a step of its own, since the stage was already reported
    // before it.
    layer.ReportStepFinished(ManagerStep);
    layer.HideBlackout();
    co_yield engine::WaitForSeconds{ManagerSeconds};
    co_yield Helper::ShowMessageDialog(layer, true);
    co_yield Helper::ActivateButton(layer, "Close", false);
}

BusinessUpgradeStageScript::BusinessUpgradeStageScript(std::shared_ptr<BusinessTutorialController> controller)
    : m_Controller(std::move(controller)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
}

bool BusinessUpgradeStageScript::IsReady() {
    // Once the business is upgraded this stays false, so an upgrade bought outside the lesson also
    // rules the lesson out.
    return m_Controller->IsBusinessBought(FirstBusinessOrder) &&
           !m_Controller->IsBusinessUpgraded(FirstBusinessOrder);
}

engine::Routine BusinessUpgradeStageScript::GetSteps(TutorialLayer& layer) {
    using Helper = BusinessStageScriptHelper;
    co_yield Helper::OpenBusinessLayerIfNeeded(layer);
    layer.ShowBlackout();
    co_yield Helper::ShowMessageDialog(layer, true);
    co_yield Helper::ActivateButton(layer, MarkerOf(BusinessName, ".Upgrade"), true);
    layer.HideBlackout();
    co_yield engine::WaitForSeconds{PanelSeconds};
    co_yield Helper::ShowMessageDialog(layer, true);
    // The blackout is already down here, so the pointer alone marks the button.
    co_yield Helper::ActivateButton(layer, std::string(UpgradeButtonMarker), false);
    layer.ReportStepFinished(UpgradeStep);
    co_yield Helper::ActivateButton(layer, std::string(CloseMarker), false);
    co_yield engine::WaitForSeconds{CloseSeconds};
    // No tap is asked for: the income stays highlighted for IncomeSeconds and the lesson moves on
    // by itself.
    layer.Highlight(MarkerOf(BusinessName, ".Income"));
    co_yield engine::WaitForSeconds{IncomeSeconds};
    layer.ClearHighlights();
    // Reported ahead of the last tap, so the stage is passed even while the routine still waits
    // for Close.
    layer.ReportStageFinished();
    co_yield Helper::ActivateButton(layer, std::string(CloseMarker), true);
}

}  // namespace Tutorial
