/*
 * Shows a grade's cooldown on the tank as a text and as an image that fills up. Starting a
 * cooldown sets the animator's flag and runs one tween to a full image, while updates rewrite only
 * the text. Stopping it or returning to the selected grade clears the flag and puts the zero text
 * back.
 */
#include "meta/scene/FuelTankVisualisator.h"

#include <chrono>

#include "engine/tween/Shortcuts.h"
#include "meta/scene/DurationText.h"

namespace Meta::UI {

FuelTankVisualisator::FuelTankVisualisator(FuelTankInfo info) : m_Info(std::move(info)) {
    WriteCooldown(ZeroCooldown);
}

void FuelTankVisualisator::SetGrade(const std::string& gradeKey, bool) {
    SetGradeKey(gradeKey);
    SetActive(true);
    SetActive(false);
}

void FuelTankVisualisator::SetShown(bool shown) {
    // The animator hears of changes only, so repeated calls with the same value do not reach it.
    if (m_IsShown == shown) {
        return;
    }
    m_IsShown = shown;
    if (m_Info.Animator) {
        m_Info.Animator->SetBool(ShownParameter, shown);
    }
}

void FuelTankVisualisator::WriteCooldown(const std::string& text) {
    if (m_Info.CooldownText) {
        m_Info.CooldownText->SetText(text);
    }
}

void FuelTankVisualisator::SetTemporaryGrade(const std::string&, platform::TimeSpan cooldown) {
    SetShown(true);
    WriteCooldown(DurationText(cooldown));
}

void FuelTankVisualisator::ReturnSelectedGrade() {
    SetShown(false);
    WriteCooldown(ZeroCooldown);
}

void FuelTankVisualisator::StopCooldown() {
    SetShown(false);
    WriteCooldown(ZeroCooldown);
}

void FuelTankVisualisator::StartCooldown(platform::TimeSpan duration, double fill) {
    SetShown(true);
    if (!m_Info.FuelImage) {
        return;
    }
    // The earlier fill has to end first, or two tweens would write the same fill amount.
    m_Fill.Kill();
    m_Info.FuelImage->SetFillAmount(static_cast<float>(fill));
    const float seconds = std::chrono::duration<float>(duration).count();
    m_Fill = engine::tween::FillTo(*m_Info.FuelImage, &engine::widgets::Image::GetFillAmount,
                                   &engine::widgets::Image::SetFillAmount, 1.0f, seconds);
}

void FuelTankVisualisator::UpdateCooldown(platform::TimeSpan timeLeft) {
    WriteCooldown(DurationText(timeLeft));
}

}  // namespace Meta::UI
