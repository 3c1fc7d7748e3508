/*
 * Drives three tutorial scripts as coroutines: each co_yield hands a wait to the routine, and the
 * lines after it run once that wait is over. The intro ends by scheduling the next stage on its
 * timer, and the open-section script asks its own timer whether that stage may start. The third
 * script leads through two rounds of taps with an upgrade between them. Each script reports its
 * stage finished before it hides the overlay.
 */
#include "tutorial/scripts/VizoradoStageScripts.h"

#include <utility>

#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

constexpr std::string_view MachineButtonMarker = "Vizorado";
constexpr const char* OpenSectionMessage = "HardTutorial";

// Each counted tap is one the overlay lets through to the machine.
engine::Routine WaitForTaps(TutorialLayer& layer, int taps) {
    // Kept in the coroutine frame, so the name outlives every suspension of the loop.
    const std::string marker(VizoradoStageScript::TapMarker);
    for (int i = 0; i < taps; ++i) {
        co_yield layer.WaitUserInteraction(marker, true);
    }
}

}  // namespace

VizoradoIntroStageScript::VizoradoIntroStageScript(std::shared_ptr<const CoreItemsInfo> itemsInfo,
                                                   std::string requiredItemName,
                                                   std::shared_ptr<TutorialTimer> timer,
                                                   float nextStageCooldown,
                                                   std::shared_ptr<const GameCore::BestJobInfo> jobState)
    : m_ItemsInfo(std::move(itemsInfo)),
      m_RequiredItemName(std::move(requiredItemName)),
      m_Timer(std::move(timer)),
      m_NextStageCooldown(nextStageCooldown),
      m_JobState(std::move(jobState)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
    DebugUtils::Assert::IsFalse(m_RequiredItemName.empty());
    DebugUtils::Assert::IsNotNull(m_Timer);
    DebugUtils::Assert::IsNotNull(m_JobState);
}

bool VizoradoIntroStageScript::IsReady() {
    return m_JobState->WasBetterOrEqualJobInCurrentGame(m_RequiredItemName);
}

engine::Routine VizoradoIntroStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    layer.ReportStageFinished();
    layer.HideAll();
    // Comes after the dialog has been waited for, so the time spent reading does not use up the
    // cooldown.
    m_Timer->ScheduleNextStage(m_NextStageCooldown);
}

VizoradoOpenSectionStageScript::VizoradoOpenSectionStageScript(
    std::shared_ptr<const TutorialProgress> progress, std::shared_ptr<TutorialTimer> timer,
    std::string nextStage)
    : m_Progress(std::move(progress)), m_Timer(std::move(timer)), m_NextStage(std::move(nextStage)) {
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Timer);
    DebugUtils::Assert::IsFalse(m_NextStage.empty());
}

bool VizoradoOpenSectionStageScript::IsReady() {
    // The second test retires this hint once m_NextStage has been passed, even if this stage
    // itself never ran.
    return m_Timer->CouldStartNextStage() && !m_Progress->IsPassed(m_NextStage);
}

engine::Routine VizoradoOpenSectionStageScript::GetSteps(TutorialLayer& layer) {
    layer.OpenMainLayer();
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::nullopt, std::string(OpenSectionMessage));
    layer.HideDialog();
    co_yield layer.HighlightPointAndWaitUserInteraction(MachineButtonMarker, true);
    // Reached only after the button interaction; a run cut short before it reports nothing.
    layer.ReportStageFinished();
    layer.HideAll();
}

engine::Routine VizoradoStageScript::GetSteps(TutorialLayer& layer) {
    const std::string speaker(Speaker);
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(speaker);
    layer.HideDialog();
    layer.Highlight(TapMarker);
    layer.ShowPointer(TapMarker);
    // WaitForTaps only counts, so highlight and pointer are set before it and cleared after it: 5
    // taps here, 3 after the upgrade, 8 in all.
    co_yield WaitForTaps(layer, FirstTaps);
    layer.ClearHighlights();
    layer.HidePointer();
    co_yield layer.ShowDialogAndWait(speaker);
    layer.HideDialog();
    co_yield layer.HighlightPointAndWaitUserInteraction(UpgradeMarker, true);
    // The first round's highlight was cleared for the dialog and the upgrade, so it is set up
    // again.
    layer.Highlight(TapMarker);
    layer.ShowPointer(TapMarker);
    co_yield WaitForTaps(layer, TapsAfterUpgrade);
    layer.ClearHighlights();
    layer.HidePointer();
    co_yield layer.ShowDialogAndWait(speaker);
    layer.ReportStageFinished();
    layer.HideAll();
}

}  // namespace Tutorial
