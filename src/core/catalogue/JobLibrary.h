#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "values/ItemsLibrary.h"

namespace CoreItems {

// The job catalogue. Its row order is the career: a job's order is its index, the next job is
// the following row and the final job the last one. The content is replaced as a whole when a
// life's job variant changes; the order of every job stays.
class JobLibrary {
public:
    using LevelNames = std::function<std::string(std::uint32_t level)>;

    JobLibrary(const std::vector<JobItemPtr>& jobs, LevelNames levelNames);
    // Level L is named by the L-th entry; empty for level 0 or beyond the list.
    JobLibrary(const std::vector<JobItemPtr>& jobs, std::vector<std::string> levelNames);

    void SetItems(const std::vector<JobItemPtr>& jobs);
    // Moves on with every SetItems.
    std::uint64_t GetRevision() const { return m_Revision; }

    std::size_t ItemsCount() const { return m_Items.size(); }
    // -1 for an unknown name.
    int GetOrder(std::string_view name) const;
    // The caller keeps the order within 0 .. ItemsCount() - 1.
    const JobItemPtr& GetItem(std::size_t order) const { return m_Items[order]; }
    bool HasItem(std::string_view name) const { return m_Impl->HasItem(name); }
    // Null for an unknown name.
    JobItemPtr GetItem(std::string_view name) const { return m_Impl->GetItem(name); }

    std::vector<JobItemPtr> GetItems(std::uint32_t level) const;
    // An unknown level name reads as level 0.
    std::vector<JobItemPtr> GetItems(std::string_view levelName) const;
    std::vector<JobItemPtr> GetItems(std::uint32_t level, std::string_view section) const;
    std::vector<JobItemPtr> GetItems(std::string_view levelName, std::string_view section) const;
    bool HasItems(std::uint32_t level, std::string_view section) const;
    bool HasItems(std::string_view levelName, std::string_view section) const;
    std::uint32_t GetMaxLevel() const { return m_MaxLevel; }
    std::string GetLevelName(std::uint32_t level) const { return m_LevelsNames(level); }
    // Every section once, in order of first appearance.
    std::vector<std::string> GetSections() const;

    // Every job once, in table order.
    auto begin() const { return m_Impl->begin(); }
    auto end() const { return m_Impl->end(); }

private:
    std::uint32_t LevelOf(std::string_view levelName) const;

    LevelNames m_LevelsNames;
    std::vector<JobItemPtr> m_Items;
    std::unique_ptr<ProjectUtils::ItemsLibrary<JobItemPtr, std::string, std::uint32_t>> m_Impl;
    std::unordered_map<std::string, int> m_NameToOrderDict;
    std::map<std::string, std::uint32_t, std::less<>> m_NameToLevelDict;
    std::uint32_t m_MaxLevel = 0;
    std::uint64_t m_Revision = 0;
};

}  // namespace CoreItems
