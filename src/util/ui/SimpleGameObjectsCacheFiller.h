#pragma once

#include <memory>
#include <string>

#include "frame/objects/IGameObjectFactory.h"
#include "util/ui/IGameObjectsCacheFiller.h"

namespace ProjectUtils {

// A number of copies of one template, parked under the template's path or a key of their own.
class SimpleGameObjectsCacheFiller : public IGameObjectsCacheFiller {
public:
    SimpleGameObjectsCacheFiller(std::shared_ptr<IGameObjectFactory> factory, std::string resourcesPath,
                                 int itemsCount);
    SimpleGameObjectsCacheFiller(std::shared_ptr<IGameObjectFactory> factory, std::string resourcesPath,
                                 std::string cacheID, int itemsCount);

    int ItemsCount() const override { return m_ItemsCount; }
    Items GetItems() override;

private:
    std::shared_ptr<IGameObjectFactory> m_Factory;
    std::string m_ResourcesPath;
    std::string m_CacheID;
    int m_ItemsCount;
};

}  // namespace ProjectUtils
