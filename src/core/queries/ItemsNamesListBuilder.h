#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "values/ILibrary.h"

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

}  // namespace GameCore
