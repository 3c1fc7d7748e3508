#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/GameItemsSettings.h"
#include "values/ILibrary.h"
#include "values/Library.h"

namespace GameCore {

// The names of a category in index order: category1, category2, ... while the catalogue has them.
class ItemsNamesListBuilder {
public:
    using NameBuilder = std::function<std::string(int index)>;

    explicit ItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library);

    std::vector<std::string> Build(std::string_view category) const;
    // Appends the names of indexes 0, 1, ... up to the first the catalogue lacks.
    void Build(const NameBuilder& nameBuilder, std::vector<std::string>& list) const;

private:
    std::shared_ptr<const ProjectUtils::ILibrary<>> m_Library;
};

// The plain and the premium items of a category together, cheapest per month first.
class PremiumInventoryItemsNamesListBuilder {
public:
    explicit PremiumInventoryItemsNamesListBuilder(std::shared_ptr<const GameItemsSettings::Library> library);

    std::vector<std::string> Build(std::string_view category) const;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    ItemsNamesListBuilder m_Names;
};

// The jobs of a level: its main jobs, then its additional jobs.
class JobItemsNamesListBuilder {
public:
    explicit JobItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library);

    // section: the 0-based level.
    std::vector<std::string> Build(int section) const;
    // Every level in order, up to the first that has no job.
    std::vector<std::string> Build() const;

private:
    ItemsNamesListBuilder m_Names;
};

// A welfare category's rewarded-video item first, then its services.
class WelfareItemsNamesListBuilder {
public:
    explicit WelfareItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library);

    std::vector<std::string> Build(std::string_view category) const;

private:
    ItemsNamesListBuilder m_Names;
};

}  // namespace GameCore
