/*
 * Turns uneven frame times into whole fixed steps: Update banks the frame's time, calls the
 * listeners once for each step it can pay for and keeps the rest. Listeners are found by id, as
 * they may change the list while it is being worked through.
 */
#include "engine/FixedStep.h"

#include <algorithm>

namespace engine {

FixedStep::ListenerId FixedStep::Add(Listener listener) {
    const ListenerId id = m_NextId++;
    m_Listeners.push_back({id, std::move(listener)});
    return id;
}

void FixedStep::Remove(ListenerId id) {
    m_Listeners.erase(std::remove_if(m_Listeners.begin(), m_Listeners.end(),
                                     [id](const Entry& entry) { return entry.Id == id; }),
                      m_Listeners.end());
}

bool FixedStep::Has(ListenerId id) const {
    return std::any_of(m_Listeners.begin(), m_Listeners.end(),
                       [id](const Entry& entry) { return entry.Id == id; });
}

void FixedStep::SetStep(float seconds) {
    // A step of zero would keep the loop in Update from ending.
    if (seconds > 0.0f) {
        m_Step = seconds;
    }
}

void FixedStep::Update(float deltaTime) {
    m_Accumulated += std::max(0.0f, deltaTime);
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves about 0.01 for the next
    // frame.
    while (m_Accumulated >= m_Step) {
        m_Accumulated -= m_Step;
        // Ids are taken afresh for each step: a listener added during a step is first called in
        // the next one.
        std::vector<ListenerId> ids;
        ids.reserve(m_Listeners.size());
        for (const Entry& entry : m_Listeners) {
            ids.push_back(entry.Id);
        }
        for (const ListenerId id : ids) {
            const auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                                         [id](const Entry& entry) { return entry.Id == id; });
            if (it != m_Listeners.end()) {
                // Copied, because the listener may remove itself or make the vector grow while it
                // runs.
                Listener call = it->Call;
                call(m_Step);
            }
        }
    }
}

}  // namespace engine
