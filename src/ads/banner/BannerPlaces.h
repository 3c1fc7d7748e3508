#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "frame/game/ISceneBuilder.h"
#include "shell/scene/layers/IGameLayerFactory.h"

namespace Ads {

// The game scene allows the banner (its canvas carries the marker, whatever layer shows), and its
// main view and layers keep clear of it.
class BannerSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view GameScene = "Core";
    static constexpr std::string_view CanvasPath = "Canvas";
    static constexpr std::string_view MainViewPath = "Canvas/MainView";
    static constexpr std::string_view LayersPath = "Canvas/Layers";

    using Inject = di::Deps<ProjectUtils::ISceneBuilder>;
    explicit BannerSceneBuilder(std::shared_ptr<ProjectUtils::ISceneBuilder> inner)
        : m_Inner(std::move(inner)) {}

    std::string_view SceneName() const override { return m_Inner->SceneName(); }
    void Build(engine::Scene& scene) override;

private:
    std::shared_ptr<ProjectUtils::ISceneBuilder> m_Inner;
};

// The layers that must stay clear of the banner: the mini-games, whose controls sit at the bottom.
class BannerFreeLayerFactory final : public GameView::IGameLayerFactory {
public:
    static bool IsBannerFree(GameView::GameLayer layer);

    using Inject = di::Deps<GameView::IGameLayerFactory>;
    explicit BannerFreeLayerFactory(std::shared_ptr<GameView::IGameLayerFactory> inner)
        : m_Inner(std::move(inner)) {}

    std::vector<GameView::GameLayer> GetLayers() const override { return m_Inner->GetLayers(); }
    engine::RectTransform* Create(const GameView::GameLocation& location) override;
    bool Release(engine::RectTransform& transform, GameView::GameLayer layer) override {
        return m_Inner->Release(transform, layer);
    }

private:
    std::shared_ptr<GameView::IGameLayerFactory> m_Inner;
};

}  // namespace Ads
