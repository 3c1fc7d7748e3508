/*
 * Builds the settings dialog, the language dialog and the button that opens the first of them.
 * Register() stores the builders under their paths, and a tree is made when its path is
 * instantiated. Taps then lead from the button to the settings, and from there to the language
 * list or the restart dialog. The click listeners are tied to the lifetime of the tree's root, as
 * they capture raw pointers to behaviours obtained while building it.
 */
#include "ui/settings/SettingsDialogTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "shell/dialogs/DialogManagerBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/gameover/lastchance/GameOverDialogTemplates.h"
#include "ui/settings/SettingsSwitchersTemplates.h"
#include "util/localization/LanguageSelectBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using ScreenKit::Translate;

constexpr float PanelWidth = 340.0f;
constexpr float RowX = 20.0f;
// 340 less a margin of 20 on both sides leaves 300, the width the switchers' rows are laid out
// for.
constexpr float RowWidth = PanelWidth - 2.0f * RowX;
constexpr float RowHeight = 60.0f;
constexpr int CaptionSize = 24;

// The close cross in the panel's top-right corner.
void AddCloseButton(GameObject& root, DialogPresenterBehaviour* presenter) {
    GameObject* close = root.CreateChild("Close");
    // Anchored to the corner, so the negative offsets bring the cross 12 units in from the right
    // and top edges whatever the panel's size.
    ScreenKit::PlaceAt(*close, {1.0f, 1.0f}, {-12.0f, -12.0f}, {44.0f, 44.0f});
    ScreenKit::Button(*close, "clear_button")->OnClick.AddListener(root.GetLifetime(), [presenter] {
        presenter->Close();
    });
}

// A wide button of the panel, captioned with the key's text.
Button* AddRowButton(GameObject& root, const char* name, float y, const char* sprite, std::string_view key) {
    Button* button = ScreenKit::AddButton(root, name, {RowX, y, RowWidth, RowHeight}, sprite);
    Translate(*PanelParts::AddCaption(button->GetGameObject(), CaptionSize), key);
    return button;
}

// The vertical layout is fixed by hand in a panel 420 high: switchers from 84 to 244, language
// button from 264 to 324, restart button from 340 to 400. A taller row needs the ones below it and
// the panel height changed too.
void BuildSettingsDialog(GameObject& root) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {PanelWidth, 420.0f});
    Translate(*PanelParts::AddTitle(root), "Settings/Title");
    // The switchers are looked up when the dialog is built, so their template must be registered
    // by then, not before this one. If none comes back, the dialog is built without them.
    if (GameObject* switchers =
            root.GetEngine().GetTemplates().Instantiate(SettingsSwitchersTemplates::Path, &root)) {
        ScreenKit::PlaceTopLeft(*switchers, RowX, 84.0f, RowWidth, 160.0f);
    }
    auto* dialogs = root.AddComponent<DialogManagerBehaviour>();
    // The language list comes over the settings, which come back when it closes.
    AddRowButton(root, "LanguageButton", 264.0f, "button", "Settings/Language")
        ->OnClick.AddListener(root.GetLifetime(),
                              [dialogs] { dialogs->Push(SettingsDialogTemplates::LanguageDialogName); });
    AddRowButton(root, "RestartButton", 340.0f, "button_red", "GUI/NewLife")
        ->OnClick.AddListener(root.GetLifetime(),
                              [dialogs] { dialogs->Open(GameOverDialogTemplates::RestartDialog); });
    AddCloseButton(root, presenter);
}

void BuildLanguageDialog(GameObject& root) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {PanelWidth, 600.0f});
    Translate(*PanelParts::AddTitle(root), "Settings/Language");
    // The list stretches with the panel: 340 wide less 20 on both sides is 300, and 600 high less
    // 84 above and 24 below is 492.
    if (GameObject* list = root.GetEngine().GetTemplates().Instantiate(
            LocalizationUtils::LanguageSelectBehaviour::ListTemplate, &root)) {
        // Under the title, the panel's width but a margin.
        ScreenKit::Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {RowX, 24.0f}, {-RowX, -84.0f});
    }
    AddCloseButton(root, presenter);
}

void BuildButton(GameObject& root) {
    using T = SettingsDialogTemplates;
    // Sits in the bottom-right corner of its parent, 16 units in from both edges.
    ScreenKit::PlaceAt(root, {1.0f, 0.0f}, {-T::ButtonMargin, T::ButtonMargin},
                       {T::ButtonSize, T::ButtonSize});
    Button* button = ScreenKit::Button(root, "nav_button");
    // A margin of 8 on all sides leaves a 40-unit icon in the 56-unit button. The icon is no
    // raycast target, so a tap on it goes to the button itself.
    ScreenKit::AddIcon(root, "Icon", {8.0f, 8.0f, T::ButtonSize - 16.0f, T::ButtonSize - 16.0f},
                       "settings_gear")
        ->SetRaycastTarget(false);
    auto* dialogs = root.AddComponent<DialogManagerBehaviour>();
    button->OnClick.AddListener(root.GetLifetime(), [dialogs] { dialogs->Open(T::DialogName); });
}

}  // namespace

void SettingsDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSettingsDialog);
    templates.Register(std::string(LanguagePath), &BuildLanguageDialog);
    templates.Register(std::string(ButtonPath), &BuildButton);
}

}  // namespace GameView
