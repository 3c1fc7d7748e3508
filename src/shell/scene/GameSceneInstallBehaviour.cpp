/*
 * On waking, builds the overlay layers under the scene's root and hands each to the clients that
 * name it, then undoes the hand-over on destruction. Init only stores the services; Awake fills
 * the shared scene objects, gives the layers manager its behaviour, then creates the layers one
 * after another through Place and AttachClients. The clients attached on the way are remembered,
 * and OnDestroy works from that record. Awake needs the target set and Init run before it,
 * otherwise it builds nothing.
 */
#include "shell/scene/GameSceneInstallBehaviour.h"

#include <utility>

#include "engine/Log.h"
#include "shell/scene/RewardAnimationIconsProviderBehaviour.h"
#include "shell/scene/layers/GameViewLayersManagerBehaviour.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/loading/DefaultLoadIndicator.h"
#include "shell/scene/loading/LoadIndicatorBehaviour.h"

namespace GameView {

namespace {

// Depth-first, the root itself included; the first match wins, and null means no object bears the
// name.
engine::GameObject* FindNamed(engine::GameObject& root, std::string_view name) {
    if (root.GetName() == name) {
        return &root;
    }
    for (int i = 0; i < root.GetChildCount(); ++i) {
        if (engine::GameObject* found = FindNamed(*root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void GameSceneInstallBehaviour::Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> objectFactory,
                                     di::Optional<DefaultLoadIndicator> loadIndicator,
                                     di::Optional<LayersManager> layersManager,
                                     std::vector<std::shared_ptr<ISceneOverlayClient>> clients) {
    m_ObjectFactory = std::move(objectFactory);
    m_LoadIndicator = std::move(loadIndicator);
    m_LayersManager = std::move(layersManager);
    m_Clients = std::move(clients);
}

// Null for an overlay whose template made no object. For game over and dialogs this is the pop-up
// layer inside, when there is one, not the outer layer.
engine::GameObject* GameSceneInstallBehaviour::GetOverlay(SceneOverlay overlay) const {
    const int index = static_cast<int>(overlay);
    return index >= 0 && index < 5 ? m_Overlays[index] : nullptr;
}

// Null passes through, so callers can test the result of a failed creation.
engine::GameObject* GameSceneInstallBehaviour::Place(engine::GameObject* object) {
    if (object && object->GetParent() != m_Target) {
        object->SetParent(m_Target, false);
    }
    return object;
}

void GameSceneInstallBehaviour::AttachClients(SceneOverlay overlay, engine::GameObject& layer) {
    m_Overlays[static_cast<int>(overlay)] = &layer;
    for (const auto& client : m_Clients) {
        if (client && client->Overlay() == overlay) {
            client->Attach(layer, m_Objects);
            m_Attached.push_back(client);
        }
    }
}

void GameSceneInstallBehaviour::Awake() {
    // A second wake must not build the layers twice; when this returns early for a missing target
    // or factory, m_Installed stays false and OnDestroy has nothing to undo.
    if (m_Installed || !m_Target || !m_ObjectFactory) {
        return;
    }
    m_Installed = true;
    // Clients receive m_Objects in Attach, so it has to be filled before the first AttachClients
    // call.
    m_Objects.Root = m_Target;
    m_Objects.MainView = m_MainView;
    m_Objects.Icons = m_Target->GetComponentInChildren<RewardAnimationIconsProviderBehaviour>(true);

    if (m_LayersManager) {
        m_LayersManager->SetBehaviour(m_Target->GetComponent<GameViewLayersManagerBehaviour>());
    }
    // Each layer goes last under the root, so later ones draw over earlier ones.
    auto popUpLayerOf = [](engine::GameObject& layer) -> engine::GameObject& {
        engine::GameObject* popUp = FindNamed(layer, PopUpLayerName);
        return popUp ? *popUp : layer;
    };
    if (engine::GameObject* gameOver = Place(m_ObjectFactory->Create(GameOverLayerPath, m_Target))) {
        AttachClients(SceneOverlay::GameOver, popUpLayerOf(*gameOver));
    }
    if (engine::GameObject* dialogs = Place(m_ObjectFactory->Create(DialogLayerPath, m_Target))) {
        AttachClients(SceneOverlay::Dialog, popUpLayerOf(*dialogs));
    }
    if (engine::GameObject* hints = Place(m_ObjectFactory->Create(HintsLayerPath, m_Target))) {
        AttachClients(SceneOverlay::Hints, *hints);
    }
    engine::GameObject* animation = m_Target->CreateChild(AnimationLayerName);
    engine::RectTransform& rect = animation->GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    AttachClients(SceneOverlay::Animation, *animation);
    if (engine::GameObject* tutorial = Place(m_ObjectFactory->Create(TutorialLayerPath, m_Target))) {
        // The clients get the whole layer here, not its pop-up layer, and are attached before it
        // is switched off.
        AttachClients(SceneOverlay::Tutorial, *tutorial);
        tutorial->SetActive(false);
    }
    m_LoadIndicatorObject = Place(m_ObjectFactory->Create(LoadIndicatorPath, m_Target));
    if (m_LoadIndicatorObject) {
        if (m_LoadIndicator) {
            m_LoadIndicator->SetBehaviour(m_LoadIndicatorObject->GetComponent<LoadIndicatorBehaviour>());
        }
        m_LoadIndicatorObject->SetActive(false);
    }
}

void GameSceneInstallBehaviour::OnDestroy() {
    if (!m_Installed) {
        return;
    }
    if (m_LoadIndicator) {
        m_LoadIndicator->SetBehaviour(nullptr);
    }
    // Passing null makes the manager release the layers it created, which happens here before the
    // clients detach.
    if (m_LayersManager) {
        m_LayersManager->SetBehaviour(nullptr);
    }
    for (const auto& client : m_Attached) {
        client->Detach();
    }
    m_Attached.clear();
}

}  // namespace GameView
