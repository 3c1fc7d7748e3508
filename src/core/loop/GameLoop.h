#pragma once

#include <memory>
#include <vector>

#include "core/loop/Calendar.h"

namespace GameCore {

// One game day: the day components in order, with the game-over test after each of them.
class GameLoop {
public:
    class IComponent {
    public:
        virtual ~IComponent() = default;
        virtual void NextDay(Calendar& calendar) = 0;
    };

    class IGameOver {
    public:
        virtual ~IGameOver() = default;
        virtual bool IsGameFinished() const = 0;
    };

    class IGameOverHandler {
    public:
        virtual ~IGameOverHandler() = default;
        virtual void OnGameOver() = 0;
    };

    GameLoop(std::shared_ptr<Calendar> calendar, std::shared_ptr<IGameOver> gameOver);

    // Appended; the same component added twice runs twice a day.
    void AddComponent(std::shared_ptr<IComponent> component);
    // The first occurrence.
    void RemoveComponent(const std::shared_ptr<IComponent>& component);
    void AddGameOverHandler(std::shared_ptr<IGameOverHandler> handler);
    void RemoveGameOverHandler(const std::shared_ptr<IGameOverHandler>& handler);

    // Recomputed from the game-over test every time: the loop keeps no flag of its own.
    bool IsFinished() const { return m_GameOver->IsGameFinished(); }
    bool IsPlaying() const { return !IsFinished(); }

    // One day unless the game is finished.
    void NextDay();
    // One day. When the game-over test holds after a component, every handler runs and the rest
    // of the day is skipped.
    void UpdateComponents();

    const std::shared_ptr<Calendar>& GetCalendar() const { return m_Calendar; }

private:
    std::vector<std::shared_ptr<IComponent>> m_Components;
    std::shared_ptr<Calendar> m_Calendar;
    std::shared_ptr<IGameOver> m_GameOver;
    std::vector<std::shared_ptr<IGameOverHandler>> m_GameOverHandlers;
};

}  // namespace GameCore
