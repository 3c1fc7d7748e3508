#include "rewards/bonuses/buttons/BonusButtonsClient.h"

#include "rewards/bonuses/BonusesTemplates.h"

namespace ExtraBonusSystem {

namespace {

// Stacked in the content's bottom-right corner; the mini-games button holds the other one.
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
    engine::GameObject* daily = m_Factory->Create(BonusesTemplates::DailyButtonPath, content);
    PlaceLow(daily, 0);
    m_Daily = ProjectUtils::ObjectLink(daily);
    engine::GameObject* extra = m_Factory->Create(BonusesTemplates::ExtraButtonPath, content);
    PlaceLow(extra, 1);
    m_Extra = ProjectUtils::ObjectLink(extra);
}

void BonusButtonsClient::Detach() {
    for (ProjectUtils::ObjectLink* link : {&m_Daily, &m_Extra}) {
        if (engine::GameObject* object = link->Get()) {
            object->Destroy();
        }
        link->Reset();
    }
}

}  // namespace ExtraBonusSystem
