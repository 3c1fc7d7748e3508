#include "core/catalogue/JobLibrary.h"

#include <algorithm>
#include <utility>

namespace CoreItems {

JobLibrary::JobLibrary(const std::vector<JobItemPtr>& jobs, LevelNames levelNames)
    : m_LevelsNames(std::move(levelNames)) {
    if (!m_LevelsNames) {
        m_LevelsNames = [](std::uint32_t) { return std::string(); };
    }
    SetItems(jobs);
}

JobLibrary::JobLibrary(const std::vector<JobItemPtr>& jobs, std::vector<std::string> levelNames)
    : JobLibrary(jobs, [names = std::move(levelNames)](std::uint32_t level) {
          return level >= 1 && level <= names.size() ? names[level - 1] : std::string();
      }) {}

void JobLibrary::SetItems(const std::vector<JobItemPtr>& jobs) {
    ++m_Revision;
    m_Items = jobs;
    m_Impl = std::make_unique<ProjectUtils::ItemsLibrary<JobItemPtr, std::string, std::uint32_t>>(
        m_Items, [](const JobItemPtr& job) { return std::pair(job->Name, job->Level); });
    m_NameToOrderDict.clear();
    m_NameToLevelDict.clear();
    m_MaxLevel = 0;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const JobItem& job = *m_Items[i];
        m_NameToOrderDict[job.Name] = static_cast<int>(i);
        m_NameToLevelDict.emplace(m_LevelsNames(job.Level), job.Level);
        m_MaxLevel = std::max(m_MaxLevel, job.Level);
    }
}

int JobLibrary::GetOrder(std::string_view name) const {
    const auto it = m_NameToOrderDict.find(std::string(name));
    return it == m_NameToOrderDict.end() ? -1 : it->second;
}

std::vector<JobItemPtr> JobLibrary::GetItems(std::uint32_t level) const {
    return m_Impl->GetItems(level);
}

std::uint32_t JobLibrary::LevelOf(std::string_view levelName) const {
    const auto it = m_NameToLevelDict.find(levelName);
    return it == m_NameToLevelDict.end() ? 0 : it->second;
}

std::vector<JobItemPtr> JobLibrary::GetItems(std::string_view levelName) const {
    return GetItems(LevelOf(levelName));
}

std::vector<JobItemPtr> JobLibrary::GetItems(std::uint32_t level, std::string_view section) const {
    std::vector<JobItemPtr> result;
    for (const JobItemPtr& job : m_Impl->GetItems(level)) {
        if (job->Section == section) {
            result.push_back(job);
        }
    }
    return result;
}

std::vector<JobItemPtr> JobLibrary::GetItems(std::string_view levelName, std::string_view section) const {
    return GetItems(LevelOf(levelName), section);
}

bool JobLibrary::HasItems(std::uint32_t level, std::string_view section) const {
    return !GetItems(level, section).empty();
}

bool JobLibrary::HasItems(std::string_view levelName, std::string_view section) const {
    return HasItems(LevelOf(levelName), section);
}

std::vector<std::string> JobLibrary::GetSections() const {
    std::vector<std::string> sections;
    for (const JobItemPtr& job : m_Items) {
        if (std::find(sections.begin(), sections.end(), job->Section) == sections.end()) {
            sections.push_back(job->Section);
        }
    }
    return sections;
}

}  // namespace CoreItems
