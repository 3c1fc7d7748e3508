/*
 * Creates the button from its template under the main view's "Content" and keeps a link to it,
 * through which Detach destroys it.
 */
#include "ads/video/CoinsVideoButtonClient.h"

#include "ads/video/VideoRewardTemplates.h"
#include "shell/scene/MainViewButtonColumn.h"

namespace Ads::VideoReward {

void CoinsVideoButtonClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    // Attaching twice must not leave two buttons. If a step below returns early, the link stays
    // empty.
    Detach();
    engine::GameObject* content = scene.MainView ? scene.MainView->Find("Content") : nullptr;
    if (!content) {
        return;
    }
    engine::GameObject* button = m_Factory->Create(VideoRewardTemplates::MainButtonPath, content);
    if (!button) {
        return;
    }
    using Column = GameView::MainViewButtonColumn;
    engine::RectTransform& rt = button->GetRectTransform();
    // Anchors and pivot share the parent's lower right corner, so a negative X moves the button
    // inwards.
    rt.SetAnchorMin({1.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 0.0f});
    rt.SetPivot({1.0f, 0.0f});
    rt.SetAnchoredPosition({-Column::Margin, Column::RightColumnBottom(Slot)});
    m_Button = ProjectUtils::ObjectLink(button);
}

void CoinsVideoButtonClient::Detach() {
    if (engine::GameObject* object = m_Button.Get()) {
        object->Destroy();
    }
    m_Button.Reset();
}

}  // namespace Ads::VideoReward
