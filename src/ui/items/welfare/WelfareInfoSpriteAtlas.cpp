/*
 * Builds the icon's resource path from a folder, the welfare type's name and the sign of the
 * change.
 */
#include "ui/items/welfare/WelfareInfoSpriteAtlas.h"

#include <utility>

#include "ui/items/welfare/WelfareInfoItem.h"
#include "values/Assert.h"

namespace ItemsView {

WelfareInfoSpriteAtlas::WelfareInfoSpriteAtlas(std::string resourcesPath)
    : m_ResourcesPath(std::move(resourcesPath)) {
    DebugUtils::Assert::IsTrue(!m_ResourcesPath.empty());
}

std::string WelfareInfoSpriteAtlas::GetResourcesPath(GameCore::WelfareType type, double value) const {
    if (type == GameCore::WelfareType::LifeTime) {
        return m_ResourcesPath + "/LifeTime";
    }
    // Zero counts as not falling: health at 0 ends in "/Health", at -0.01 in "/HealthLow".
    return m_ResourcesPath + "/" + std::string(WelfareTypeName(type)) + (value < 0.0 ? "Low" : "");
}

}  // namespace ItemsView
