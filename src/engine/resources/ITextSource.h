#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place text resources come from: the built-in data folder, or a downloaded bundle that
// replaces some of its tables. Paths are relative and carry no extension ("Balance/Job").
class ITextSource {
public:
    virtual ~ITextSource() = default;

    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
    // Every text resource under the folder and its subfolders, as paths without extension.
    // An empty folder lists everything.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// Sorts names and drops repeats: how a list of text resources is given.
void SortUniqueNames(std::vector<std::string>& names);

}  // namespace engine
