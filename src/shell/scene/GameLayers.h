#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace GameView {

// The full-screen layers that open over the main view, one at a time.
enum class GameLayer : int {
    Store = 0,
    Balance = 1,
    Inventory = 2,
    Health = 3,
    Happiness = 4,
    Marital = 5,
    Job = 6,
    Offers = 7,
    Slots = 8,
    Business = 9,
    Goals = 10,
    Age = 11,
    Pets = 12,
    Bank = 13,
    MiniGames = 14,
    CoinsTwoCards = 15,
    TicketsTwoCards = 16,
    StarsTwoCards = 17,
    CarTwoCards = 18,
    CoinsGuessCard = 19,
    TicketsGuessCard = 20,
    StarsGuessCard = 21,
    CarsCollection = 22,
    HouseCollection = 23,
    Vizorado = 24,
};

inline constexpr std::size_t GameLayersCount = 25;

// The enumeration name, as template paths use it; empty for a value outside the list.
std::string_view GameLayerName(GameLayer layer);
bool IsGameLayer(GameLayer layer);

// How a layer came to be shown by one opening.
enum class GameLayerState : int {
    Created = 0,    // its object was made by this opening
    Activated = 1,  // it existed and is brought back
    Active = 2,     // it already was the current layer
};

// Where to go: a layer, and in derived locations what to show inside it.
class GameLocation {
public:
    explicit GameLocation(GameLayer layer) : m_Layer(layer) {}
    virtual ~GameLocation() = default;

    GameLayer Layer() const { return m_Layer; }

private:
    GameLayer m_Layer;
};

class IGameLayerFactory {
public:
    virtual ~IGameLayerFactory() = default;
    virtual std::vector<GameLayer> GetLayers() const = 0;
    // A new layer object's rectangle, or null.
    virtual engine::RectTransform* Create(const GameLocation& location) = 0;
    // True when the factory takes the object back; false leaves its destruction to the caller.
    virtual bool Release(engine::RectTransform& transform, GameLayer layer) = 0;
};

class IGameLayerNavigator {
public:
    virtual ~IGameLayerNavigator() = default;
    virtual std::vector<GameLayer> GetLayers() const = 0;
    virtual void OpenLocation(engine::RectTransform& transform, GameLayerState state,
                              const GameLocation& location) = 0;
};

// Shows and hides one layer object; the waits are done once the change has played.
class IGameViewLayerAnimation {
public:
    virtual ~IGameViewLayerAnimation() = default;
    virtual void SetVisible(bool isVisible) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Show() = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Hide() = 0;
};

// A wait that is already over.
class CompletedOperation final : public engine::AsyncOperation {
public:
    bool IsDone() const override { return true; }
    float GetProgress() const override { return 1.0f; }
};

}  // namespace GameView
