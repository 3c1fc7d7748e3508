/*
 * Reads the build number once, at construction, from a JSON resource; a missing resource is passed
 * over silently, while an unreadable one is logged.
 */
#include "devtools/diagnostics/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Diagnostics {

BuildInfo::BuildInfo(di::Optional<engine::Resources> resources) {
    const std::optional<std::string> text = resources ? resources->LoadText(AssetName) : std::nullopt;
    if (!text) {
        return;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // ends in the warning.
    const auto asset = nlohmann::json::parse(*text, nullptr, false);
    if (asset.is_object() && asset.contains("BuildNumber") && asset["BuildNumber"].is_string()) {
        m_BuildNumber = asset["BuildNumber"].get<std::string>();
    } else {
        engine::Log::Warning("[BuildInfo] The build information cannot be read");
    }
}

}  // namespace Diagnostics
