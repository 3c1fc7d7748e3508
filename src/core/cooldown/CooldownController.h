#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/ItemsProcessor.h"
#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/save/ISaveHandler.h"

namespace ItemsCooldown {

// Starts and ends the item cooldown: the price is held while it runs, a wait on the worker checks
// the server clock every frame and takes the item once the time has passed.
class CooldownController final : public SaveSystem::IPostSaveHandler,
                                 public std::enable_shared_from_this<CooldownController> {
public:
    using Interfaces = di::Types<SaveSystem::IPostSaveHandler>;
    using Inject = di::Deps<ProjectUtils::UpdateDispatcher, ItemsProcessor, Cooldown, ProjectUtils::Worker>;

    CooldownController(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                       std::shared_ptr<ItemsProcessor> itemsProcessor, std::shared_ptr<Cooldown> cooldown,
                       std::shared_ptr<ProjectUtils::Worker> worker);
    ~CooldownController() override;

    bool IsActive() const { return m_Cooldown->IsActive(); }
    // Silently refused while a cooldown runs, without a server clock, for an unknown item or a
    // balance short of the item's price.
    void Start(std::string_view itemName, std::uint32_t seconds);
    // Only the item now cooling down.
    void Finish(std::string_view itemName);
    void Finish();

    void OnLoaded() override;
    void OnRestarted() override;

    bool IsWaiting() const { return m_WorkHandle.IsRunning(); }

private:
    static engine::Routine Wait(std::weak_ptr<CooldownController> self);
    void StartWait();
    void StopWait();

    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<ItemsProcessor> m_ItemsProcessor;
    std::shared_ptr<Cooldown> m_Cooldown;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    engine::RoutineHandle m_WorkHandle;
    // Set while the wait itself calls Finish, which must not stop the routine it runs in.
    bool m_InWait = false;
};

}  // namespace ItemsCooldown
