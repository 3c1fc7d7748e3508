/*
 * Switches between layers with a fade, keeping at most one current layer and one that is on its
 * way out. Show and Hide first bring any unfinished transition to its end state, then update those
 * two pointers and start a routine that plays the new one. While the routine waits for the fade, a
 * transparent full-size child lies over the layers to block interaction.
 */
#include "shell/scene/layers/GameViewLayersContainerBehaviour.h"

#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"

namespace GameView {

using engine::widgets::CanvasGroup;

void GameViewLayersContainerBehaviour::Awake() {
    // A blocker assigned beforehand is used as it is.
    if (m_InteractionBlocker) {
        return;
    }
    m_InteractionBlocker = GetGameObject().CreateChild(BlockerName);
    engine::RectTransform& rect = m_InteractionBlocker->GetRectTransform();
    // Anchors at the opposite corners with a zero size delta make the blocker follow the
    // container's size.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    m_InteractionBlocker->AddComponent<engine::widgets::Image>()->SetColour({0, 0, 0, 0});
    m_InteractionBlocker->SetActive(false);
}

// Guarantees the layer an animation, adding a fade and a canvas group where needed. ShowSequence
// relies on this and uses the animation without a null check.
IGameViewLayerAnimation* GameViewLayersContainerBehaviour::Prepare(engine::GameObject& layer) {
    if (auto* animation = layer.GetComponent<IGameViewLayerAnimation>()) {
        return animation;
    }
    auto* group = layer.GetComponent<CanvasGroup>();
    if (!group) {
        group = layer.AddComponent<CanvasGroup>();
    }
    auto* animation = layer.AddComponent<GameViewLayerAnimationBehaviour>();
    animation->m_CanvasGroup = group;
    return animation;
}

// Jumps to the end of a transition: the outgoing layer is switched off and the current one fully
// shown. If a show is cut short during its fade, its completion handler is not called.
void GameViewLayersContainerBehaviour::Settle() {
    StopRoutine(m_Animation);
    m_Animation = {};
    if (m_PrevLayer) {
        m_PrevLayer->SetActive(false);
    }
    if (m_CurrentLayer) {
        if (auto* animation = m_CurrentLayer->GetComponent<IGameViewLayerAnimation>()) {
            animation->SetVisible(true);
        }
    }
    SetBlocked(false);
}

void GameViewLayersContainerBehaviour::SetBlocked(bool blocked) {
    if (!m_InteractionBlocker) {
        return;
    }
    m_InteractionBlocker->SetActive(blocked);
    if (blocked) {
        // Show has just moved the layer to the end of the siblings, so the blocker must move
        // behind it in that order to lie on top.
        m_InteractionBlocker->SetAsLastSibling();
    }
}

void GameViewLayersContainerBehaviour::Show(engine::GameObject& layer,
                                            std::function<void()> completionHandler) {
    Prepare(layer);
    if (layer.GetParent() != &GetGameObject()) {
        layer.SetParent(&GetGameObject(), false);
    }
    // Must come before the pointers change, since it reads them, and before the activation below,
    // since the requested layer may be the one still fading out and would be switched off.
    Settle();
    // Showing the current layer again leaves no previous one; otherwise the sequence would switch
    // off the very layer it had shown.
    m_PrevLayer = m_CurrentLayer == &layer ? nullptr : m_CurrentLayer;
    m_CurrentLayer = &layer;
    layer.SetActive(true);
    layer.SetAsLastSibling();
    m_Animation = StartRoutine(ShowSequence(&layer, m_PrevLayer, std::move(completionHandler)));
}

void GameViewLayersContainerBehaviour::Hide() {
    if (!m_CurrentLayer) {
        return;
    }
    Settle();
    // Remembered so that a Show arriving during the fade can still switch this layer off through
    // Settle.
    m_PrevLayer = m_CurrentLayer;
    m_CurrentLayer = nullptr;
    m_Animation = StartRoutine(HideSequence(m_PrevLayer));
}

engine::Routine GameViewLayersContainerBehaviour::ShowSequence(engine::GameObject* layer,
                                                               engine::GameObject* previous,
                                                               std::function<void()> completionHandler) {
    SetBlocked(true);
    if (m_PlayHideAnimationOnReplacingLayers && previous) {
        if (auto* animation = previous->GetComponent<IGameViewLayerAnimation>()) {
            // Not waited for: the old layer fades out while the new one fades in.
            animation->Hide();
        }
    }
    auto* animation = layer->GetComponent<IGameViewLayerAnimation>();
    // Starts from fully transparent, which also ends a fade that an interrupted transition left
    // running on this layer.
    animation->SetVisible(false);
    co_yield animation->Show();
    // The old layer stays active until the new one has faded in, so there is no gap between them.
    if (previous) {
        previous->SetActive(false);
    }
    m_PrevLayer = nullptr;
    if (completionHandler) {
        completionHandler();
    }
    SetBlocked(false);
}

engine::Routine GameViewLayersContainerBehaviour::HideSequence(engine::GameObject* previous) {
    SetBlocked(true);
    // A layer without an animation is switched off with no wait.
    if (auto* animation = previous->GetComponent<IGameViewLayerAnimation>()) {
        co_yield animation->Hide();
    }
    previous->SetActive(false);
    m_PrevLayer = nullptr;
    SetBlocked(false);
}

}  // namespace GameView
