#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ProjectUtils {

// An empty component whose only role is to run step sequences that must outlive every scene.
class WorkerBehaviour final : public engine::Behaviour {};

// Runs step sequences for any feature on the persistent "Controllers" object, optionally under a
// name so that starting a task of that name again replaces the running one.
class Worker {
public:
    static constexpr const char* ControllersObjectName = "Controllers";

    explicit Worker(WorkerBehaviour* target);

    // A new persistent "Controllers" object carrying the host component.
    static std::shared_ptr<Worker> Create(engine::Engine& engine);

    engine::GameObject& GetTargetGameObject() const;

    // The first step runs before Start returns.
    engine::RoutineHandle Start(engine::Routine task);
    engine::RoutineHandle Start(const std::string& name, engine::Routine task);
    void Stop(const std::string& name);
    void Stop(const engine::RoutineHandle& routine);

private:
    WorkerBehaviour* m_Target;
    std::map<std::string, engine::RoutineHandle, std::less<>> m_Tasks;
};

// Frame time for objects that are not components.
class ITicker {
public:
    virtual ~ITicker() = default;
    virtual void Tick(float dt) = 0;
};

// Forwards every frame's time to the bound tickers, in binding order.
class TickerBehaviour final : public engine::Behaviour {
public:
    void SetTickers(std::vector<std::shared_ptr<ITicker>> tickers) { m_Tickers = std::move(tickers); }

protected:
    void Update(float deltaTime) override;

private:
    std::vector<std::shared_ptr<ITicker>> m_Tickers;
};

}  // namespace ProjectUtils
