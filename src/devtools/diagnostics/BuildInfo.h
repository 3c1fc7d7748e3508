#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/resources/Resources.h"
#include "util/web/IBuildNumber.h"

namespace Diagnostics {

// The build number the build writes into the resource "BuildInfo" ({"BuildNumber": "..."}); "?"
// when the resource is missing or unreadable.
class BuildInfo final : public ProjectUtils::IBuildNumber {
public:
    static constexpr std::string_view AssetName = "BuildInfo";
    static constexpr std::string_view Unknown = "?";

    using Inject = di::Deps<di::Optional<engine::Resources>>;
    explicit BuildInfo(di::Optional<engine::Resources> resources);

    std::string GetBuildNumber() const override { return m_BuildNumber.value_or(std::string(Unknown)); }
    static std::string EvaluateBuildNumber() { return std::string(Unknown); }

private:
    std::optional<std::string> m_BuildNumber;
};

}  // namespace Diagnostics
