#include "rewards/bonuses/buttons/BonusButtonsClient.h"

#include "rewards/bonuses/BonusesTemplates.h"

namespace SpecialBonusSystem {

namespace {

void PlaceLow(engine::GameObject* button, float side) {
    if (!button) {
        return;
    }
    engine::RectTransform& rt = button->GetRectTransform();
    rt.SetAnchorMin({side, 0.0f});
    rt.SetAnchorMax({side, 0.0f});
    rt.SetPivot({side, 0.0f});
    rt.SetAnchoredPosition({side == 0.0f ? 12.0f : -12.0f, 16.0f});
}

}  // namespace

void BonusButtonsClient::Attach(engine::GameObject&, const GameView::GameSceneObjects& scene) {
    Detach();
    engine::GameObject* content = scene.MainView ? scene.MainView->Find(BonusesTemplates::ContentPath) : nullptr;
    if (!content) {
        return;
    }
    engine::GameObject* daily = m_Factory->Create(BonusesTemplates::DailyButtonPath, content);
    PlaceLow(daily, 0.0f);
    m_Daily = ProjectUtils::ObjectLink(daily);
    engine::GameObject* special = m_Factory->Create(BonusesTemplates::SpecialButtonPath, content);
    PlaceLow(special, 1.0f);
    m_Special = ProjectUtils::ObjectLink(special);
}

void BonusButtonsClient::Detach() {
    for (ProjectUtils::ObjectLink* link : {&m_Daily, &m_Special}) {
        if (engine::GameObject* object = link->Get()) {
            object->Destroy();
        }
        link->Reset();
    }
}

}  // namespace SpecialBonusSystem
