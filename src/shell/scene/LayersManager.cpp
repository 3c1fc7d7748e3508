/*
 * Opens game layers by location, creating each on first use and keeping it for later openings. The
 * manager maps a layer value to at most one factory and one navigator; OpenLocation gets the
 * object from the factory, shows it through the scene's behaviour, then lets the navigator go to
 * the place inside it. Nothing opens until SetBehaviour has supplied a behaviour, and passing null
 * there gives up the created layers. The factories at the end turn a layer into a template path.
 */
#include "shell/scene/LayersManager.h"

#include <utility>

#include "core/items/ItemsCategory.h"
#include "engine/GameObject.h"
#include "shell/scene/GameViewLayers.h"
#include "values/Assert.h"

namespace GameView {

namespace {

// A layer of an item category's own bears the category's name (see CategoryLayer).
constexpr std::array<std::string_view, GameLayersCount> Names{
    "Store",
    "Balance",
    "Inventory",
    ItemsDefinition::ItemsCategory::Health,
    ItemsDefinition::ItemsCategory::Happiness,
    ItemsDefinition::ItemsCategory::Marital,
    ItemsDefinition::ItemsCategory::Job,
    "Offers",
    "Slots",
    ItemsDefinition::ItemsCategory::Business,
    "Goals",
    "Age",
    "Pets",
    "Bank",
    "MiniGames",
    "CoinsTwoCards",
    "TicketsTwoCards",
    "StarsTwoCards",
    "CarTwoCards",
    "CoinsGuessCard",
    "TicketsGuessCard",
    "StarsGuessCard",
    "CarsCollection",
    "HouseCollection",
    "Vizorado",
};

// Callers check IsGameLayer first: a negative value would turn into a huge index.
std::size_t IndexOf(GameLayer layer) {
    return static_cast<std::size_t>(layer);
}

// Made without a parent; a null result means the factory created nothing.
engine::RectTransform* CreateFrom(ProjectUtils::IGameObjectFactory& factory, std::string_view path) {
    engine::GameObject* object = factory.Create(path, nullptr);
    return object ? &object->GetRectTransform() : nullptr;
}

}  // namespace

bool IsGameLayer(GameLayer layer) {
    const int value = static_cast<int>(layer);
    return value >= 0 && value < static_cast<int>(GameLayersCount);
}

// Names is indexed by the layer's value, so its entries must keep the order of GameLayer; a value
// out of range gives an empty name.
std::string_view GameLayerName(GameLayer layer) {
    return IsGameLayer(layer) ? Names[IndexOf(layer)] : std::string_view();
}

LayersManager::LayersManager(std::vector<std::shared_ptr<IGameLayerFactory>> factories,
                             std::vector<std::shared_ptr<IGameLayerNavigator>> navigators) {
    for (const auto& factory : factories) {
        for (GameLayer layer : factory->GetLayers()) {
            if (IsGameLayer(layer)) {
                // A later factory overwrites an earlier one for the same layer, which lets a
                // specific factory replace the general one.
                m_Factories[IndexOf(layer)] = factory;
            }
        }
    }
    for (const auto& navigator : navigators) {
        for (GameLayer layer : navigator->GetLayers()) {
            if (IsGameLayer(layer)) {
                m_Navigators[IndexOf(layer)] = navigator;
            }
        }
    }
}

engine::RectTransform* LayersManager::GetCreatedLayer(GameLayer layer) const {
    return IsGameLayer(layer) ? m_CreatedLayers[IndexOf(layer)] : nullptr;
}

void LayersManager::OpenLocation(const GameLocation& location) {
    const GameLayer layer = location.Layer();
    if (!m_Behaviour || !IsGameLayer(layer)) {
        return;
    }
    const std::size_t index = IndexOf(layer);
    GameLayerState state;
    engine::RectTransform* transform = m_CreatedLayers[index];
    if (!transform) {
        if (const auto& factory = m_Factories[index]) {
            transform = factory->Create(location);
        }
        // A failed creation stores null again, so the next opening tries the factory once more.
        m_CreatedLayers[index] = transform;
        state = GameLayerState::Created;
    } else {
        // Opening Store, Balance, Store and Store again gives Created, Created, Activated, Active;
        // after OpenMainLocation there is no current layer, so a kept one is Activated.
        state = m_CurrentLayer == layer ? GameLayerState::Active : GameLayerState::Activated;
    }
    if (!transform) {
        return;
    }
    m_CurrentLayer = layer;
    if (state != GameLayerState::Active) {
        m_Behaviour->OpenLayer(transform->GetGameObject());
    }
    // Called even for a layer already open, since the new location may point elsewhere inside it.
    if (const auto& navigator = m_Navigators[index]) {
        navigator->OpenLocation(*transform, state, location);
    }
}

void LayersManager::OpenMainLocation() {
    if (!m_Behaviour || !m_CurrentLayer) {
        return;
    }
    // The created object stays in m_CreatedLayers for the next opening.
    m_CurrentLayer.reset();
    m_Behaviour->CloseLayer();
}

void LayersManager::SetBehaviour(GameViewLayersManagerBehaviour* behaviour) {
    m_Behaviour = behaviour;
    if (behaviour) {
        return;
    }
    for (std::size_t i = 0; i < GameLayersCount; ++i) {
        // The slot is emptied before the release, so it keeps no pointer to a given-up layer.
        engine::RectTransform* transform = std::exchange(m_CreatedLayers[i], nullptr);
        if (!transform) {
            continue;
        }
        const auto& factory = m_Factories[i];
        // A factory that returns true has taken the layer back; otherwise it is destroyed here.
        if (!factory || !factory->Release(*transform, static_cast<GameLayer>(i))) {
            transform->GetGameObject().Destroy();
        }
    }
    m_CurrentLayer.reset();
}

GameLayerFactory::GameLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

std::string GameLayerFactory::PathOf(GameLayer layer) {
    // Store gives "Prefabs/StoreLayer".
    return "Prefabs/" + std::string(GameLayerName(layer)) + "Layer";
}

std::vector<GameLayer> GameLayerFactory::GetLayers() const {
    std::vector<GameLayer> layers;
    // Claims every layer, so factories for single layers must come later in the manager's list to
    // take effect.
    for (std::size_t i = 0; i < GameLayersCount; ++i) {
        layers.push_back(static_cast<GameLayer>(i));
    }
    return layers;
}

engine::RectTransform* GameLayerFactory::Create(const GameLocation& location) {
    return CreateFrom(*m_Factory, PathOf(location.Layer()));
}

WelfareLayerFactory::WelfareLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

engine::RectTransform* WelfareLayerFactory::Create(const GameLocation&) {
    return CreateFrom(*m_Factory, Path);
}

FixedGameLayerFactory::FixedGameLayerFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                                             GameLayer layer, std::string resourcesPath)
    : m_Factory(std::move(factory)), m_GameLayer(layer), m_ResourcesPath(std::move(resourcesPath)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

engine::RectTransform* FixedGameLayerFactory::Create(const GameLocation&) {
    return CreateFrom(*m_Factory, m_ResourcesPath);
}

}  // namespace GameView
