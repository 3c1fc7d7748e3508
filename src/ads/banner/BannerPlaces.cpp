/*
 * Places the banner's marker components on the game's object trees. Both classes decorate an inner
 * builder or factory: it does its work first, and the markers go onto the finished result through
 * AddInjected. The scene builder acts on one scene only, while the factory acts on the layers
 * IsBannerFree lists.
 */
#include "ads/banner/BannerPlaces.h"

#include "ads/banner/BannerBehaviours.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/scene/layers/GameLocation.h"

namespace Ads {

namespace {

// A marker added to a tree that is already built and awake gets its collaborators at once.
template <class T>
void AddInjected(engine::GameObject& object) {
    T* component = object.AddComponent<T>();
    // The injector may be empty; the component then stays on the object without injection.
    if (const auto& injector = object.GetEngine().GetInjector()) {
        injector(*component);
    }
}

}  // namespace

void BannerSceneBuilder::Build(engine::Scene& scene) {
    m_Inner->Build(scene);
    if (SceneName() != GameScene) {
        return;
    }
    // A path the scene does not contain is skipped, so a scene lacking one of these objects still
    // builds.
    for (std::string_view path : {MainViewPath, LayersPath}) {
        if (engine::GameObject* place = scene.Find(path)) {
            AddInjected<BannerSafeAreaBehaviour>(*place);
        }
    }
    if (engine::GameObject* canvas = scene.Find(CanvasPath)) {
        AddInjected<BannerEnableInSceneBehaviour>(*canvas);
    }
}

bool BannerFreeLayerFactory::IsBannerFree(GameView::GameLayer layer) {
    using GameView::GameLayer;
    switch (layer) {
        case GameLayer::Slots:
        case GameLayer::CoinsTwoCards:
        case GameLayer::TicketsTwoCards:
        case GameLayer::StarsTwoCards:
        case GameLayer::CarTwoCards:
        case GameLayer::CoinsGuessCard:
        case GameLayer::TicketsGuessCard:
        case GameLayer::StarsGuessCard:
            return true;
        default:
            return false;
    }
}

engine::RectTransform* BannerFreeLayerFactory::Create(const GameView::GameLocation& location) {
    engine::RectTransform* layer = m_Inner->Create(location);
    // The component lookup keeps a layer that comes back already marked from carrying a second
    // marker.
    if (layer != nullptr && IsBannerFree(location.Layer()) &&
        layer->GetGameObject().GetComponent<BannerDisableOnLayerBehaviour>() == nullptr) {
        AddInjected<BannerDisableOnLayerBehaviour>(layer->GetGameObject());
    }
    return layer;
}

}  // namespace Ads
