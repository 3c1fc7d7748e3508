/*
 * Detects region changes by comparing text snapshots. Reset and MarkAsReported both store the
 * current state, WasChanged builds a fresh one and compares, and GetUserProps writes the values
 * without touching the snapshot.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/session/IUserPropsSource.h"
#include "online/region/RegionManager.h"

namespace ProjectUtils {

// The IP-based and the device region as analytics user properties.
class RegionUserProps final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view IPBasedRegionProperty = "IPBasedRegion";
    static constexpr std::string_view DeviceRegionProperty = "DeviceRegion";
    static constexpr std::string_view Unknown = "Unknown";

    using Inject = di::Deps<RegionManager>;
    explicit RegionUserProps(std::shared_ptr<RegionManager> manager);

    void Reset() override { m_ReportedState = GetState(); }
    // Until a snapshot is stored this is true, because even two empty regions would give "/" and
    // not an empty string.
    bool WasChanged() override { return GetState() != m_ReportedState; }
    void MarkAsReported() override { m_ReportedState = GetState(); }
    void GetUserProps(Statistics::UserProps& props) override;

private:
    std::string IPBasedRegion() const;
    std::string GetState() const;

    std::shared_ptr<RegionManager> m_Manager;
    std::string m_ReportedState;
};

}  // namespace ProjectUtils
