#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameCollection {

// The art bundle as the collection scenes ask for it; the flow implements it over the bundle.
// Without it no model is made.
class IArtTemplates {
public:
    virtual ~IArtTemplates() = default;
    // The template path of the art bundle's model of that name; empty without one.
    virtual std::string LoadTemplate(std::string_view assetName) const = 0;
    // The sprite of the bundle's picture of that name; none without one.
    virtual std::optional<std::string> LoadSprite(std::string_view assetName) const = 0;
};

}  // namespace GameCollection
