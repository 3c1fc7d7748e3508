#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace SlotsIntegration {

// The queued guaranteed outcomes, front first: true a win, false a loss.
class GuaranteeWinningSteps {
public:
    bool HasSteps() const { return !m_Steps.empty(); }
    std::size_t Count() const { return m_Steps.size(); }
    bool IsNextStepWinning() const { return HasSteps() && m_Steps.front(); }
    // Removes and gives the front; a loss when none is queued.
    bool NextStep();
    std::vector<bool> GetSteps() const { return {m_Steps.begin(), m_Steps.end()}; }
    void SetSteps(const std::vector<bool>& steps) { m_Steps.assign(steps.begin(), steps.end()); }
    void AddSteps(const std::vector<bool>& steps) {
        m_Steps.insert(m_Steps.end(), steps.begin(), steps.end());
    }

private:
    std::deque<bool> m_Steps;
};

}  // namespace SlotsIntegration
