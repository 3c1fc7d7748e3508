/*
 * Test doubles for the reporting and region interfaces. The two reporters flatten each event into
 * one string and append it to Events, so a test can compare a whole run with a list of lines. The
 * region query returns what the test chose.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/quit/IAppsFlyerReporter.h"
#include "frame/session/IRegionQuery.h"
#include "frame/session/IReporter.h"

namespace RewardSystem::Testing {

// Events as "name key=value ..." lines, in the order reported.
class RecordingReporter final : public Statistics::IReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        std::string line(eventName);
        // Parameters appear in the container's own iteration order, which expected lines have to
        // follow.
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=";
            std::visit(
                [&line](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Strings go in as they are and numbers through std::to_string, so 3 gives
                    // "3". A value of another type is written as "?", which keeps its key in the
                    // line.
                    if constexpr (std::is_same_v<T, std::string>) {
                        line += v;
                    } else if constexpr (std::is_arithmetic_v<T>) {
                        line += std::to_string(v);
                    } else {
                        line += "?";
                    }
                },
                value);
        }
        Events.push_back(line);
    }
    // User properties are dropped, so tests cannot check them through this class.
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<std::string> Events;
};

class RecordingAppsFlyer final : public Statistics::IAppsFlyerReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        std::string line(eventName);
        for (const auto& [key, value] : parameters) {
            // The event "Gender" with the parameter value "Female" becomes "Gender value=Female".
            line += " " + key + "=" + value;
        }
        Events.push_back(line);
    }
    std::vector<std::string> Events;
};

class FixedRegion final : public Statistics::IRegionQuery {
public:
    explicit FixedRegion(bool isUS) : m_IsUS(isUS) {}
    // Fixed at true; only the US answer varies between tests.
    bool IsIPBased() const override { return true; }
    bool IsUSRegion() const override { return m_IsUS; }

private:
    bool m_IsUS;
};

}  // namespace RewardSystem::Testing
