#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "shell/tutorial/ITutorialProgress.h"

namespace Tutorial {

// The stages passed in this life and the stage whose steps run now.
class TutorialProgress {
public:
    using Stages = std::set<std::string, std::less<>>;
    static constexpr std::string_view MainPartEnd = ITutorialProgress::MainPartEnd;

    bool IsPassed(std::string_view name) const { return m_Passed.contains(name); }
    void MarkStageAsPassed(std::string_view name) {
        if (m_Passed.emplace(name).second) {
            ++m_Revision;
        }
    }
    // Grows with every change of the passed stages, so an answer can be kept until it moves.
    std::uint64_t Revision() const { return m_Revision; }
    const Stages& GetAllPassedStages() const { return m_Passed; }

    bool IsRunning() const { return m_Running.has_value(); }
    bool IsRunning(std::string_view name) const { return m_Running && *m_Running == name; }
    const std::optional<std::string>& RunningStage() const { return m_Running; }
    void StartStage(std::string_view name);
    void FinishStage() { m_Running.reset(); }
    void MarkRunningStageAsPassed();

    bool IsMainTutorCompleted() const { return IsPassed(MainPartEnd); }
    void Reset();

private:
    Stages m_Passed;
    std::uint64_t m_Revision = 1;
    std::optional<std::string> m_Running;
};

}  // namespace Tutorial
