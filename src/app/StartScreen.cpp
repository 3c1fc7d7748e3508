/*
 * Paints the loading screen from back to front: background, title, panel, status line and bar.
 * Everything is redrawn on each call and no state is kept, so the caller passes the current
 * progress every time.
 */
#include "app/StartScreen.h"

#include <algorithm>

namespace app {

void StartScreen::Draw(engine::render::Renderer& renderer, std::string_view title, std::string_view status,
                       float progress) {
    renderer.Clear(BackgroundColour);

    // The text is measured first because DrawText takes a position, not a box to centre in.
    engine::Vector2 titleSize = renderer.MeasureText(title, TitleSize);
    renderer.DrawText(title,
                      {TitleArea.X + (TitleArea.Width - titleSize.X) / 2.0f,
                       TitleArea.Y + (TitleArea.Height - titleSize.Y) / 2.0f},
                      TitleSize, TitleColour);

    renderer.FillRoundedRect(PanelRect, PanelRadius, PanelColour);
    engine::Vector2 statusSize = renderer.MeasureText(status, StatusSize);
    renderer.DrawText(status, {PanelRect.X + (PanelRect.Width - statusSize.X) / 2.0f, StatusBaseline},
                      StatusSize, StatusColour);

    renderer.FillRoundedRect(BarRect, BarRadius, BarBackgroundColour);
    // Out-of-range progress is clamped: 0.25 fills 60 of the 240 units, and 1.7 fills 240 and not
    // more.
    float filled = std::clamp(progress, 0.0f, 1.0f) * BarRect.Width;
    // At zero nothing is drawn, which avoids a rounded rectangle without width.
    if (filled > 0.0f) {
        renderer.FillRoundedRect({BarRect.X, BarRect.Y, filled, BarRect.Height}, BarRadius, BarFillColour);
    }
}

}  // namespace app
