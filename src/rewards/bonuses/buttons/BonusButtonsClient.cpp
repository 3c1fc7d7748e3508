#include "rewards/bonuses/buttons/BonusButtonsClient.h"

#include "rewards/bonuses/BonusesTemplates.h"
#include "rewards/bonuses/buttons/ExtraBonusButtonChangeAnimationBehaviour.h"

namespace ExtraBonusSystem {

namespace {

// In the content's bottom-right corner; the mini-games button holds the other one.
void PlaceLow(engine::GameObject* button, int row) {
    if (!button) {
        return;
    }
    engine::RectTransform& rt = button->GetRectTransform();
    rt.SetAnchorMin({1.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 0.0f});
    rt.SetPivot({1.0f, 0.0f});
    rt.SetAnchoredPosition(
        {-12.0f, 16.0f + static_cast<float>(row) * (BonusesTemplates::ButtonHeight + 10.0f)});
}

}  // namespace

void BonusButtonsClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    Detach();
    engine::GameObject* content =
        scene.MainView ? scene.MainView->Find(BonusesTemplates::ContentPath) : nullptr;
    if (!content) {
        return;
    }
    engine::GameObject* flip = m_Factory->Create(BonusesTemplates::FlipPath, content);
    if (!flip) {
        return;
    }
    PlaceLow(flip, 0);
    m_Flip = ProjectUtils::ObjectLink(flip);
    auto* animation = flip->GetComponent<ExtraBonusButtonChangeAnimationBehaviour>();
    if (!animation || !animation->StateTop || !animation->StateBottom) {
        return;
    }
    engine::GameObject* daily =
        m_Factory->Create(BonusesTemplates::DailyButtonPath, &animation->StateTop->GetGameObject());
    engine::GameObject* extra =
        m_Factory->Create(BonusesTemplates::ExtraButtonPath, &animation->StateBottom->GetGameObject());
    animation->StateTopContent = daily ? &daily->GetRectTransform() : nullptr;
    animation->StateBottomContent = extra ? &extra->GetRectTransform() : nullptr;
    animation->SetState(0, false);
}

void BonusButtonsClient::Detach() {
    if (engine::GameObject* object = m_Flip.Get()) {
        object->Destroy();
    }
    m_Flip.Reset();
}

}  // namespace ExtraBonusSystem
