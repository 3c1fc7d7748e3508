#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/session/IRegionQuery.h"
#include "online/region/RegionLoader.h"

namespace ProjectUtils {

// The player's region: the one the geo-IP server found (this run, or saved from an earlier one),
// else the device's own setting. Only an IP-based "US" counts for US-only reports.
class RegionManager final : public Statistics::IRegionQuery {
public:
    static constexpr std::string_view USRegion = "US";

    RegionManager(std::shared_ptr<RegionLoader> loader, std::string deviceRegion);

    std::string GetRegion() const;
    const std::string& GetDeviceRegion() const { return m_DeviceRegion; }
    const std::optional<std::string>& GetIPBasedRegion() const { return m_IPBasedRegion; }
    bool IsIPBased() const override { return m_IPBasedRegion.has_value(); }
    // Exact and case-sensitive: "us" is not "US".
    bool IsUSRegion() const override { return GetRegion() == USRegion; }

    // Asks the server once a run; a non-empty answer replaces the known region. The completion
    // runs whatever the answer, also for a call after the first (at once).
    void LoadIPBasedRegion(std::function<void()> completion);
    // A saved region counts only while none is known.
    void RestoreIPBasedRegion(const std::string& region);

private:
    std::shared_ptr<RegionLoader> m_Loader;
    std::string m_DeviceRegion;
    std::optional<std::string> m_IPBasedRegion;
    bool m_Requested = false;
};

}  // namespace ProjectUtils
