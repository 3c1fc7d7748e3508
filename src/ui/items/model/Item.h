#pragma once

#include <memory>
#include <string>
#include <utility>

namespace ItemsView {

// What every cell is built for: a name (also its text and icon key) and a category.
class Item {
public:
    Item(std::string name, std::string category) : m_Name(std::move(name)), m_Category(std::move(category)) {}
    virtual ~Item() = default;

    const std::string& Name() const { return m_Name; }
    const std::string& Category() const { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category;
};

using ItemPtr = std::shared_ptr<const Item>;

}  // namespace ItemsView
