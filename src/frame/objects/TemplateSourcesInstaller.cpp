/*
 * Does all its work in the constructor and keeps no state: resolving the object passes the
 * engine's templates to each source in list order.
 */
#include "frame/objects/TemplateSourcesInstaller.h"

#include <memory>
#include <vector>

#include "di/Optional.h"
#include "engine/Engine.h"
#include "frame/objects/ITemplateSource.h"

namespace ProjectUtils {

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
