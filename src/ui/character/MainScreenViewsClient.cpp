/*
 * Builds the main view's character, calendar and info panel from templates and later destroys
 * them. Attach records each created view together with a weak lifetime token, and Detach uses the
 * token to tell whether the raw pointer may still be touched, since the scene can destroy the
 * views first.
 */
#include "ui/character/MainScreenViewsClient.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/calendar/CalendarTemplates.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/profile/CharacterInfoTemplates.h"
#include "util/ui/kit/Placement.h"

namespace GameView {

MainScreenViewsClient::MainScreenViewsClient(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {}

void MainScreenViewsClient::Attach(engine::GameObject& layer, const GameSceneObjects& scene) {
    // Clears any earlier set first, so a repeated Attach neither doubles the views nor leaves old
    // tokens that would shift the indexes.
    Detach();
    engine::GameObject* content = scene.MainView ? scene.MainView->Find(ContentPath) : nullptr;
    if (!content) {
        return;
    }
    if (engine::GameObject* character =
            m_Factory->Create(CharacterView::CharacterTemplates::CharacterPath, content)) {
        // A little below the middle, leaving room for the calendar above.
        character->GetRectTransform().SetAnchoredPosition({0.0f, -40.0f});
        m_Views.push_back(character);
    }
    if (engine::GameObject* calendar =
            m_Factory->Create(CalendarAnimation::CalendarTemplates::CalendarPath, content)) {
        engine::RectTransform& rt = calendar->GetRectTransform();
        // Anchors and pivot share the top right corner, so the offset below puts the calendar's
        // corner 16 units left of and 80 below that of the content.
        rt.SetAnchorMin({1.0f, 1.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetPivot({1.0f, 1.0f});
        // Below the speed panel.
        rt.SetAnchoredPosition({-16.0f, -80.0f});
        m_Views.push_back(calendar);
    }
    // Who the character is, level with the calendar: its years left explain the calendar's number.
    if (engine::GameObject* info = m_Factory->Create(CharacterInfoTemplates::Path, content)) {
        ScreenKit::PlaceTopLeft(*info, 16.0f, 92.0f, CharacterInfoTemplates::Width,
                                CharacterInfoTemplates::Height);
        m_Views.push_back(info);
    }
    for (engine::GameObject* view : m_Views) {
        // Filled in the order of m_Views, so m_Lifetimes[i] always belongs to m_Views[i].
        m_Lifetimes.push_back(view->GetLifetime());
    }
}

void MainScreenViewsClient::Detach() {
    for (std::size_t i = 0; i < m_Views.size(); ++i) {
        // The token is tested first, because calling IsDestroyed on a freed object would be
        // invalid.
        if (!m_Lifetimes[i].expired() && !m_Views[i]->IsDestroyed()) {
            m_Views[i]->Destroy();
        }
    }
    m_Views.clear();
    m_Lifetimes.clear();
}

}  // namespace GameView
