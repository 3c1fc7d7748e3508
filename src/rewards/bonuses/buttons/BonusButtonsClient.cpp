/*
 * Puts the flip on the main view's content and a bonus button in each of its two slots, then
 * starts the flip with the daily face on top. Only the flip is remembered, since both buttons are
 * made beneath it and go when it is destroyed. Attach begins with Detach, so a repeated call
 * replaces the flip instead of adding a second.
 */
#include "rewards/bonuses/buttons/BonusButtonsClient.h"

#include "rewards/bonuses/BonusesTemplates.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"

namespace TimedBonusSystem {

namespace {

// At the top of the lower right column, over the rocket's button.
void PlaceInColumn(engine::GameObject& button) {
    using Column = GameView::MainViewButtonColumn;
    // Anchors and pivot all name the lower right corner, so the offset is the gap between the two
    // corners whatever the parent's size: left by the margin, up to the slot's bottom.
    engine::RectTransform& rt = button.GetRectTransform();
    rt.SetAnchorMin({1.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 0.0f});
    rt.SetPivot({1.0f, 0.0f});
    rt.SetAnchoredPosition({-Column::Margin, Column::RightColumnBottom(Column::BonusesSlot)});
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
    PlaceInColumn(*flip);
    // Linked before the checks below, so Detach can still remove a flip whose slots turn out
    // unusable.
    m_Flip = ProjectUtils::ObjectLink(flip);
    auto* animation = flip->GetComponent<TimedBonusButtonChangeAnimationBehaviour>();
    if (!animation || !animation->StateTop || !animation->StateBottom) {
        return;
    }
    engine::GameObject* daily =
        m_Factory->Create(BonusesTemplates::DailyButtonPath, &animation->StateTop->GetGameObject());
    engine::GameObject* extra =
        m_Factory->Create(BonusesTemplates::ExtraButtonPath, &animation->StateBottom->GetGameObject());
    // A button that could not be made leaves its content null. Both must be set before SetState,
    // which puts the contents into the slots.
    animation->StateTopContent = daily ? &daily->GetRectTransform() : nullptr;
    animation->StateBottomContent = extra ? &extra->GetRectTransform() : nullptr;
    animation->SetState(0, false);
}

void BonusButtonsClient::Detach() {
    // May be null, as on the first Attach, which comes here before any flip exists.
    if (engine::GameObject* object = m_Flip.Get()) {
        object->Destroy();
    }
    m_Flip.Reset();
}

}  // namespace TimedBonusSystem
