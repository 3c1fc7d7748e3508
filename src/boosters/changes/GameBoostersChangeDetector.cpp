#include "boosters/changes/GameBoostersChangeDetector.h"

#include <functional>
#include <string>

#include "values/Assert.h"

namespace GameBoosters {

GameBoostersChangeDetector::GameBoostersChangeDetector(di::Required<const BoosterManager> boosters)
    : m_Boosters(std::move(boosters)) {
    DebugUtils::Assert::IsNotNull(m_Boosters);
    m_Hash = Hash();
}

std::size_t GameBoostersChangeDetector::Hash() const {
    // Order matters: the same names granted in another order are another list.
    std::size_t hash = 17;
    m_Boosters->VisitActiveLimitedBoosters(
        [&hash](const std::string& name) { hash = hash * 31 + std::hash<std::string>{}(name); });
    return hash;
}

bool GameBoostersChangeDetector::Update() {
    const std::size_t hash = Hash();
    const bool changed = hash != m_Hash;
    m_Hash = hash;
    return changed;
}

}  // namespace GameBoosters
