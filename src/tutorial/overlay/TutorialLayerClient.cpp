/*
 * Builds the tutorial overlay inside a scene's layer object and hands its parts to the shared
 * TutorialLayer and the dialog presenter. Attach creates the pointer catcher, blackout, pop-up
 * holder and hand, and registers them once all are built. Detach withdraws them, but only where
 * they are still the registered ones.
 */
#include "tutorial/overlay/TutorialLayerClient.h"

#include <utility>

#include "engine/widgets/Image.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

using ScreenKit::Stretch;

TutorialHighlightBehaviour* BuildBlackout(engine::GameObject& root) {
    engine::GameObject* blackout = root.CreateChild("Blackout");
    Stretch(*blackout);
    auto* picture = blackout->AddComponent<engine::widgets::Image>();
    picture->SetSprite("tutorial_blackout");
    picture->SetColour({0xFF, 0xFF, 0xFF, 0xFF});
    // Keeps the picture out of pointer hits, so they fall to the catcher on the layer itself.
    picture->SetRaycastTarget(false);
    blackout->AddComponent<TutorialBlackoutCutout>();
    auto* highlight = blackout->AddComponent<TutorialHighlightBehaviour>();
    engine::GameObject* areaObject = blackout->CreateChild("HighlightArea");
    auto* area = areaObject->AddComponent<TutorialHighlightAreaBehaviour>();
    area->ExtraSize = TutorialLayerClient::HighlightExtraSize;
    highlight->Areas.push_back(area);
    // The area and the blackout both start switched off; Highlight turns on the first and
    // ShowBlackout the second.
    areaObject->SetActive(false);
    blackout->SetActive(false);
    return highlight;
}

}  // namespace

TutorialLayerClient::TutorialLayerClient(std::shared_ptr<TutorialLayer> layer,
                                         std::shared_ptr<GameView::DefaultDialogPresenter> dialogPresenter)
    : m_Layer(std::move(layer)), m_DialogPresenter(std::move(dialogPresenter)) {
    DebugUtils::Assert::IsNotNull(m_Layer);
    DebugUtils::Assert::IsNotNull(m_DialogPresenter);
}

void TutorialLayerClient::Attach(engine::GameObject& layer, const GameView::GameSceneObjects&) {
    Stretch(layer);
    // The whole overlay catches the pointer; the blocker decides what gets through.
    auto* catcher = layer.AddComponent<engine::widgets::Image>();
    // Alpha 0 keeps the catcher invisible; it is there for the pointer, not for the eye.
    catcher->SetColour({0, 0, 0, 0});
    m_Blocker = layer.AddComponent<TutorialBlockerBehaviour>();

    TutorialHighlightBehaviour* highlight = BuildBlackout(layer);
    // The layer may already have a pop-up child, so the blackout is moved ahead of it in the
    // sibling order.
    highlight->GetGameObject().SetAsFirstSibling();
    engine::GameObject* holder = layer.FindChild(GameView::GameSceneInstallBehaviour::PopUpLayerName);
    // An existing holder is reused as it is, and only a new one is stretched. The pop-up component
    // is likewise added only when the holder lacks one.
    if (!holder) {
        holder = layer.CreateChild(std::string(GameView::GameSceneInstallBehaviour::PopUpLayerName));
        Stretch(*holder);
    }
    m_PopUp = holder->GetComponent<GameView::PopUpBehaviour>();
    if (!m_PopUp) {
        m_PopUp = holder->AddComponent<GameView::PopUpBehaviour>();
    }
    TutorialPointerBehaviour* pointer = BuildTutorialPointer(layer, HandSize);

    m_Layer->SetBlocker(m_Blocker);
    m_Layer->SetHighlighter(highlight);
    m_Layer->SetPointer(pointer);
    m_DialogPresenter->SetLayer(m_PopUp);
}

void TutorialLayerClient::Detach() {
    // A newer scene may have attached its own overlay already.
    if (m_Layer->GetBlocker() == m_Blocker || m_Layer->GetBlocker() == nullptr) {
        // A null blocker counts too: the getter also gives null when the object is already
        // destroyed, and the stored pointers still need clearing.
        m_Layer->SetBlocker(nullptr);
        m_Layer->SetHighlighter(nullptr);
        m_Layer->SetPointer(nullptr);
    }
    // Checked separately from the overlay's parts, because the presenter may have been given
    // another pop-up layer in the meantime.
    if (m_DialogPresenter->GetLayer() == m_PopUp) {
        m_DialogPresenter->SetLayer(nullptr);
    }
    m_PopUp = nullptr;
    m_Blocker = nullptr;
}

}  // namespace Tutorial
