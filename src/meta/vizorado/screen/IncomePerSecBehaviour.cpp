/*
 * Counts paid taps over a window of about one second and shows the count times the income per
 * click, then opens the next window.
 */
#include "meta/vizorado/screen/IncomePerSecBehaviour.h"

namespace VizoradoView {

void IncomePerSecBehaviour::Awake() {
    if (Detector) {
        m_Clicks = Detector->ClickEvent.Subscribe([this] { ++m_Count; });
    }
}

void IncomePerSecBehaviour::OnEnable() {
    m_Count = 0;
    m_Time = 0.0f;
    UpdateText(Earned());
}

void IncomePerSecBehaviour::Update(float deltaTime) {
    m_Time += deltaTime;
    if (m_Time >= 1.0f) {
        // The text is written before the reset, since Earned reads the count: three taps at 1.5
        // show 4.5.
        UpdateText(Earned());
        m_Count = 0;
        m_Time = 0.0f;
    }
}

ProjectUtils::BigNumber IncomePerSecBehaviour::Earned() const {
    if (!m_Calculator) {
        return ProjectUtils::BigNumber::Zero;
    }
    return m_Calculator->GetTotalIncomePerClick() * static_cast<double>(m_Count);
}

}  // namespace VizoradoView
