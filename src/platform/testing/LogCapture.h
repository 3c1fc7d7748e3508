/*
 * Listens to the engine log for the length of a scope and stores each line, so a test can search
 * or count them afterwards. A mutex guards the lines, since messages may arrive from other
 * threads.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace platform::testing {

// Collects the engine log while alive and keeps the console quiet.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetConsoleEnabled(false);
        // The listener holds this object's address, which is why the class cannot be copied and
        // why the destructor must unregister it.
        m_Id = engine::Log::AddListener([this](engine::LogType type, std::string_view message) {
            std::lock_guard lock(m_Mutex);
            m_Lines.push_back({type, std::string(message)});
        });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(m_Id);
        engine::Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogType Type;
        std::string Message;
    };

    // Returns a copy taken under the lock, so Count and Contains walk it without blocking the log.
    std::vector<Line> Lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    std::size_t Count(engine::LogType type) const {
        std::size_t count = 0;
        for (const auto& line : Lines()) {
            count += line.Type == type ? 1 : 0;
        }
        return count;
    }
    // Matches a case-sensitive piece within a single message, never across two.
    bool Contains(std::string_view text) const {
        for (const auto& line : Lines()) {
            if (line.Message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_Lines.clear();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    engine::Log::ListenerId m_Id = 0;
};

}  // namespace platform::testing
