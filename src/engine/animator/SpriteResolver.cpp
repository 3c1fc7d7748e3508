/*
 * Pushes the library's sprite for the current category and label into the image on the same
 * object. Setting the library, setting the pair and enabling each repeat the lookup, so the
 * setters may come in either order.
 */
#include "engine/animator/SpriteResolver.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"

namespace engine {

void SpriteResolver::SetLibrary(std::shared_ptr<const SpriteLibrary> library) {
    m_Library = std::move(library);
    Resolve();
}

void SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
    m_Category = std::move(category);
    m_Label = std::move(label);
    Resolve();
}

std::string SpriteResolver::GetResolvedSprite() const {
    auto* image = GetComponent<widgets::Image>();
    return image ? image->GetSprite() : std::string();
}

void SpriteResolver::Resolve() {
    auto* image = GetComponent<widgets::Image>();
    // Without an image or a library nothing changes; the next setter call or enabling tries again.
    if (!image || !m_Library) {
        return;
    }
    std::string sprite = m_Library->GetSprite(m_Category, m_Label);
    // An image without a sprite would draw a plain rectangle.
    image->SetEnabled(!sprite.empty());
    image->SetSprite(std::move(sprite));
}

}  // namespace engine
