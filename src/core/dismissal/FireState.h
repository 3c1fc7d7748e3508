#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/dismissal/DependencySet.h"
#include "di/Deps.h"

namespace GameCore {

// The dismissal warning: how many month starts in a row found a held job's dependency missing.
// Past the safe periods the character is dismissed.
class FireState {
public:
    using Inject = di::Deps<std::uint32_t, DependencySet>;

    FireState(std::uint32_t safePeriods, std::shared_ptr<const DependencySet> dependencies);

    // One more month start: counts on while something is missing, else starts again from 0.
    void NextPeriod();
    bool ShouldFire() const { return m_SafePeriods < m_Periods; }
    // Something is missing right now.
    bool HasAlert() const { return m_Dependencies->HasMissingDependencies(); }
    std::uint32_t SafePeriods() const { return m_SafePeriods; }
    std::uint32_t Periods() const { return m_Periods; }
    std::vector<std::string> GetMissingDependencies() const {
        return m_Dependencies->GetMissingDependencies();
    }
    std::vector<Dependency> GetMissingDependenciesAndLevels() const {
        return m_Dependencies->GetMissingDependenciesAndLevels();
    }
    void Reset(std::uint32_t periods) { m_Periods = periods; }

private:
    std::shared_ptr<const DependencySet> m_Dependencies;
    std::uint32_t m_SafePeriods;
    std::uint32_t m_Periods = 0;
};

}  // namespace GameCore
