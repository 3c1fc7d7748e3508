/*
 * Turns the assets of the held art bundle into names the engine can use: a template asset becomes
 * the path of a registered builder, a picture asset becomes a sprite name. LoadSprite and
 * SpriteRows must build the same name, since the one hands out what the other puts in the sprite
 * table. RemoteArtSprites passes the rows on at construction and again at each bundle change.
 */
#include "flow/bundles/RemoteArt.h"

#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"

namespace ProjectUtils {

// The engine may be null, and LoadTemplate then accepts no builder. The holder is used unchecked
// later, so it is required here.
RemoteArt::RemoteArt(std::shared_ptr<const RemoteResourcesSystem::RemoteResources> holder,
                     std::shared_ptr<engine::Engine> engine)
    : m_Holder(std::move(holder)), m_Engine(std::move(engine)) {
    if (!m_Holder) {
        throw std::invalid_argument("RemoteArt: the holder is required");
    }
}

std::string RemoteArt::LoadTemplate(std::string_view assetName) const {
    auto description = m_Holder->Load(platform::BundleArchive::Kind::Data, assetName);
    if (!description) {
        return {};
    }
    std::string_view text = *description;
    // Without a line break find gives npos and the whole text is kept. "template Characters/A"
    // followed by a second line gives the path "Characters/A".
    text = text.substr(0, text.find('\n'));
    if (!text.starts_with(TemplateKeyword)) {
        return {};
    }
    const std::string_view path = text.substr(TemplateKeyword.size());
    // Only builders of the game's own, in the one folder bundles may name.
    if (!path.starts_with(TemplatesFolder) || !engine::IsSafeRelativePath(path) || !m_Engine ||
        !m_Engine->GetTemplates().Has(path)) {
        engine::Log::Warning("Art bundle: the template asset " + engine::Printable(assetName) +
                             " names no builder of the game");
        return {};
    }
    return std::string(path);
}

std::optional<std::string> RemoteArt::LoadSprite(std::string_view assetName) const {
    // The bytes are not used here; this just checks that the name is a picture of the bundle.
    if (!m_Holder->Load(platform::BundleArchive::Kind::Image, assetName)) {
        return std::nullopt;
    }
    return std::string(SpritesFolder) + std::string(assetName);
}

std::string RemoteArt::SpriteRows(const platform::BundleArchive* bundle) {
    if (!bundle) {
        return {};
    }
    std::string rows;
    for (const auto& [name, asset] : bundle->Assets()) {
        if (asset.Type != platform::BundleArchive::Kind::Image) {
            continue;
        }
        // One row per picture: nothing past its first line may name another sprite.
        const std::string_view row =
            std::string_view(asset.Bytes).substr(0, asset.Bytes.find_first_of("\r\n"));
        // A picture "Hat" holding "H,Round,Red" becomes "Bundle/Hat,H,Round,Red".
        rows += std::string(SpritesFolder) + name + "," + std::string(row) + "\n";
    }
    // The header is added just when there are rows, so no pictures means an empty text.
    return rows.empty() ? rows : "Name,Glyph,Shape,Colour\n" + rows;
}

RemoteArtSprites::RemoteArtSprites(std::shared_ptr<RemoteResourcesSystem::RemoteResources> holder,
                                   std::shared_ptr<engine::Sprites> sprites)
    : m_Holder(std::move(holder)), m_Sprites(std::move(sprites)) {
    if (!m_Holder) {
        throw std::invalid_argument("RemoteArtSprites: the holder is required");
    }
    // A game without a window draws nothing.
    if (!m_Sprites) {
        return;
    }
    // The bundle may already be held, so the change event alone is not enough and Update also runs
    // once directly.
    m_Changed = m_Holder->OnBundleChanged().Subscribe([this] { Update(); });
    Update();
}

void RemoteArtSprites::Update() {
    if (!m_Sprites->SetAdded(RemoteArt::SpriteRows(m_Holder->Bundle().get()))) {
        engine::Log::Warning("Art bundle: its pictures could not be read");
    }
}

}  // namespace ProjectUtils
