#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "di/Container.h"
#include "engine/resources/Resources.h"

namespace MetaSceneIntegration {

// The rocket's services for the whole run: configuration, statistics, the bridge queries, the
// currency, the quest events, the shared countdown and its speed-up, and the meta scene.
class MetaSceneInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace MetaSceneIntegration
