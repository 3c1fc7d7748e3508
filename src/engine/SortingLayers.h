#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The named layers sorting groups draw in, from back to front; one list per engine, "Default"
// first unless a scene sets its own.
class SortingLayers {
public:
    static constexpr std::string_view DefaultLayer = "Default";

    explicit SortingLayers(Engine&) {}

    void SetLayers(std::vector<std::string> layers) { m_Layers = std::move(layers); }
    const std::vector<std::string>& GetLayers() const { return m_Layers; }
    // A name the list lacks draws with the default layer.
    int IndexOf(std::string_view layer) const;

private:
    std::vector<std::string> m_Layers{std::string(DefaultLayer)};
};

}  // namespace engine
