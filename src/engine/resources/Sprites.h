#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/resources/SpriteInfo.h"

namespace engine {

// The sprites by name, read from the comma-separated resource "Art/Sprites" with the header
// Name,Glyph,Shape,Colour. A bad row is skipped with a warning; a repeated name replaces the
// earlier row.
class Sprites {
public:
    static constexpr std::string_view ResourcePath = "Art/Sprites";
    static constexpr std::string_view DefaultShape = "rect";
    static constexpr std::string_view Shapes[] = {"rect", "rounded", "circle"};

    Sprites();

    // Replaces the registry with the rows of "Art/Sprites"; false when the resource is missing.
    bool Load(const Resources& resources);
    // Replaces the registry with the rows of the text; false when it has no usable header.
    bool LoadFromText(std::string_view text);
    // The sprites learnt while the game runs (a downloaded art bundle's pictures), in rows as the
    // table's: they replace every row added before, and never a row of the table itself. An
    // empty text removes them; false when a non-empty text has no usable header.
    bool SetAdded(std::string_view text);

    // The sprite, or nullptr for an unknown name.
    const SpriteInfo* Find(std::string_view name) const;
    // The sprite, or a visible fallback for an unknown name (warned about once per name).
    const SpriteInfo& Get(std::string_view name) const;
    const SpriteInfo& Fallback() const { return m_Fallback; }

    // The table's rows, without the added ones.
    std::size_t Count() const { return m_Sprites.size(); }
    // A registry of the table's rows alone, as loading the table anew gives.
    Sprites TableOnly() const;

private:
    using Rows = std::map<std::string, SpriteInfo, std::less<>>;
    static bool Parse(std::string_view text, Rows& rows);

    Rows m_Sprites;
    Rows m_Added;
    SpriteInfo m_Fallback;
    mutable std::set<std::string, std::less<>> m_WarnedNames;
};

}  // namespace engine
