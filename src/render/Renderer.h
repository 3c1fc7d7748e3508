#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "render/EmojiGlyphs.h"
#include "render/FontChain.h"
#include "render/FontFace.h"
#include "render/Letterbox.h"
#include "render/RenderError.h"
#include "render/RoundedShapes.h"
#include "render/ScaledGlyphs.h"
#include "render/SolidFills.h"
#include "render/SurfacePtr.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::render {

// Draws in canvas space (reference pixels, origin at the lower-left corner, y up) onto an SDL
// renderer, fitting the canvas into the renderer's output with letterbox bars. Text is rasterised
// at the output's pixel size, so it stays sharp in a large window, and the rasterised lines are
// kept in a bounded cache so that redrawing a frame costs only texture copies. Characters the text
// font lacks come from the fallback fonts, then from the emoji font.
class Renderer {
public:
    static constexpr std::string_view DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::string_view DefaultEmojiFontPath =
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The emoji font holds bitmaps of one size only; glyphs are scaled from it.
    static constexpr int EmojiNativeSize = 109;
    // Text sizes remembered at most, by pixel size, style and text.
    static constexpr std::size_t MaxMeasures = 4096;
    // Threads a new screen's emoji are decoded on at most.
    static constexpr unsigned MaxGlyphThreads = 8;
    static constexpr std::size_t DefaultTextureCacheCapacity = 512;
    static constexpr Rgba LetterboxColour{0, 0, 0, 255};

    struct Options {
        std::string FontPath = std::string(DefaultFontPath);
        std::string EmojiFontPath = std::string(DefaultEmojiFontPath);
        std::vector<FontFace> FallbackFonts = FontChain::DefaultFallbacks();
        Vector2 CanvasSize{390.0f, 844.0f};
        std::size_t TextureCacheCapacity = DefaultTextureCacheCapacity;
    };

    // Borrows renderer, which must outlive this. Throws RenderError when the text font cannot be
    // opened; a missing emoji font only turns glyphs off, with one warning.
    Renderer(SDL_Renderer* renderer, Options options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Vector2 GetCanvasSize() const { return m_CanvasSize; }
    void SetCanvasSize(Vector2 size) { m_CanvasSize = size; }

    // Fits the canvas into the current output size, paints the bars and clips drawing to the canvas.
    // Call once at the start of every frame.
    void BeginFrame();
    // Call once the frame is drawn, before presenting: a frame that drew nothing shows a black
    // canvas. (The canvas is cleared with the first drawing that does not cover it whole.)
    void EndFrame();
    const Letterbox& GetLetterbox() const { return m_Letterbox; }

    // Keeps each frame's picture in a texture and, when a frame draws exactly what the last one
    // drew on the same output, shows that picture again instead of drawing it: a still screen costs
    // one copy. When only some calls changed, only the pixels they paint (before and now) are drawn
    // again, with every call clipped to them. The frame's drawing is then recorded and done in EndFrame, so
    // the output holds the frame only once EndFrame returns. Off by default.
    void SetKeepsPicture(bool keep);
    bool KeepsPicture() const { return m_KeepPicture; }
    // The kept picture is gone (the renderer's textures were reset): the next frame draws whole.
    void ForgetPicture() { m_PictureValid = false; }
    // Frames that showed the kept picture instead of drawing, and frames that drew only the part
    // of it that changed.
    std::int64_t GetReusedFrameCount() const { return m_ReusedFrames; }
    std::int64_t GetPartlyDrawnFrameCount() const { return m_PartFrames; }

    // Fills the whole canvas.
    void Clear(Rgba colour);
    void FillRect(const Rect& rect, Rgba colour);
    // Corners are quarter circles of radius, at most half the shorter side.
    void FillRoundedRect(const Rect& rect, float radius, Rgba colour);

    struct Vertex {
        Vector2 Position;  // canvas space
        Rgba Colour;
        friend bool operator==(const Vertex&, const Vertex&) = default;
    };
    // Triangles of three indices each into vertices, colours blended across each triangle.
    // Indices outside vertices drop their triangle.
    void FillTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices);

    // TTF style bits for bold and italic text.
    enum TextStyle : int { Plain = 0, Bold = 1, Italic = 2 };

    // Size in canvas units of one line of text at size (reference pixels), as DrawText draws it.
    Vector2 MeasureText(std::string_view text, int size, int style = Plain);
    // One line; position is the lower-left corner of the line's box. Alpha fades the text.
    void DrawText(std::string_view text, Vector2 position, int size, Rgba colour, int style = Plain);

    // Limits drawing to rect (canvas space) within the current limit, until the matching PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    bool HasEmojiFont() const { return m_EmojiFont != nullptr; }
    // A colour emoji (UTF-8, may be a sequence) fitted into box, keeping its proportions, centred.
    // tint multiplies its colours; its alpha fades it. Without the emoji font nothing is drawn.
    void DrawGlyph(std::string_view glyph, const Rect& box, Rgba tint = {});
    // A glyph about to be drawn, and the box it is drawn in.
    struct GlyphBox {
        std::string Glyph;
        Rect Box;
    };
    // The glyphs this frame is about to draw: those not drawn before are decoded, and scaled to
    // their boxes, at once on several threads; the frame's end drops what it did not draw.
    void PrepareGlyphs(const std::vector<GlyphBox>& glyphs);

    // What the output holds now (call before presenting), as RGBA32 pixels of the output's size.
    SurfacePtr ReadPixels() const;
    void SaveScreenshot(const std::string& path) const;

    std::size_t GetCachedTextureCount() const { return m_Cache.size(); }
    FontChain& GetFonts() { return *m_Text; }
    // The game's language, for the forms of the ideographs Chinese, Japanese and Korean share.
    void SetTextLanguage(std::string_view language);

private:
    struct CachedTexture {
        SDL_Texture* Texture = nullptr;  // null: the line or glyph could not be drawn
        int Width = 0;
        int Height = 0;
        int Below = 0;  // rows under the line's box
    };
    using CacheList = std::list<std::pair<std::string, CachedTexture>>;

    // One drawing call of a recorded frame, with everything its pixels depend on.
    struct Command {
        enum class Kind { Clear, Fill, FillRounded, Triangles, Text, Glyph, PushClip, PopClip };
        Kind Type = Kind::Clear;
        Rect Area;
        Vector2 Position;
        float Radius = 0.0f;
        Rgba Colour;
        int Size = 0;
        int Style = 0;
        std::string Text;
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
        friend bool operator==(const Command&, const Command&) = default;
    };
    // A recorded frame: the output it was drawn for and its calls in order.
    struct Picture {
        int Width = 0;
        int Height = 0;
        Vector2 Canvas;
        std::uint64_t TextGeneration = 0;
        std::vector<Command> Commands;
        friend bool operator==(const Picture&, const Picture&) = default;
    };

    // The output's size and the canvas's place in it, for this frame.
    void FitCanvas(int& width, int& height);
    // Paints the bars and sets the canvas's clip, as a frame begins.
    void PaintFrameStart(int width, int height);
    // The recorded frame drawn into the kept picture (or straight to the output when no picture
    // can be kept), then shown.
    void DrawRecorded();
    void RunCommands(const Picture& picture);
    Command& Record(Command::Kind kind);
    // The output pixels where this frame differs from the kept picture, within the canvas; false
    // when the whole frame must be drawn (calls added, removed or of another kind, a clear, another
    // output or canvas).
    bool ChangedArea(Rect& area);
    // The output pixels a recorded call may paint, before clipping; empty for none.
    Rect PaintedBounds(const Command& command);
    // Sets SDL's clip to clip (output pixels), cut to the changed area while only that is drawn.
    void SetClip(const SDL_Rect& clip) const;
    // The kept picture's texture for the output's size; null when none can be made.
    SDL_Texture* PictureTexture(int width, int height);
    void DestroyPicture();

    void ApplyClip() const;
    void ClearCanvasIfPending() const;
    int PixelSize(int size) const;
    // The whole output pixels a glyph's picture of that size covers, fitted into box.
    SDL_Rect GlyphTarget(const Rect& box, int imageWidth, int imageHeight) const;
    const CachedTexture& TextTexture(std::string_view text, int pixelSize, Rgba colour, int style);
    // A glyph's picture at the font's size: only its size is kept, each scaled copy is made
    // from the picture itself. Zero when the glyph cannot be drawn.
    struct GlyphSize {
        int Width = 0;
        int Height = 0;
    };
    const GlyphSize& GlyphSizeOf(std::string_view glyph);
    const CachedTexture* FindCached(const std::string& key);
    const CachedTexture& StoreCached(std::string key, SDL_Surface* surface, int below = 0);
    void ClearCache();

    SDL_Renderer* m_Renderer;
    Options m_Options;
    Vector2 m_CanvasSize;
    Letterbox m_Letterbox;
    _TTF_Font* m_EmojiFont = nullptr;
    std::unique_ptr<EmojiGlyphs> m_EmojiGlyphs;  // while there is an emoji font
    std::unique_ptr<FontChain> m_Text;
    Rect m_CanvasClip;          // output pixels
    std::vector<Rect> m_Clips;  // output pixels, innermost last
    mutable bool m_CanvasClearPending = false;
    CacheList m_CacheOrder;  // most recent first
    std::unordered_map<std::string, CacheList::iterator> m_Cache;
    std::set<std::string, std::less<>> m_WarnedGlyphs;
    std::unordered_map<std::string, GlyphSize> m_GlyphSizes;
    std::unordered_map<std::string, FontChain::Size> m_Measures;
    mutable SolidFills m_Fills;
    RoundedShapes m_Shapes;
    std::unique_ptr<ScaledGlyphs> m_ScaledGlyphs;

    bool m_KeepPicture = false;
    bool m_Recording = false;  // between BeginFrame and EndFrame while the picture is kept
    bool m_PictureValid = false;
    Picture m_Frame;  // this frame's calls while recording
    Picture m_Shown;  // what the kept picture holds
    SDL_Texture* m_PictureTexture = nullptr;
    int m_PictureWidth = 0;
    int m_PictureHeight = 0;
    std::uint64_t m_TextGeneration = 0;  // counts changes of how texts are drawn
    std::int64_t m_ReusedFrames = 0;
    std::int64_t m_PartFrames = 0;
    bool m_DrawingPart = false;  // only m_Part of the kept picture is being drawn again
    Rect m_Part;                 // output pixels, whole
};

}  // namespace engine::render
