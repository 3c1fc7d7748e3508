#include "ui/alerts/BalanceAlert.h"

#include <algorithm>

#include "ui/tasks/DialogTask.h"
#include "values/Assert.h"

namespace GameView {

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

BalanceAlertComponent::BalanceAlertComponent(std::shared_ptr<const BalanceAlert> alert,
                                             std::shared_ptr<const IAlertLevel> level,
                                             std::shared_ptr<GameTasks::TasksQueue> queue,
                                             std::shared_ptr<DialogManager> dialogManager)
    : m_Alert(std::move(alert)),
      m_Level(std::move(level)),
      m_Queue(std::move(queue)),
      m_DialogManager(std::move(dialogManager)) {
    DebugUtils::Assert::IsNotNull(m_Alert);
    DebugUtils::Assert::IsNotNull(m_Level);
    DebugUtils::Assert::IsNotNull(m_Queue);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    ResetCurrentLevel();
}

void BalanceAlertComponent::NextDay(GameCore::Calendar& calendar) {
    if (!calendar.IsBeginningOfMonth()) {
        return;
    }
    const std::uint32_t level = m_Alert->GetLevel();
    if (level <= m_CurrentLevel) {
        return;
    }
    m_CurrentLevel = level;
    const std::string_view name = level == 1 ? DialogName : StrongDialogName;
    m_Queue->AddTask(std::make_shared<GameTasks::DialogTask>(m_DialogManager, std::string(name), 0));
}

void BalanceAlertComponent::OnResumeSession(ProjectUtils::SessionStatus status) {
    if (ProjectUtils::IsNewSession(status)) {
        ResetCurrentLevel();
    }
}

void BalanceAlertComponent::ResetCurrentLevel() {
    m_CurrentLevel = m_Level->GetMaxSafeLevel(AlertType::Balance);
}

void BalanceAlertPerformerInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceAlertComponent>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<BalanceAlertComponent>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<BalanceAlertComponent>().FromResolve();
    container.Bind<ProjectUtils::ISessionHandler>().To<BalanceAlertComponent>().FromResolve();
}

bool AlertConditionalMessageBehaviour::Message::IsActive(const GameCore::Inventory& inventory) const {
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
        const bool active = m_Inventory ? message.IsActive(*m_Inventory) : message.Categories.empty();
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
    if (m_Inventory) {
        m_OnTextChanged.Invoke(GetText());
    }
}

}  // namespace GameView
