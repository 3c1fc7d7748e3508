/*
 * Collects errors and warnings through a log listener while the console is off; the destructor
 * removes the listener, which writes into this object, before turning the console on.
 */
#include "engine/testing/LogCapture.h"

#include "engine/Log.h"

namespace engine::testing {

LogCapture::LogCapture() {
    Log::SetConsoleEnabled(false);
    m_Id = Log::AddListener([this](LogType type, std::string_view message) {
        if (type == LogType::Error || type == LogType::Exception) {
            Errors.emplace_back(message);
        } else if (type == LogType::Warning) {
            Warnings.emplace_back(message);
        }
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(m_Id);
    Log::SetConsoleEnabled(true);
}

}  // namespace engine::testing
