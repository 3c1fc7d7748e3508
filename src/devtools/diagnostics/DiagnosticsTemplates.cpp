/*
 * Builds the object tree of the bug-report button and registers the builder under ButtonPath. The
 * root carries the launcher component and the position; the visible button with its icon and
 * caption hangs below it and starts hidden.
 */
#include "devtools/diagnostics/DiagnosticsTemplates.h"

#include <string>

#include "devtools/diagnostics/BugReportButtons.h"
#include "engine/GameObject.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "util/ui/kit/ScreenKit.h"

namespace Diagnostics {

namespace {

constexpr engine::Rgba BugReportInk{0xFF, 0xFF, 0xFF, 0xFF};
constexpr ScreenKit::TextStyle BugReportCaption =
    ScreenKit::TextStyle{.Colour = BugReportInk, .RaycastTarget = false}.Centred().WithSize(11);

void BuildBugReportButton(engine::GameObject& root) {
    using Column = GameView::MainViewButtonColumn;
    using Templates = DiagnosticsTemplates;
    // With anchors and pivot all at zero, the position below is measured from the parent's lower
    // left corner to the button's own.
    engine::RectTransform& rt = root.GetRectTransform();
    // The lower left column, above the businesses' button: the rest of the main view is taken.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetAnchoredPosition({Column::Margin, Templates::ColumnBottom});
    rt.SetSizeDelta({Templates::ButtonWidth, Templates::ButtonHeight});
    // Sits on the root rather than on the button, so it stays active while the button is hidden.
    auto* launcher = root.AddComponent<DiagnosticCenterSendFromSceneLauncherButton>();
    engine::widgets::Button* button = ScreenKit::AddButton(
        root, "Button", {0.0f, 0.0f, Templates::ButtonWidth, Templates::ButtonHeight}, "button_secondary");
    // Centred across the width: (56 - 36) / 2 = 10 on each side. The icon spans 6 to 42, just
    // short of the caption's 44.
    constexpr float IconSize = 36.0f;
    ScreenKit::AddIcon(button->GetGameObject(), "Icon",
                       {(Templates::ButtonWidth - IconSize) / 2.0f, 6.0f, IconSize, IconSize}, "bug_report")
        ->SetRaycastTarget(false);
    engine::widgets::Text* caption =
        ScreenKit::AddLabel(button->GetGameObject(), "Caption",
                            {2.0f, 44.0f, Templates::ButtonWidth - 4.0f, 44.0f}, BugReportCaption);
    caption->SetWordWrap(true);
    launcher->m_SendReport = button;
    launcher->m_ButtonText = caption;
    // Hidden last, once the launcher holds the pointers to the button and the caption.
    button->GetGameObject().SetActive(false);
}

}  // namespace

void DiagnosticsTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(ButtonPath), &BuildBugReportButton);
}

}  // namespace Diagnostics
