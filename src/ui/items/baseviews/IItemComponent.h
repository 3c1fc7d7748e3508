#pragma once

#include <memory>

namespace BaseItemsView {

// A screen component that shows a model object of type T.
template <class T>
class IItemComponent {
public:
    virtual ~IItemComponent() = default;
    virtual void SetItem(std::shared_ptr<const T> item) = 0;
};

}  // namespace BaseItemsView
