/*
 * Reads comma-separated text into sprite rows and answers lookups by name. Parse reads the header
 * first to learn where each column is, then checks the rows one by one, so column order is free
 * and unknown columns are ignored. Table rows and added rows go through the same Parse but into
 * separate maps, and a lookup tries the table first. Both maps are emptied before they are
 * refilled, so a refused text leaves its map empty rather than with the old rows.
 */
#include "engine/resources/Sprites.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"

namespace engine {

namespace {

using Record = std::vector<std::string>;

// Reads one comma-separated record from the text at pos: fields may be quoted, with "" for a
// quote inside, and a quoted field may span lines. False when the record's quoting is broken.
bool ReadRecord(std::string_view text, std::size_t& pos, Record& record) {
    record.clear();
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    while (pos < text.size()) {
        char c = text[pos++];
        if (quoted) {
            if (c == '"') {
                // Two quotes in a row inside a quoted field stand for one, so the second is
                // consumed here; a single quote closes the field.
                if (pos < text.size() && text[pos] == '"') {
                    field.push_back('"');
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(c);
            }
        } else if (c == '"') {
            if (wasQuoted || field.find_first_not_of(" \t") != std::string::npos) {
                return false;  // a quote inside an unquoted field, or text after a closing quote
            }
            // Drops blanks that stood before the opening quote; blanks inside the quotes are kept
            // at this stage.
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\n' || c == '\r') {
            // Takes "\r\n" as one line end, otherwise the '\n' would be read as a further blank
            // record.
            if (c == '\r' && pos < text.size() && text[pos] == '\n') {
                ++pos;
            }
            break;
        } else if (wasQuoted && c != ' ' && c != '\t') {
            return false;
        } else if (!wasQuoted) {
            field.push_back(c);
        }
    }
    if (quoted) {
        return false;
    }
    // The last field has no comma after it, so it is added here. Empty text therefore gives one
    // empty field, not an empty record.
    record.push_back(std::move(field));
    return true;
}

std::string Trimmed(std::string_view value) {
    auto first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = value.find_last_not_of(" \t");
    return std::string(value.substr(first, last - first + 1));
}

bool IsBlank(const Record& record) {
    return std::ranges::all_of(record, [](const std::string& f) { return Trimmed(f).empty(); });
}

std::string RowLabel(std::size_t row) {
    return "[Sprites] " + std::string(Sprites::ResourcePath) + " row " + std::to_string(row);
}

}  // namespace

Sprites::Sprites() {
    m_Fallback = SpriteInfo{"missing", "", std::string(DefaultShape), Rgba{255, 0, 255, 255}};
}

bool Sprites::Load(const Resources& resources) {
    auto text = resources.LoadText(ResourcePath);
    if (!text) {
        Log::Warning("[Sprites] No resource " + std::string(ResourcePath));
        m_Sprites.clear();
        return false;
    }
    return LoadFromText(*text);
}

bool Sprites::LoadFromText(std::string_view text) {
    // Forgetting the warned names lets a name that is still unknown after the new table be
    // reported once more.
    m_Sprites.clear();
    m_WarnedNames.clear();
    return Parse(text, m_Sprites);
}

bool Sprites::SetAdded(std::string_view text) {
    m_Added.clear();
    m_WarnedNames.clear();
    // Empty text is answered before Parse, which would refuse it for having no Name column.
    return text.empty() || Parse(text, m_Added);
}

bool Sprites::Parse(std::string_view text, Rows& rows) {
    // A UTF-8 byte order mark would otherwise stick to the first column's name and hide that
    // column.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }

    std::size_t pos = 0;
    Record record;
    if (!ReadRecord(text, pos, record)) {
        Log::Warning("[Sprites] " + std::string(ResourcePath) + " has a broken header");
        return false;
    }
    std::optional<std::size_t> nameColumn, glyphColumn, shapeColumn, colourColumn;
    for (std::size_t i = 0; i < record.size(); ++i) {
        std::string column = Trimmed(record[i]);
        if (column == "Name") {
            nameColumn = i;
        } else if (column == "Glyph") {
            glyphColumn = i;
        } else if (column == "Shape") {
            shapeColumn = i;
        } else if (column == "Colour") {
            colourColumn = i;
        }
    }
    if (!nameColumn) {
        Log::Warning("[Sprites] " + std::string(ResourcePath) + " has no Name column");
        return false;
    }
    // Holds the record by reference, so it reads whichever row was read last. A column missing
    // from the header, or a row too short to reach it, gives an empty string.
    auto cell = [&record](std::optional<std::size_t> column) {
        return column && *column < record.size() ? Trimmed(record[*column]) : std::string();
    };

    // The header is row 1. Rows are counted as records, blank ones included, so a quoted field
    // that spans lines makes the number fall behind the text's line number.
    for (std::size_t row = 2; pos < text.size(); ++row) {
        if (!ReadRecord(text, pos, record)) {
            Log::Warning(RowLabel(row) + ": broken quoting, the rest of the table is ignored");
            // After broken quoting there is no telling where the next row starts. Rows already
            // stored stay, and the result is still true.
            break;
        }
        if (IsBlank(record)) {
            continue;
        }
        SpriteInfo sprite;
        sprite.Name = cell(nameColumn);
        sprite.Glyph = cell(glyphColumn);
        sprite.Shape = cell(shapeColumn);
        std::string colour = cell(colourColumn);
        // Sprites of a set are named like resource paths ("Images/Man/Head/YoungHappy").
        if (!IsSafeRelativePath(sprite.Name)) {
            Log::Warning(RowLabel(row) + ": bad sprite name \"" + Printable(sprite.Name) + "\"");
            continue;
        }
        if (sprite.Shape.empty()) {
            sprite.Shape = DefaultShape;
        } else if (std::ranges::find(Shapes, std::string_view(sprite.Shape)) == std::end(Shapes)) {
            Log::Warning(RowLabel(row) + ": unknown shape \"" + Printable(sprite.Shape) + "\" of " +
                         sprite.Name);
            continue;
        }
        // Without a colour the sprite keeps Rgba's default, opaque white.
        if (!colour.empty()) {
            auto parsed = ParseHexColour(colour);
            if (!parsed) {
                Log::Warning(RowLabel(row) + ": bad colour \"" + Printable(colour) + "\" of " + sprite.Name);
                continue;
            }
            sprite.Colour = *parsed;
        }
        if (rows.contains(sprite.Name)) {
            Log::Warning(RowLabel(row) + ": sprite " + sprite.Name + " defined again, the later row wins");
        }
        // The key needs its own copy, since the sprite that holds the name is moved into the map
        // by the same call.
        std::string name = sprite.Name;
        rows.insert_or_assign(std::move(name), std::move(sprite));
    }
    return true;
}

Sprites Sprites::TableOnly() const {
    // The new registry has its own fallback from the constructor and starts with no added rows and
    // no warned names.
    Sprites table;
    table.m_Sprites = m_Sprites;
    return table;
}

// The pointer leads into a map, so it must not be kept across a Load, LoadFromText or SetAdded
// that clears that map.
const SpriteInfo* Sprites::Find(std::string_view name) const {
    if (auto it = m_Sprites.find(name); it != m_Sprites.end()) {
        return &it->second;
    }
    auto added = m_Added.find(name);
    return added == m_Added.end() ? nullptr : &added->second;
}

const SpriteInfo& Sprites::Get(std::string_view name) const {
    if (const SpriteInfo* sprite = Find(name)) {
        return *sprite;
    }
    // The set of warned names is mutable so that this const lookup can remember them; a sprite
    // drawn every frame then logs once.
    if (!m_WarnedNames.contains(name)) {
        m_WarnedNames.emplace(name);
        Log::Warning("[Sprites] Unknown sprite \"" + Printable(name) + "\"");
    }
    return m_Fallback;
}

}  // namespace engine
