/*
 * Holds the built-in styles as pairs of opening and closing markup, and looks styles up by name.
 */
#include "engine/widgets/text/TextStyleSheet.h"

namespace engine::widgets {

const TextStyleSheet& TextStyleSheet::Default() {
    // Built once, on the first call.
    static const TextStyleSheet sheet = [] {
        TextStyleSheet s;
        s.Set("Highlighted", {"<color=#FFB300><b>", "</b></color>"});
        s.Set("Highlighted0", {"<color=#43A047><b>", "</b></color>"});
        s.Set("Highlighted1", {"<color=#E53935><b>", "</b></color>"});
        s.Set("Reduced", {"<size=80%><color=#8A8A8A>", "</color></size>"});
        s.Set("Reduced1", {"<size=70%>", "</size>"});
        s.Set("Reduced2", {"<size=60%><color=#8A8A8A>", "</color></size>"});
        return s;
    }();
    return sheet;
}

// Returns null for an unknown name; otherwise the pointer leads into the sheet and must not
// outlive it.
const TextStyleSheet::Style* TextStyleSheet::Find(std::string_view name) const {
    auto it = m_Styles.find(name);
    return it == m_Styles.end() ? nullptr : &it->second;
}

}  // namespace engine::widgets
