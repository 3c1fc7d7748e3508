#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/session/IReporter.h"

namespace Statistics {

// Holds events and properties back while caching (from creation on) and forwards them on Flush:
// the merged properties first, then the events in arrival order (not bound in the game).
class CachedReporterDecorator final : public IReporter {
public:
    struct Event {
        std::string Name;
        IReporter::Parameters Parameters;
    };

    explicit CachedReporterDecorator(std::shared_ptr<IReporter> reporter);

    void SetCacheEnabled(bool isEnabled) { m_IsCacheEnabled = isEnabled; }
    void Flush();

    void LogEvent(std::string_view eventName, const Parameters& parameters) override;
    void SetUserProps(const UserProps& properties) override;

private:
    std::shared_ptr<IReporter> m_Reporter;
    bool m_IsCacheEnabled = true;
    std::vector<Event> m_Events;
    UserProps m_Props;
};

}  // namespace Statistics
