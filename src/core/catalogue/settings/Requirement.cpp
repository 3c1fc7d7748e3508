/*
 * Copies a catalogue record's requirement set into the plain name and value pairs of the flat
 * item; an empty set gives an empty vector.
 */
#include "core/catalogue/settings/Requirement.h"

#include <vector>

#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"

namespace GameItemsSettings {

std::vector<Requirement> Convert(const CoreItems::RequirementsSet& requirements) {
    std::vector<Requirement> result;
    result.reserve(requirements.Count());
    for (const CoreItems::Requirement& entry : requirements) {
        result.push_back(Requirement{entry.Name, entry.Value});
    }
    return result;
}

}  // namespace GameItemsSettings
