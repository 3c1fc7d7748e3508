/*
 * Lets a model object be named without knowing its concrete type.
 */
#pragma once

#include <string>

namespace BaseItemsView {

class IItem {
public:
    virtual ~IItem() = default;
    virtual std::string Name() const = 0;
};

}  // namespace BaseItemsView
