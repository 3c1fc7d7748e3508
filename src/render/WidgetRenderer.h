#pragma once

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/text/FontStyle.h"
#include "engine/widgets/text/ITextMeasurer.h"
#include "render/Renderer.h"

namespace engine::widgets {
class Image;
class Mesh;
class Text;
}  // namespace engine::widgets

namespace engine::render {

// Draws the widget tree: images as sprites (emoji glyphs or palette shapes), texts with their
// style tags and inline sprites, masks as clipping and canvas groups' alpha. It measures text with
// the renderer's fonts, so layout and drawing agree: hand it to the event system as its measurer.
class WidgetRenderer final : public widgets::ITextMeasurer {
public:
    static constexpr float CornerRadius = 12.0f;

    // Both must outlive this.
    WidgetRenderer(Renderer& renderer, const Sprites& sprites);

    // The running scenes in drawing order.
    void Draw(SceneManager& scenes);
    void Draw(GameObject& root);

    float MeasureWidth(std::string_view text, float size, widgets::FontStyle style) override;
    float LineHeight(float size) override;

private:
    void DrawObject(GameObject& object, float alpha);
    // The glyph sprites of the active objects' images, hidden by a mask or not.
    void CollectGlyphs(GameObject& object, std::vector<Renderer::GlyphBox>& glyphs) const;
    // An image as a mesh, for its object's mesh modifiers; false for glyph sprites, drawn as they are.
    bool BuildImageMesh(const widgets::Image& image, const Rect& rect, widgets::Mesh& mesh) const;
    void DrawMesh(const widgets::Mesh& mesh, Rgba tint, float alpha);
    void DrawSprite(const std::string& name, const Rect& rect, Rgba colour, const Rect* fillClip);
    void DrawText(GameObject& object, widgets::Text& text, float alpha);

    Renderer& m_Renderer;
    const Sprites& m_Sprites;
    std::vector<Rect> m_Clips;                 // canvas space, innermost last
    std::vector<Renderer::Vertex> m_Vertices;  // reused by every mesh drawn
    std::string m_PreparedScene;               // whose first frame's glyphs were decoded together
};

}  // namespace engine::render
