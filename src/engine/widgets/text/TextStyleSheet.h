#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine::widgets {

// Named styles for <style="Name">: the markup put in place of the opening and the closing tag.
class TextStyleSheet {
public:
    struct Style {
        std::string Opening;
        std::string Closing;
    };

    // The game's styles ("Highlighted", "Reduced" and their variants).
    static const TextStyleSheet& Default();

    void Set(std::string name, Style style) { m_Styles[std::move(name)] = std::move(style); }
    const Style* Find(std::string_view name) const;

private:
    std::map<std::string, Style, std::less<>> m_Styles;
};

}  // namespace engine::widgets
