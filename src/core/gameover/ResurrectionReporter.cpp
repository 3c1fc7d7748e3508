/*
 * Turns last-chance events into analytics events and carries an unfinished countdown over a
 * restart. One flag follows the running countdown, another holds a loss read from the save. That
 * loss goes out once both SetState and OnServicesInitialized have run, in either order.
 */
#include "core/gameover/ResurrectionReporter.h"

#include <string>

namespace GameCore {

ResurrectionReporter::ResurrectionReporter(di::Optional<Statistics::IReporter> reporter)
    : m_Reporter(std::move(reporter)) {}

void ResurrectionReporter::OnStartTimer() {
    m_LastChanceActivated = true;
}

void ResurrectionReporter::OnResurrection() {
    m_LastChanceActivated = false;
    Report("help");
}

void ResurrectionReporter::OnGameOver() {
    m_LastChanceActivated = false;
    Report("pass");
}

std::optional<bool> ResurrectionReporter::GetState() const {
    // A loss still waiting for the services counts too, so a save made before they are up keeps
    // it.
    if (m_LastChanceActivated || m_ShouldReportLastChance) {
        return true;
    }
    return std::nullopt;
}

void ResurrectionReporter::SetState(std::optional<bool> activated) {
    m_ShouldReportLastChance = activated.value_or(false);
    if (m_ServicesInitialized) {
        ReportPending();
    }
}

void ResurrectionReporter::OnServicesInitialized() {
    m_ServicesInitialized = true;
    ReportPending();
}

void ResurrectionReporter::ReportPending() {
    if (m_ShouldReportLastChance) {
        // Cleared before reporting, so a repeated call sends nothing.
        m_ShouldReportLastChance = false;
        Report("pass");
    }
}

void ResurrectionReporter::Report(std::string_view status) {
    if (m_Reporter) {
        m_Reporter->LogEvent(EventName, {{"status", std::string(status)}});
    }
}

}  // namespace GameCore
