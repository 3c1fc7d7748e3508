/*
 * Passes one design to every switched part and raises the notice last, so listeners find those
 * parts already switched. The silhouette flag goes through the other list, where a part hidden in
 * its current design keeps its earlier flag.
 */
#include "meta/scene/Rocket.h"

namespace Meta::UI {

Rocket::Rocket(std::vector<std::shared_ptr<ISwitchedPart>> switchedParts,
               std::vector<std::shared_ptr<RocketPartVisualisator>> rocketParts)
    : m_SwitchedParts(std::move(switchedParts)), m_RocketParts(std::move(rocketParts)) {}

void Rocket::SetCurrentDesign(RocketDesign design) {
    m_Design = design;
    for (const auto& part : m_SwitchedParts) {
        part->SetRocketDesign(design);
    }
    m_OnChangeDesign.Raise(design);
}

void Rocket::AllowToShowSilhouette(bool isAllowed) {
    for (const auto& part : m_RocketParts) {
        if (part->CanBeDisplayedInCurrentDesign()) {
            part->AllowToShowSilhouette(isAllowed);
        }
    }
}

}  // namespace Meta::UI
