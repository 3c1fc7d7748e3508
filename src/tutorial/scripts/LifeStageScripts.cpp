/*
 * Holds the lessons on life time, welfare, wishes, a told story and the store. Each script pairs a
 * readiness test on the game model with a coroutine that drives the overlay through messages and
 * pointed taps. The scripts only read the model; the wishes lesson also posts an update once its
 * stage is reported. Where the stage is reported matters, since the steps after it run with the
 * stage already passed.
 */
#include "tutorial/scripts/LifeStageScripts.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "tutorial/dialogs/DialogName.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

constexpr float WelfareListPauseSeconds = 0.1f;
constexpr float StoreOpenPauseSeconds = 0.2f;

}  // namespace

YearsLeftStageScript::YearsLeftStageScript(std::shared_ptr<const GameCore::LifeTime> lifeTime)
    : m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
}

bool YearsLeftStageScript::IsReady() {
    // The bound itself is excluded: 49 years left is ready, 50 is not.
    return m_LifeTime->YearsLeft() < YearsBound;
}

engine::Routine YearsLeftStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::string(DialogName::CloseButton));
    layer.HideDialog();
    co_yield layer.HighlightPointAndWaitUserInteraction("LifeTime", true);
    layer.ReportStageFinished();
}

LifeTimeStageScript::LifeTimeStageScript(std::shared_ptr<const GameCore::WelfareGroup> welfare,
                                         float targetValue)
    : m_Welfare(std::move(welfare)), m_TargetValue(targetValue) {
    DebugUtils::Assert::IsNotNull(m_Welfare);
    DebugUtils::Assert::IsTrue(m_TargetValue > 0.0f);
}

bool LifeTimeStageScript::IsReady() {
    const auto target = static_cast<double>(m_TargetValue);
    // Either value being low is enough. As a double, 0.7f is about 0.69999999, slightly under 0.7,
    // which is why a value of 0.7 does not pass as lower.
    return m_Welfare->Health()->Value01() < target || m_Welfare->Happiness()->Value01() < target;
}

engine::Routine LifeTimeStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::string(DialogName::CloseButton));
    layer.HideDialog();
    layer.OpenMainLayer();
    co_yield layer.HighlightPointAndWaitUserInteraction("LifeTime", true);
    layer.HidePointer();
    // The highlight moves to the info while its message is shown; it is cleared before the last
    // two messages, which share a panel as nothing hides it between them.
    layer.Highlight("LifeTimeInfo");
    co_yield layer.ShowDialogAndWait(std::string(DialogName::Empty));
    layer.HideDialog();
    layer.ClearHighlights();
    co_yield layer.ShowDialogAndWait();
    co_yield layer.ShowDialogAndWait();
    layer.ReportStageFinished();
}

WelfareStageScript::WelfareStageScript(std::string item, std::shared_ptr<const GameCore::Welfare> welfare,
                                       std::shared_ptr<const GameCore::WelfareDynamic> dynamic,
                                       std::shared_ptr<const WelfareItemsInfo> itemsInfo)
    : m_Item(std::move(item)),
      m_Welfare(std::move(welfare)),
      m_Dynamic(std::move(dynamic)),
      m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsFalse(m_Item.empty());
    DebugUtils::Assert::IsNotNull(m_Welfare);
    DebugUtils::Assert::IsNotNull(m_Dynamic);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

bool WelfareStageScript::IsReady() {
    // Both conditions are needed: the walk ends at the service's own cell, so a low value alone
    // does not start it while the service cannot be activated.
    return m_Welfare->Value01() < m_Dynamic->GetCriticalValue01() && m_ItemsInfo->CouldBeActivated(m_Item);
}

// Passes a copy of the item to a static routine, so the suspended steps depend on the layer but
// not on this script object.
engine::Routine WelfareStageScript::GetSteps(TutorialLayer& layer) {
    return Steps(layer, m_Item);
}

engine::Routine WelfareStageScript::Steps(TutorialLayer& layer, std::string item) {
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    layer.HideDialog();
    // The main view's button is named like the stage; the service's cell like the service.
    co_yield layer.HighlightPointAndWaitUserInteraction(layer.RunningStage(), true);
    layer.HidePointer();
    layer.ClearHighlights();
    // A short pause between the tap on the main view's button and the search for the service's
    // cell.
    co_yield engine::WaitForSeconds{WelfareListPauseSeconds};
    co_yield layer.HighlightPointAndWaitUserInteraction(item, true);
    layer.HidePointer();
    layer.ClearHighlights();
    // The tap on the service completes the stage; closing the list afterwards is guidance only.
    layer.ReportStageFinished();
    co_yield layer.HighlightPointAndWaitUserInteraction("Close", true);
    layer.HidePointer();
    layer.ClearHighlights();
}

WishesStageScript::WishesStageScript(std::shared_ptr<const WishesSystem::Wishes> wishes,
                                     std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_Wishes(std::move(wishes)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Wishes);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

bool WishesStageScript::IsReady() {
    return m_Wishes->HasActiveWishes();
}

void WishesStageScript::PostUpdatesToUnlockMaritalSection() {
    m_Dispatcher->Post();
}

engine::Routine WishesStageScript::GetSteps(TutorialLayer& layer) {
    layer.OpenMainLayer();
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    layer.HideDialog();
    co_yield layer.HighlightPointAndWaitUserInteraction(layer.RunningStage(), true);
    layer.ReportStageFinished();
    layer.HideAll();
    // Must follow the report: the refresh is meant to find the stage passed, and an earlier post
    // would come while the sections still wait for it.
    PostUpdatesToUnlockMaritalSection();
}

DialogStageScript::DialogStageScript(std::shared_ptr<const CoreItemsInfo> itemsInfo, std::string itemName)
    : m_ItemsInfo(std::move(itemsInfo)), m_ItemName(std::move(itemName)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
    DebugUtils::Assert::IsFalse(m_ItemName.empty());
}

bool DialogStageScript::IsReady() {
    return m_ItemsInfo->IsActive(m_ItemName);
}

// Seven messages in all: the opening line and the six turns. Hiding the panel before each turn is
// what gives every speaker a new one.
engine::Routine DialogStageScript::GetSteps(TutorialLayer& layer) {
    // The family speaks first; then they take turns, each line in a new panel of its speaker.
    static constexpr std::array<std::string_view, 6> Turns{
        DialogName::CharacterLeft,  DialogName::FatherAndGirls, DialogName::CharacterLeft,
        DialogName::FatherAndGirls, DialogName::CharacterLeft,  DialogName::FatherAndGirls};
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::string(DialogName::FatherAndGirls));
    for (std::string_view speaker : Turns) {
        layer.HideDialog();
        co_yield layer.ShowDialogAndWait(std::string(speaker));
    }
    layer.HideDialog();
    layer.ReportStageFinished();
}

// Waits first, so the blackout and the message come StoreOpenPauseSeconds after the lesson starts.
engine::Routine StoreStageScript::GetSteps(TutorialLayer& layer) {
    co_yield engine::WaitForSeconds{StoreOpenPauseSeconds};
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait();
    layer.ReportStageFinished();
}

}  // namespace Tutorial
