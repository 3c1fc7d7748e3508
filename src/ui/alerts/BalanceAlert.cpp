/*
 * Turns the detector's count of periods left into a warning level, and binds the month-start
 * component that picks one of two dialogs by that level. BalanceAlert keeps no level of its own,
 * so each read asks the detector afresh; only the component remembers a level, until a reset. The
 * message behaviour works apart from both: it chooses its text from the inventory's categories
 * alone.
 */
#include "ui/alerts/BalanceAlert.h"

#include <algorithm>

#include "values/Assert.h"

namespace GameView {

// With the bounds 1 and 3, a count of 0 or 1 falls in range 0 and gives level 2, 2 or 3 gives
// level 1, and 4 or more gives level 0.
std::uint32_t LevelOf(const ProjectUtils::RangeArray<std::uint32_t>& levels, std::uint32_t count) {
    const std::int32_t index = levels.GetRightClosedRangeIndex(count);
    return static_cast<std::uint32_t>(levels.BoundsCount() - index);
}

BalanceAlert::BalanceAlert(std::shared_ptr<const PaymentsSystem::LowBalanceDetector> detector,
                           const std::vector<std::uint32_t>& levels)
    : m_LowBalanceDetector(std::move(detector)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
    for (const std::uint32_t bound : levels) {
        m_Levels.AddBound(bound);
    }
}

std::uint32_t BalanceAlert::GetLevel() const {
    // Without bounds there is no range to look up, so the detector's yes or no stands in for the
    // level.
    if (m_Levels.BoundsCount() == 0) {
        return m_LowBalanceDetector->IsLowBalance() ? 1u : 0u;
    }
    return LevelOf(m_Levels, m_LowBalanceDetector->GetPeriodsCountBeforeLost());
}

void BalanceAlertInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceAlert>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceAlert>(context.Resolve<PaymentsSystem::LowBalanceDetector>(),
                                                  Levels);
        })
        .AsSingle();
}

std::string_view BalanceAlertComponent::DialogFor(std::uint32_t level) const {
    // Each level but 1 gets the strong dialog, so with the installed bounds it appears at one
    // month left or less.
    return level == 1 ? DialogName : StrongDialogName;
}

void BalanceAlertComponent::OnResumeSession(ProjectUtils::SessionStatus status) {
    if (ProjectUtils::IsNewSession(status)) {
        ResetCurrentLevel();
    }
}

void BalanceAlertPerformerInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceAlertComponent>().AsSingle();
    // FromResolve hands out the single component bound above, so the resets on load and resume
    // reach the same remembered level that the game loop uses.
    container.Bind<GameCore::GameLoop::IComponent>().To<BalanceAlertComponent>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<BalanceAlertComponent>().FromResolve();
    container.Bind<ProjectUtils::ISessionHandler>().To<BalanceAlertComponent>().FromResolve();
}

bool AlertConditionalMessageBehaviour::Message::IsActive(const GameCore::Inventory& inventory) const {
    // all_of is true for an empty list, which is what makes a message without categories apply to
    // everyone.
    return std::all_of(Categories.begin(), Categories.end(),
                       [&](const std::string& category) { return inventory.HasCategory(category); });
}

int AlertConditionalMessageBehaviour::Message::CompareTo(const Message& other) const {
    const std::size_t mine = Categories.size();
    const std::size_t theirs = other.Categories.size();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

std::string AlertConditionalMessageBehaviour::GetText() const {
    const Message* chosen = nullptr;
    for (const Message& message : m_Messages) {
        // Without an inventory no category can be checked, so only messages that need none are
        // candidates.
        const bool active = m_Inventory ? message.IsActive(*m_Inventory) : message.Categories.empty();
        // The strict comparison keeps the earlier message on a tie: of two active messages with
        // two categories each, the first in the list wins.
        if (active && (chosen == nullptr || message.CompareTo(*chosen) > 0)) {
            chosen = &message;
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    return m_Localization ? chosen->Text.ToString(*m_Localization) : chosen->Text.m_LocalizationPattern;
}

void AlertConditionalMessageBehaviour::Start() {
    // Without an inventory the event is not raised at all, although GetText could still return a
    // general message.
    if (m_Inventory) {
        m_OnTextChanged.Invoke(GetText());
    }
}

}  // namespace GameView
