/*
 * Puts the character and the calendar into the main screen's content object and takes them out
 * again, and builds the settings dialog panel. Attach and Detach share two parallel lists, the
 * created objects and their lifetime handles, which let Detach run after the scene has already
 * destroyed some of them. The installer binds the templates that these builders look up by path.
 */
#include "ui/small/MainScreenViews.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "frame/objects/TemplateSource.h"
#include "ui/calendar/CalendarAnimationBehaviour.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/small/SettingsSwitchers.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView {

MainScreenViewsClient::MainScreenViewsClient(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {}

// Can be called again for a new scene: the old pieces go first, even when the new scene has no
// main view or content and nothing is built. A piece the factory fails to create is skipped, and
// the other is still placed.
void MainScreenViewsClient::Attach(engine::GameObject& layer, const GameSceneObjects& scene) {
    Detach();
    engine::GameObject* content = scene.MainView ? scene.MainView->Find(ContentPath) : nullptr;
    if (!content) {
        return;
    }
    if (engine::GameObject* character =
            m_Factory->Create(CharacterView::CharacterTemplates::CharacterPath, content)) {
        // A little below the middle, leaving room for the calendar above.
        character->GetRectTransform().SetAnchoredPosition({0.0f, -40.0f});
        m_Pieces.push_back(character);
    }
    if (engine::GameObject* calendar =
            m_Factory->Create(CalendarAnimation::CalendarTemplates::CalendarPath, content)) {
        engine::RectTransform& rt = calendar->GetRectTransform();
        // Anchors and pivot all sit in the top right corner, so the position below is an inset
        // from it: 16 to the left and 80 down.
        rt.SetAnchorMin({1.0f, 1.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetPivot({1.0f, 1.0f});
        // Below the speed panel.
        rt.SetAnchoredPosition({-16.0f, -80.0f});
        m_Pieces.push_back(calendar);
    }
    // Detach has emptied both lists, so index i in one matches index i in the other. Keep them the
    // same length.
    for (engine::GameObject* piece : m_Pieces) {
        m_Lifetimes.push_back(piece->GetLifetime());
    }
}

void MainScreenViewsClient::Detach() {
    for (std::size_t i = 0; i < m_Pieces.size(); ++i) {
        // The handle is tested first, since the raw pointer may dangle once it has expired;
        // IsDestroyed then skips an object that still exists but is already marked for
        // destruction.
        if (!m_Lifetimes[i].expired() && !m_Pieces[i]->IsDestroyed()) {
            m_Pieces[i]->Destroy();
        }
    }
    m_Pieces.clear();
    m_Lifetimes.clear();
}

namespace {

void BuildSettingsDialog(engine::GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta({330.0f, 260.0f});
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    DialogPresenterBehaviour* presenter = BuildDialogPanel(root);

    engine::GameObject* switchers =
        root.GetEngine().GetTemplates().Instantiate(SettingsSwitchersTemplates::Path, &root);
    if (switchers) {
        engine::RectTransform& s = switchers->GetRectTransform();
        s.SetAnchoredPosition({15.0f, -70.0f});
    }

    engine::GameObject* close = root.CreateChild("Close");
    engine::RectTransform& closeRect = close->GetRectTransform();
    closeRect.SetAnchorMin({1.0f, 1.0f});
    closeRect.SetAnchorMax({1.0f, 1.0f});
    closeRect.SetAnchoredPosition({-26.0f, -26.0f});
    closeRect.SetSizeDelta({40.0f, 40.0f});
    close->AddComponent<engine::widgets::Image>()->SetSprite("clear_button");
    close->AddComponent<engine::widgets::Button>()->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void SettingsDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSettingsDialog);
}

// Among these are the calendar that Attach creates by path and the switchers that the dialog
// builder instantiates by path.
void MainScreenInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<GameTopBar::TopBarTemplate>(container);
    ProjectUtils::BindTemplates<SpeedUpTemplates>(container);
    ProjectUtils::BindTemplates<CalendarAnimation::CalendarTemplates>(container);
    ProjectUtils::BindTemplates<SettingsSwitchersTemplates>(container);
    ProjectUtils::BindTemplates<SettingsDialogTemplates>(container);
}

}  // namespace GameView
