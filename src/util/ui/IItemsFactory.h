#pragma once

#include "engine/GameObject.h"

namespace ProjectUtils {

// A screen's rows: heights up front, objects on demand.
template <class TKey>
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    // Asked once per key when rows are built.
    virtual float GetHeight(const TKey& key) = 0;
    // A new or recycled active object for the row; width is the content's current width.
    virtual engine::GameObject* Create(const TKey& key, float width) = 0;
    // True when the factory takes the object back; false and the list destroys it.
    virtual bool Release(engine::GameObject* transform, const TKey& key) = 0;
};

}  // namespace ProjectUtils
