#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Engine.h"
#include "frame/objects/ITemplateSource.h"

namespace ProjectUtils {

// Registers every bound template source once, in binding order (a later source's path replaces an
// earlier one's). Bound single and non-lazy ahead of the features, so start-up registers them
// before the first scene; without an engine there is nothing to register with.
class TemplateSourcesInstaller {
public:
    using Inject = di::Deps<di::Optional<engine::Engine>, std::vector<std::shared_ptr<ITemplateSource>>>;

    TemplateSourcesInstaller(di::Optional<engine::Engine> engine,
                             const std::vector<std::shared_ptr<ITemplateSource>>& sources);
};

}  // namespace ProjectUtils
