/*
 * Runs the lessons that lead a player to a new item, as coroutines that pause at each dialog or
 * tap. Every lesson asks the shared controller whether its item's lesson may start, tells it on
 * the first step that it has, and reports the stage as finished before clearing the layer. The
 * lessons are paced through the shared timer: the intro and the section-opened lesson schedule a
 * cooldown when they end, and the two that send the player to a section wait for it in IsReady().
 */
#include "tutorial/scripts/NewItemStageScripts.h"

#include <utility>

#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

// The message shown before the player is sent to a section.
constexpr const char* SectionMessage = "HardTutorial";

}  // namespace

NewItemIntroStageScript::NewItemIntroStageScript(std::shared_ptr<ItemsTutorialController> controller,
                                                 std::string itemName, std::shared_ptr<TutorialTimer> timer,
                                                 float nextStageCooldown,
                                                 std::optional<std::string> requiredJobName)
    : m_Controller(std::move(controller)),
      m_ItemName(std::move(itemName)),
      m_Timer(std::move(timer)),
      m_NextStageCooldown(nextStageCooldown),
      m_RequiredJobName(std::move(requiredJobName)) {
    // The checks read the members, because the parameters have been moved from by now.
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsFalse(m_ItemName.empty());
    DebugUtils::Assert::IsNotNull(m_Timer);
}

// The one lesson here that passes a required job on; the others pass none.
bool NewItemIntroStageScript::IsReady() {
    return m_Controller->CouldBeStarted(m_ItemName, m_RequiredJobName);
}

// The coroutine keeps using this script and the layer by reference after each pause, so both must
// outlive the routine.
engine::Routine NewItemIntroStageScript::GetSteps(TutorialLayer& layer) {
    m_Controller->Start(m_ItemName);
    layer.OpenMainLayer();
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    layer.ReportStageFinished();
    layer.HideAll();
    // Scheduled after the dialog was answered, so reading time does not use up the cooldown.
    m_Timer->ScheduleNextStage(m_NextStageCooldown);
}

NewItemOpenSectionStageScript::NewItemOpenSectionStageScript(
    std::shared_ptr<ItemsTutorialController> controller, std::shared_ptr<const TutorialProgress> progress,
    std::shared_ptr<TutorialTimer> timer, std::string itemName, std::string nextStage)
    : m_Controller(std::move(controller)),
      m_Progress(std::move(progress)),
      m_Timer(std::move(timer)),
      m_ItemName(std::move(itemName)),
      m_NextStage(std::move(nextStage)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Timer);
    DebugUtils::Assert::IsFalse(m_ItemName.empty());
    DebugUtils::Assert::IsFalse(m_NextStage.empty());
}

// The cooldown must be over and the section-opened stage not yet passed: a player who has already
// been through that stage needs no directions to the section.
bool NewItemOpenSectionStageScript::IsReady() {
    return m_Controller->CouldBeStarted(m_ItemName, std::nullopt) && m_Timer->CouldStartNextStage() &&
           !m_Progress->IsPassed(m_NextStage);
}

engine::Routine NewItemOpenSectionStageScript::GetSteps(TutorialLayer& layer) {
    m_Controller->Start(m_ItemName);
    layer.OpenMainLayer();
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::nullopt, std::string(SectionMessage));
    layer.HideDialog();
    // With true the tap also reaches the category's button, so the player opens the section
    // himself. Compare the false in the last lesson.
    co_yield layer.HighlightPointAndWaitUserInteraction(m_Controller->ItemCategory(), true);
    layer.ReportStageFinished();
    layer.HideAll();
}

NewItemSectionOpenedStageScript::NewItemSectionOpenedStageScript(
    std::shared_ptr<ItemsTutorialController> controller, std::string itemName,
    std::shared_ptr<TutorialTimer> timer, float nextStageCooldown)
    : m_Controller(std::move(controller)),
      m_ItemName(std::move(itemName)),
      m_Timer(std::move(timer)),
      m_NextStageCooldown(nextStageCooldown) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsFalse(m_ItemName.empty());
    DebugUtils::Assert::IsNotNull(m_Timer);
}

// The timer is not asked, so this lesson can start during the intro's cooldown, when the player
// finds the section alone.
bool NewItemSectionOpenedStageScript::IsReady() {
    return m_Controller->CouldBeStarted(m_ItemName, std::nullopt);
}

// The main layer is not opened here: the messages appear over whatever the player has open.
engine::Routine NewItemSectionOpenedStageScript::GetSteps(TutorialLayer& layer) {
    m_Controller->Start(m_ItemName);
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    co_yield layer.ShowDialogAndWait();
    layer.ReportStageFinished();
    layer.HideAll();
    m_Timer->ScheduleNextStage(m_NextStageCooldown);
}

NewItemOpenSectionAndActivateStageScript::NewItemOpenSectionAndActivateStageScript(
    std::shared_ptr<ItemsTutorialController> controller, std::shared_ptr<TutorialTimer> timer,
    std::string itemName)
    : m_Controller(std::move(controller)), m_Timer(std::move(timer)), m_ItemName(std::move(itemName)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_Timer);
    DebugUtils::Assert::IsFalse(m_ItemName.empty());
}

bool NewItemOpenSectionAndActivateStageScript::IsReady() {
    return m_Controller->CouldBeStarted(m_ItemName, std::nullopt) && m_Timer->CouldStartNextStage();
}

// Two ways through: with the item's cell on screen, message, list, tap on the item; without it,
// main layer, message, tap on the category, list, tap on the item.
engine::Routine NewItemOpenSectionAndActivateStageScript::GetSteps(TutorialLayer& layer) {
    m_Controller->Start(m_ItemName);
    if (!layer.GetInteractableTarget(m_ItemName)) {
        layer.OpenMainLayer();
    }
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::nullopt, std::string(SectionMessage));
    layer.HideDialog();
    // With the item's cell on screen the category's button is not needed.
    if (!layer.GetInteractableTarget(m_ItemName)) {
        // Opened again because the wait for the message lies between the first call and this one.
        layer.OpenMainLayer();
        const std::string category = m_Controller->ItemCategory();
        // The tutorial takes this tap: the list is opened at the item below.
        co_yield layer.HighlightPointAndWaitUserInteraction(category, false);
        layer.HideAll();
    }
    // Without a location no layer is opened, yet the lesson goes on to ask for the tap.
    if (auto location = m_Controller->GetTargetLocation()) {
        layer.OpenLayer(*location);
    }
    co_yield engine::WaitForSeconds{ListOpenSeconds};
    // Needed again after the HideAll() of the category branch.
    layer.ShowBlackout();
    co_yield layer.HighlightPointAndWaitUserInteraction(m_ItemName, true);
    layer.ReportStageFinished();
    layer.HideAll();
}

}  // namespace Tutorial
