#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// A screen part that reports an event by a name its template sets, for a button or an animation
// to call.
class StatisticsReporterBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<StatisticsReporterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IReporter>>;
    void Init(di::Optional<IReporter> reporter) { m_Reporter = std::move(reporter); }

    void LogEvent(std::string_view eventName) {
        if (m_Reporter) {
            m_Reporter->LogEvent(eventName, {});
        }
    }

private:
    std::shared_ptr<IReporter> m_Reporter;
};

}  // namespace Statistics
