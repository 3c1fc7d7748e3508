/*
 * Compares the calendar's date with the last one seen on every update and prints it to the label
 * when they differ.
 */
#include "ui/dates/DateFormatterBehaviour.h"

#include <utility>

namespace GameView {

void DateFormatterBehaviour::Init(di::Optional<GameCore::Calendar> calendar,
                                  std::shared_ptr<DateFormatter> formatter) {
    m_Calendar = std::move(calendar);
    m_Formatter = std::move(formatter);
}

void DateFormatterBehaviour::Update(float) {
    if (!m_Calendar) {
        return;
    }
    const GameCore::GameDate date = m_Calendar->GetCurrentDate();
    // An empty m_CurrentValue equals no date, so the first update with a calendar always goes on.
    if (m_CurrentValue == date) {
        return;
    }
    m_CurrentValue = date;
    if (m_Label != nullptr && m_Formatter != nullptr) {
        m_Label->SetText(m_Formatter->Print(date));
    }
}

}  // namespace GameView
