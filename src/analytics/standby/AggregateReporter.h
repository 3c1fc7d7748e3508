#pragma once

#include <memory>
#include <vector>

#include "frame/session/IReporter.h"

namespace Statistics {

// Hands every report to each of its reporters in order (not bound in the game).
class AggregateReporter final : public IReporter {
public:
    void AddReporter(std::shared_ptr<IReporter> reporter) { m_Reporters.push_back(std::move(reporter)); }

    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        for (const auto& reporter : m_Reporters) {
            reporter->LogEvent(eventName, parameters);
        }
    }
    void SetUserProps(const UserProps& properties) override {
        for (const auto& reporter : m_Reporters) {
            reporter->SetUserProps(properties);
        }
    }

private:
    std::vector<std::shared_ptr<IReporter>> m_Reporters;
};

}  // namespace Statistics
