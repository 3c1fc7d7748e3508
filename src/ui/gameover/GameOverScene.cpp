/*
 * Lays out and fills the screen of a finished life. GameOverSceneBuilder::Build creates the
 * widgets in code and hands their pointers to GameOverBehaviour, whose Init copies the life's
 * figures into them a single time. GameOverProgressBarBehaviour turns a value and its maximum into
 * a fill, a caption and a warning, while LoadRocketProgress writes its own label when it starts.
 * The pointers must be in place before injection, because Init writes to the widgets at once and
 * skips those that are null.
 */
#include "ui/gameover/GameOverScene.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/gameover/GameOverDialogs.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

// The highlight follows the raw value, not the shown one: an inverted bar at 0 of 100 reads
// 100/100, is full, and still takes the warning look. At 30 of 100 a plain bar reads 30/100 and
// fills 0.3, an inverted one 70/100 and 0.7.
void GameOverProgressBarBehaviour::Set(std::uint32_t value, std::uint32_t max) {
    // The clamp keeps the unsigned subtraction from wrapping: 120 of 100, inverted, gives 0 and
    // not a number near four billion.
    const std::uint32_t shown = m_IsInverted ? max - std::min(value, max) : value;
    const bool highlighted = value == 0;
    if (m_ProgressBar.m_Slider) {
        // A maximum of 0 would make this a division by zero, so the bar is drawn empty instead.
        m_ProgressBar.m_Slider->SetFillAmount(max == 0 ? 0.0f
                                                       : static_cast<float>(shown) / static_cast<float>(max));
        m_ProgressBar.m_Slider->SetSprite(highlighted ? m_ProgressBar.m_HighlightedSprite
                                                      : m_ProgressBar.m_NormalSprite);
    }
    if (m_ProgressBar.m_HighlightedIndicator) {
        m_ProgressBar.m_HighlightedIndicator->SetActive(highlighted);
    }
    if (m_ProgressLabel.m_Text) {
        m_ProgressLabel.m_Text->SetText(fmt::format("{}/{}", shown, max));
        m_ProgressLabel.m_Text->SetColour(highlighted ? m_ProgressLabel.m_HighlightedColor
                                                      : m_ProgressLabel.m_NormalColor);
    }
}

void GameOverBehaviour::Init(di::Optional<GameCore::GameOverInfo> info,
                             di::Optional<GameCore::GameOverReasonFormatter> formatter,
                             di::Optional<TextUtils::IFormatContext> formatContext) {
    // Both are stored ahead of the calls below that read them, FormatProgress and Print.
    m_ReasonFormatter = std::move(formatter);
    m_FormatContext = std::move(formatContext);
    // Without the life's data the widgets keep what Build gave them: empty labels and a hidden
    // hard-mode panel.
    if (!info) {
        return;
    }
    if (m_HealthBar) {
        m_HealthBar->Set(info->GetHealth(), info->GetMaxHealth());
    }
    if (m_HappinessBar) {
        m_HappinessBar->Set(info->GetHappiness(), info->GetMaxHappiness());
    }
    if (m_AgeBar) {
        m_AgeBar->Set(info->GetYearsLeft(), info->GetMaxYears());
    }
    if (m_HardModePanel) {
        m_HardModePanel->SetActive(info->IsHardMode());
    }
    if (m_ProgressLabel) {
        // Without the meta game there is no progress to show.
        const std::optional<double> progress = info->GetGameProgress();
        m_ProgressLabel->SetText(progress ? FormatProgress(*progress) : std::string());
    }
    if (m_ReasonLabel && m_ReasonFormatter) {
        m_ReasonLabel->SetText(m_ReasonFormatter->Print(*info));
    }
}

// The context's own formatter goes first; without a context, or when it has none, the fixed
// pattern rounds to a whole number, so 0.256 becomes "26%".
std::string GameOverBehaviour::FormatProgress(double progress) const {
    if (m_FormatContext) {
        if (const TextUtils::ICustomFormatter* formatter = m_FormatContext->GetCustomFormatter()) {
            return formatter->Format("P0", TextUtils::FormatArg(progress), m_FormatContext.get());
        }
    }
    return fmt::format("{:.0f}%", progress * 100.0);
}

// Cuts the fraction off instead of rounding: 0.999 becomes 99.9 and then "99%", so nearly done is
// not shown as done. Init has to run before Start, or the label stays empty.
void LoadRocketProgress::Start() {
    if (m_rocketProgress && m_MetaInfo) {
        const auto percent = static_cast<long>(std::trunc(m_MetaInfo->GetCompletionProgress01() * 100.0));
        m_rocketProgress->SetText(fmt::format("{}%", percent));
    }
}

namespace {

const engine::Rgba Background{0x2B, 0x2D, 0x42, 0xFF};
const engine::Rgba Light{0xFF, 0xFF, 0xFF, 0xFF};

// An empty key attaches no translation. Such labels get their text later, from Init for the reason
// and from Set for a bar's value.
engine::widgets::Text* AddLabel(engine::GameObject& parent, const char* name, const std::string& key,
                                int size, float x, float y, float width, float height) {
    engine::GameObject* object = parent.CreateChild(name);
    ScreenKit::PlaceTopLeft(*object, x, y, width, height);
    return AddGameOverText(*object, key, size, Light);
}

GameOverProgressBarBehaviour* AddBar(engine::GameObject& parent, const char* name, const char* titleKey,
                                     const char* icon, float y, bool inverted) {
    engine::GameObject* row = parent.CreateChild(name);
    ScreenKit::PlaceTopLeft(*row, 30.0f, y, 330.0f, 70.0f);
    AddLabel(*row, "Title", titleKey, 20, 0.0f, 0.0f, 330.0f, 26.0f);
    engine::GameObject* iconObject = row->CreateChild("Icon");
    ScreenKit::PlaceTopLeft(*iconObject, 0.0f, 30.0f, 36.0f, 36.0f);
    iconObject->AddComponent<engine::widgets::Image>()->SetSprite(icon);
    engine::GameObject* track = row->CreateChild("Track");
    ScreenKit::PlaceTopLeft(*track, 44.0f, 34.0f, 200.0f, 28.0f);
    track->AddComponent<engine::widgets::Image>()->SetSprite("bar_background");
    engine::GameObject* fill = track->CreateChild("Fill");
    ScreenKit::PlaceTopLeft(*fill, 0.0f, 0.0f, 200.0f, 28.0f);
    auto* fillImage = fill->AddComponent<engine::widgets::Image>();
    // The filled type lets SetFillAmount show part of the image. No sprite is given here, because
    // Set picks one of the two named below.
    fillImage->SetType(engine::widgets::Image::ImageType::Filled);
    engine::GameObject* warning = row->CreateChild("Warning");
    ScreenKit::PlaceTopLeft(*warning, 300.0f, 30.0f, 30.0f, 36.0f);
    warning->AddComponent<engine::widgets::Image>()->SetSprite("icon_warning");
    // Stays hidden until Set meets a value of 0.
    warning->SetActive(false);
    engine::widgets::Text* value = AddLabel(*row, "Value", "", 22, 250.0f, 34.0f, 60.0f, 28.0f);

    auto* bar = row->AddComponent<GameOverProgressBarBehaviour>();
    bar->m_ProgressBar.m_Slider = fillImage;
    bar->m_ProgressBar.m_NormalSprite = "bar_fill";
    bar->m_ProgressBar.m_HighlightedSprite = "bar_fill_red";
    bar->m_ProgressBar.m_HighlightedIndicator = warning;
    bar->m_ProgressLabel.m_Text = value;
    bar->m_IsInverted = inverted;
    return bar;
}

}  // namespace

void GameOverSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    engine::RectTransform& rt = canvas->GetRectTransform();
    // Anchors on opposite corners with no extra size stretch the canvas over its whole parent.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    canvas->AddComponent<engine::widgets::Image>()->SetColour(Background);
    // The background spans the screen, so it is kept from catching clicks.
    canvas->GetComponent<engine::widgets::Image>()->SetRaycastTarget(false);

    AddLabel(*canvas, "Title", "GUI/GameOverSceneTitle", 36, 0.0f, 90.0f, 390.0f, 60.0f);
    // Added before the widgets it points to exist, which works as long as injection waits until
    // Build has returned.
    auto* screen = canvas->AddComponent<GameOverBehaviour>();
    // The rows are 70 high and start 80 apart, which leaves a gap of 10 between them.
    screen->m_HealthBar = AddBar(*canvas, "HealthBar", "GUI/GameOverHealth", "heart", 190.0f, false);
    screen->m_HappinessBar = AddBar(*canvas, "HappinessBar", "GUI/GameOverHappiness", "smile", 270.0f, false);
    screen->m_AgeBar = AddBar(*canvas, "AgeBar", "GUI/GameOverYearsLeft", "hourglass", 350.0f, false);
    screen->m_ReasonLabel = AddLabel(*canvas, "Reason", "", 24, 30.0f, 450.0f, 330.0f, 100.0f);
    screen->m_ProgressLabel = AddLabel(*canvas, "Progress", "", 22, 30.0f, 560.0f, 330.0f, 30.0f);

    engine::GameObject* rocket = canvas->CreateChild("RocketProgress");
    ScreenKit::PlaceTopLeft(*rocket, 30.0f, 595.0f, 330.0f, 30.0f);
    engine::widgets::Text* rocketText = ScreenKit::Label(*rocket, {.Size = 22, .Colour = Light});
    rocket->AddComponent<LoadRocketProgress>()->m_rocketProgress = rocketText;

    engine::GameObject* hardMode = canvas->CreateChild("HardModePanel");
    ScreenKit::PlaceTopLeft(*hardMode, 30.0f, 630.0f, 330.0f, 40.0f);
    AddLabel(*hardMode, "Label", "GUI/HardModeFinished", 22, 0.0f, 0.0f, 330.0f, 40.0f);
    // Init shows the panel again if the life was in hard mode.
    hardMode->SetActive(false);
    screen->m_HardModePanel = hardMode;

    engine::GameObject* restart = canvas->CreateChild("NewLifeButton");
    ScreenKit::PlaceTopLeft(*restart, 60.0f, 700.0f, 270.0f, 70.0f);
    restart->AddComponent<engine::widgets::Image>()->SetSprite("button");
    restart->AddComponent<engine::widgets::Button>();
    restart->AddComponent<RestartGameButtonBehaviour>();
    AddLabel(*restart, "Label", "GUI/NewLife", 26, 0.0f, 0.0f, 270.0f, 70.0f);
}

}  // namespace GameView
