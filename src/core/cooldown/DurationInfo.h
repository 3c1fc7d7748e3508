#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/CatalogueLibraries.h"
#include "core/catalogue/JobLibrary.h"
#include "values/RangeDictionary.h"

namespace ItemsCooldown {

// How long an item cools down, in whole seconds; 0 means the item is taken at once.
class IDurationInfo {
public:
    virtual ~IDurationInfo() = default;
    virtual std::uint32_t GetCooldownDuration(std::string_view itemName) const = 0;
};

enum class CooldownDurationSettingsPointType { Level = 0, Order = 1 };

struct CooldownDurationSettingsPoint {
    CooldownDurationSettingsPointType Type = CooldownDurationSettingsPointType::Level;
    std::uint32_t Value = 0;
    std::uint32_t Duration = 0;

    static CooldownDurationSettingsPoint Order(std::uint32_t order, std::uint32_t duration) {
        return {CooldownDurationSettingsPointType::Order, order, duration};
    }
    static CooldownDurationSettingsPoint Level(std::uint32_t level, std::uint32_t duration) {
        return {CooldownDurationSettingsPointType::Level, level, duration};
    }

    friend bool operator==(const CooldownDurationSettingsPoint&,
                           const CooldownDurationSettingsPoint&) = default;
};

struct CooldownDurationSettings {
    std::uint32_t StartDuration = 0;
    std::vector<CooldownDurationSettingsPoint> Points;
};

// A step table of (item level, seconds): the value of the greatest level not above the item's.
class LevelDependentDurationInfo final : public IDurationInfo {
public:
    LevelDependentDurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                               const std::vector<std::pair<std::uint32_t, std::uint32_t>>& levelDurations);

    std::uint32_t GetCooldownDuration(std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    ProjectUtils::RangeDictionary<std::uint32_t, std::uint32_t> m_Durations;
};

// Doubles with every level from the start duration at level 1; the largest value stops the growth.
class LevelDependentX2DurationInfo final : public IDurationInfo {
public:
    LevelDependentX2DurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                 std::uint32_t startDuration);

    std::uint32_t GetCooldownDuration(std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::uint32_t m_StartDuration;
};

// Grows along the career: an item takes the duration of the first job, in table order, that asks
// for its level of its category. Reads the job library at every call, so a changed job variant
// counts at once.
class JobDependentDurationInfo final : public IDurationInfo {
public:
    JobDependentDurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                             std::shared_ptr<const CoreItems::JobLibrary> jobs,
                             CooldownDurationSettings settings);

    std::uint32_t GetCooldownDuration(std::string_view itemName) const override;

private:
    std::size_t GetFirstJobOrder(std::uint32_t level) const;
    std::size_t GetDependentJobOrder(const CoreItems::InventoryItem& item) const;

    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const CoreItems::JobLibrary> m_Jobs;
    CooldownDurationSettings m_Settings;
};

}  // namespace ItemsCooldown
