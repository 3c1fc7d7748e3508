#include "ui/settings/SettingsDialogTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "ui/settings/SettingsSwitchersTemplates.h"

namespace GameView {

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
    close->AddComponent<engine::widgets::Button>()->OnClick.AddListener(root.GetLifetime(),
                                                                        [presenter] { presenter->Close(); });
}

}  // namespace

void SettingsDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSettingsDialog);
}

}  // namespace GameView
