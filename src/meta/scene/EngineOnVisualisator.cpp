/*
 * Keeps the lamps in step with the pictures of the parts. SetGrade lights them and subscribes to
 * each part's sprite notice; from then on a notice updates that part's lamp alone. The start and
 * completion notices are both raised inside the SetGrade call, as nothing here waits.
 */
#include "meta/scene/EngineOnVisualisator.h"

#include <algorithm>

namespace Meta::UI {

EngineOnVisualisator::EngineOnVisualisator(EngineOnVisualisatorInfo info,
                                           std::vector<std::shared_ptr<DisplayedRocketPart>> parts,
                                           std::shared_ptr<CooldownsPool> pool)
    : BaseVisualisator(std::move(pool)), m_Info(std::move(info)), m_Parts(std::move(parts)) {}

EngineOnVisualisator::~EngineOnVisualisator() {
    // The parts are shared and may outlive this object, while their handlers hold its pointer.
    for (const auto& part : m_Parts) {
        if (const auto it = m_Listeners.find(part.get()); it != m_Listeners.end()) {
            part->OnSpriteChange().Remove(it->second);
        }
    }
}

void EngineOnVisualisator::SetGrade(const std::string& gradeKey, bool) {
    SetGradeKey(gradeKey);
    SetActive(true);
    UpdateAllLamps();
    SetActive(false);
}

void EngineOnVisualisator::SetRocketDesign(RocketDesign) {
    // While the grade key is empty, a design change must not light anything.
    if (!GradeKey().empty()) {
        UpdateAllLamps();
    }
}

void EngineOnVisualisator::UpdateAllLamps() {
    for (const auto& part : m_Parts) {
        UpdateLamp(part.get());
        // Later grades and design changes come through here again; one handler per part is enough.
        if (!m_Listeners.contains(part.get())) {
            m_Listeners[part.get()] =
                part->OnSpriteChange().Add([this](DisplayedRocketPart* changed) { UpdateLamp(changed); });
        }
    }
}

void EngineOnVisualisator::UpdateLamp(DisplayedRocketPart* part) {
    // The old lamp goes out first, so a change to a picture that has no lamp leaves none burning
    // for this part.
    if (const auto it = m_Lamps.find(part); it != m_Lamps.end()) {
        if (it->second->Light) {
            it->second->Light->SetActive(false);
        }
        m_Lamps.erase(it);
    }
    const auto lamp = std::find_if(
        m_Info.HighlightedSprites.begin(), m_Info.HighlightedSprites.end(),
        [part](const HighlightedSpriteInfo& info) { return info.SpriteName == part->SpriteName(); });
    if (lamp != m_Info.HighlightedSprites.end()) {
        m_Lamps[part] = &*lamp;
        if (lamp->Light) {
            lamp->Light->SetActive(true);
        }
    }
}

}  // namespace Meta::UI
