/*
 * Remembers which limited boosters ran at the last look, in their order, and tells on each Update
 * whether that list is different now.
 */
#include "boosters/changes/GameBoostersChangeDetector.h"

#include <functional>
#include <string>

#include "values/Assert.h"

namespace GameBoosters {

GameBoostersChangeDetector::GameBoostersChangeDetector(di::Required<const BoosterManager> boosters)
    : m_Boosters(std::move(boosters)) {
    DebugUtils::Assert::IsNotNull(m_Boosters);
    // Takes the present list as the baseline, so boosters already running are not reported as a
    // change.
    Update();
}

bool GameBoostersChangeDetector::Update() {
    // Asked on every post: the same names in the same order are the same list, in another order
    // another one.
    const std::uint64_t revision = m_Boosters->Revision();
    // Addresses are compared only while the revision stands; after a change they may be stale, so
    // the copied names decide.
    const bool samePlaces = revision == m_Revision && !m_Places.empty();
    bool changed = false;
    std::size_t count = 0;
    m_Boosters->VisitActiveLimitedBoosters([&](const std::string& name) {
        if (count < m_Names.size() && (samePlaces ? m_Places[count] == &name : m_Names[count] == name)) {
            m_Places[count] = &name;
        } else {
            changed = true;
            if (count < m_Names.size()) {
                m_Names[count] = name;
                m_Places[count] = &name;
            } else {
                m_Names.push_back(name);
                m_Places.push_back(&name);
            }
        }
        ++count;
    });
    // Fewer names than before: with Income and Health held and only Income visited, count is 1 and
    // the tail is cut.
    if (count != m_Names.size()) {
        changed = true;
        m_Names.resize(count);
        m_Places.resize(count);
    }
    m_Revision = revision;
    return changed;
}

}  // namespace GameBoosters
