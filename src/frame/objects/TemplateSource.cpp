#include "frame/objects/TemplateSource.h"

namespace ProjectUtils {

std::vector<DialogTemplate> BoundDialogs(di::Container& container) {
    std::vector<DialogTemplate> dialogs;
    for (const auto& source : container.ResolveAll<ITemplateSource>()) {
        const auto own = source->Dialogs();
        dialogs.insert(dialogs.end(), own.begin(), own.end());
    }
    return dialogs;
}

TemplateSourcesInstaller::TemplateSourcesInstaller(
    di::Optional<engine::Engine> engine, const std::vector<std::shared_ptr<ITemplateSource>>& sources) {
    if (!engine) {
        return;
    }
    for (const auto& source : sources) {
        source->Register(engine->GetTemplates());
    }
}

}  // namespace ProjectUtils
