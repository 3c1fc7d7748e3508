/*
 * Joins the dialog lists of the bound template sources, source by source; the entries are copied,
 * but their names and paths still view the sources' own text.
 */
#include "frame/objects/TemplateSource.h"

#include <vector>

#include "di/Container.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/ITemplateSource.h"

namespace ProjectUtils {

std::vector<DialogTemplate> BoundDialogs(di::Container& container) {
    std::vector<DialogTemplate> dialogs;
    for (const auto& source : container.ResolveAll<ITemplateSource>()) {
        const auto own = source->Dialogs();
        dialogs.insert(dialogs.end(), own.begin(), own.end());
    }
    return dialogs;
}

}  // namespace ProjectUtils
