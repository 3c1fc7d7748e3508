#include "core/catalogue/JobBalance.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace CoreItems {

JobBalanceDispatcher::JobBalanceDispatcher(std::vector<std::shared_ptr<IJobBalanceHandler>> handlers)
    : m_Bound(std::move(handlers)) {
    for (const auto& handler : m_Bound) {
        AddHandler(handler.get());
    }
}

void JobBalanceDispatcher::AddHandler(IJobBalanceHandler* handler) {
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(handler);
    }
}

void JobBalanceDispatcher::RemoveHandler(IJobBalanceHandler* handler) {
    std::erase(m_Handlers, handler);
}

void JobBalanceDispatcher::OnBalanceChanged() {
    const std::vector<IJobBalanceHandler*> handlers = m_Handlers;
    for (IJobBalanceHandler* handler : handlers) {
        if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
            handler->OnBalanceChanged();
        }
    }
}

namespace {

JobItems ModifyWhen(bool active, const std::shared_ptr<const JobItemsModifiersTable>& modifier,
                    const JobItems& items) {
    return active && modifier ? modifier->Modify(items) : items;
}

}  // namespace

RemoteEditsJobBalanceComponent::RemoteEditsJobBalanceComponent(
    std::shared_ptr<const JobItemsModifiersTable> modifier)
    : m_Modifier(std::move(modifier)) {
    DebugUtils::Assert::IsNotNull(m_Modifier);
}

JobItems RemoteEditsJobBalanceComponent::GetItems(const JobItems& originItems,
                                                  const SaveSystem::RestartSettings*) const {
    return ModifyWhen(true, m_Modifier, originItems);
}

HardModeJobBalanceComponent::HardModeJobBalanceComponent(
    std::shared_ptr<const JobItemsModifiersTable> modifier,
    std::shared_ptr<const ProjectUtils::GameState> gameState)
    : m_Modifier(std::move(modifier)), m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_Modifier);
    DebugUtils::Assert::IsNotNull(m_GameState);
}

JobItems HardModeJobBalanceComponent::GetItems(const JobItems& originItems,
                                               const SaveSystem::RestartSettings* restartSettings) const {
    const bool hardMode = restartSettings ? restartSettings->HardMode : m_GameState && m_GameState->HardMode;
    return ModifyWhen(hardMode, m_Modifier, originItems);
}

TutorialJobBalanceComponent::TutorialJobBalanceComponent(
    std::shared_ptr<const JobItemsModifiersTable> modifier,
    std::shared_ptr<const ProjectUtils::GameState> gameState)
    : m_Modifier(std::move(modifier)), m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_Modifier);
    DebugUtils::Assert::IsNotNull(m_GameState);
}

JobItems TutorialJobBalanceComponent::GetItems(const JobItems& originItems,
                                               const SaveSystem::RestartSettings* restartSettings) const {
    const bool tutorial =
        restartSettings ? restartSettings->ShowTutorial : m_GameState && m_GameState->ShowTutorial;
    return ModifyWhen(tutorial, m_Modifier, originItems);
}

JobBalanceManager::JobBalanceManager(std::shared_ptr<JobLibrary> jobLibrary,
                                     std::shared_ptr<JobBalanceDispatcher> dispatcher,
                                     std::vector<std::shared_ptr<IJobBalanceComponent>> components)
    : m_JobLibrary(std::move(jobLibrary)),
      m_Dispatcher(std::move(dispatcher)),
      m_Components(std::move(components)) {
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    auto base = std::make_shared<std::vector<JobItemPtr>>();
    if (m_JobLibrary) {
        base->assign(m_JobLibrary->begin(), m_JobLibrary->end());
    }
    m_BaseItems = std::move(base);
}

void JobBalanceManager::UpdateBalance(const SaveSystem::RestartSettings* restartSettings) {
    JobItems items = m_BaseItems;
    for (const auto& component : m_Components) {
        if (component) {
            items = component->GetItems(items, restartSettings);
        }
    }
    const bool isBase = items == m_BaseItems;
    if (isBase && m_IsBaseBalance) {
        return;
    }
    m_IsBaseBalance = isBase;
    if (m_JobLibrary) {
        m_JobLibrary->SetItems(*items);
    }
    if (m_Dispatcher) {
        m_Dispatcher->OnBalanceChanged();
    }
}

JobLibraryReloadHandler::JobLibraryReloadHandler(std::shared_ptr<JobBalanceManager> balanceManager)
    : m_BalanceManager(std::move(balanceManager)) {
    DebugUtils::Assert::IsNotNull(m_BalanceManager);
}

void JobLibraryReloadHandler::Load(const SaveSystem::IReadValueContainer&) {
    m_BalanceManager->UpdateBalance(nullptr);
}

void JobLibraryReloadHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_BalanceManager->UpdateBalance(&settings);
}

}  // namespace CoreItems
