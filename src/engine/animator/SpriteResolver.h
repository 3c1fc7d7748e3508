#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/animator/SpriteLibrary.h"

namespace engine {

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
