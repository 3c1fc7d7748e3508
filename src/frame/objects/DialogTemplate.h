#pragma once

#include <string_view>

namespace ProjectUtils {

// A dialog among a feature's templates: the name it is opened by and its panel's template path.
// A life in hard mode opens the panel at HardModePath instead, when there is one.
struct DialogTemplate {
    std::string_view Name;
    std::string_view Path;
    std::string_view HardModePath = {};
};

}  // namespace ProjectUtils
