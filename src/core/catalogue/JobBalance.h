#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/JobItemsModifiers.h"
#include "core/catalogue/JobLibrary.h"
#include "di/Deps.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"

namespace CoreItems {

// Told whenever the job library has been refilled with another variant of the job table, so
// features that cache job facts can drop them.
class IJobBalanceHandler {
public:
    virtual ~IJobBalanceHandler() = default;
    virtual void OnBalanceChanged() = 0;
};

// The bound handlers in binding order, then those that add themselves at run time (screens,
// which remove themselves before they are destroyed).
class JobBalanceDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IJobBalanceHandler>>>;

    explicit JobBalanceDispatcher(std::vector<std::shared_ptr<IJobBalanceHandler>> handlers = {});

    // A handler already in the list is not added again.
    void AddHandler(IJobBalanceHandler* handler);
    void RemoveHandler(IJobBalanceHandler* handler);
    // A handler removed by an earlier one during the same call is not told.
    void OnBalanceChanged();

private:
    std::vector<std::shared_ptr<IJobBalanceHandler>> m_Bound;
    std::vector<IJobBalanceHandler*> m_Handlers;
};

// One variant step of the job table. Without restart settings (a load) a step follows the loaded
// game state; with them (a new life) it follows the new life's settings. An inactive step hands
// back what it was given.
class IJobBalanceComponent {
public:
    virtual ~IJobBalanceComponent() = default;
    virtual JobItems GetItems(const JobItems& originItems,
                              const SaveSystem::RestartSettings* restartSettings) const = 0;
};

// Remote edits of the job table, in every life.
class RemoteEditsJobBalanceComponent final : public IJobBalanceComponent {
public:
    explicit RemoteEditsJobBalanceComponent(std::shared_ptr<const JobItemsModifiersTable> modifier);
    JobItems GetItems(const JobItems& originItems,
                      const SaveSystem::RestartSettings* restartSettings) const override;

private:
    std::shared_ptr<const JobItemsModifiersTable> m_Modifier;
};

class HardModeJobBalanceComponent final : public IJobBalanceComponent {
public:
    HardModeJobBalanceComponent(std::shared_ptr<const JobItemsModifiersTable> modifier,
                                std::shared_ptr<const ProjectUtils::GameState> gameState);
    JobItems GetItems(const JobItems& originItems,
                      const SaveSystem::RestartSettings* restartSettings) const override;

private:
    std::shared_ptr<const JobItemsModifiersTable> m_Modifier;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

// The edits of a life that shows the tutorial.
class TutorialJobBalanceComponent final : public IJobBalanceComponent {
public:
    TutorialJobBalanceComponent(std::shared_ptr<const JobItemsModifiersTable> modifier,
                                std::shared_ptr<const ProjectUtils::GameState> gameState);
    JobItems GetItems(const JobItems& originItems,
                      const SaveSystem::RestartSettings* restartSettings) const override;

private:
    std::shared_ptr<const JobItemsModifiersTable> m_Modifier;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

// Chooses the job table of a life: the jobs as first read, passed through every variant step in
// order (a later step's value of a field wins). The library is refilled and the handlers told
// unless the library holds the first-read jobs and no step changed them.
class JobBalanceManager {
public:
    using Inject =
        di::Deps<JobLibrary, JobBalanceDispatcher, std::vector<std::shared_ptr<IJobBalanceComponent>>>;

    // The library's jobs at construction become the base of every variant.
    JobBalanceManager(std::shared_ptr<JobLibrary> jobLibrary,
                      std::shared_ptr<JobBalanceDispatcher> dispatcher,
                      std::vector<std::shared_ptr<IJobBalanceComponent>> components);

    void UpdateBalance(const SaveSystem::RestartSettings* restartSettings = nullptr);
    bool IsBaseBalance() const { return m_IsBaseBalance; }

private:
    JobItems m_BaseItems;
    std::shared_ptr<JobLibrary> m_JobLibrary;
    std::shared_ptr<JobBalanceDispatcher> m_Dispatcher;
    std::vector<std::shared_ptr<IJobBalanceComponent>> m_Components;
    bool m_IsBaseBalance = true;
};

// Puts the life's job variant in place before the core's records are loaded or reset, so it comes
// ahead of them in the save order. Writes nothing: the job table is never saved.
class JobLibraryReloadHandler final : public SaveSystem::ISaveHandler {
public:
    using Inject = di::Deps<JobBalanceManager>;

    explicit JobLibraryReloadHandler(std::shared_ptr<JobBalanceManager> balanceManager);

    void Save(SaveSystem::IWriteValueContainer&) override {}
    void Load(const SaveSystem::IReadValueContainer&) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<JobBalanceManager> m_BalanceManager;
};

}  // namespace CoreItems
