#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"

namespace engine {

// The sprites of a rigged 2D character: for each body part (category) the sprite of each look
// (label).
class SpriteLibrary {
public:
    void Add(std::string category, std::string label, std::string sprite);
    // Empty when the library has no such entry.
    std::string GetSprite(std::string_view category, std::string_view label) const;

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> m_Sprites;
};

// Picks the sprite of the image on its object from a library by category and label. A pair the
// library lacks clears the sprite, so the part is not drawn.
class SpriteResolver : public Behaviour {
public:
    void SetLibrary(std::shared_ptr<const SpriteLibrary> library);
    const std::string& GetCategory() const { return m_Category; }
    const std::string& GetLabel() const { return m_Label; }
    void SetCategoryAndLabel(std::string category, std::string label);
    // The sprite now shown; empty for none.
    std::string GetResolvedSprite() const;

protected:
    void OnEnable() override { Resolve(); }

private:
    void Resolve();

    std::shared_ptr<const SpriteLibrary> m_Library;
    std::string m_Category;
    std::string m_Label;
};

}  // namespace engine
