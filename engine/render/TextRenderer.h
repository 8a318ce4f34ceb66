#pragma once
// Text with SDL2_ttf in DejaVu Sans (regular) and DejaVu Sans Bold: layout (size in canvas
// pixels, alignment in a box, word wrap, line spacing, rich-text tags), measurement, and
// rasterisation into RGBA textures of the TextureStore.
// Text is rasterised at the output scale (canvas px x window scale) and drawn 1:1 on output
// pixels, so it is sharp in any window. A cache keyed by everything that changes the pixels
// (text, face, size, colour, wrap, alignment, spacing, output scale) makes static text free
// per frame; entries unused for `evictAfterFrames` frames are dropped with their textures.
// Rich text: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> (nestable), <b> ... </b>.
// Anything else in angle brackets is plain text. Words longer than the wrap width stay whole
// on their own line. '\n' breaks a line.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/TextureStore.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Regular, Bold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    FontFace face = FontFace::Regular;
    float size = 40;          // canvas pixels (the font's em size)
    Color color{1, 1, 1, 1};  // default colour (rich tags override it)
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float wrapWidth = 0;    // canvas pixels; 0 = no wrapping
    float lineSpacing = 1;  // multiple of the font's line height, > 0
    bool richText = true;   // parse <color> and <b> tags
};

struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool bold = false;
    float x = 0;      // canvas pixels from the line's left edge
    float width = 0;  // canvas pixels
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;  // canvas pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    Vec2 size;             // canvas pixels: widest line x all lines
    float lineHeight = 0;  // canvas pixels, spacing included
};

class TextRenderer {
public:
    // Empty paths mean the DejaVu fonts of fonts-dejavu-core.
    explicit TextRenderer(TextureStore& textures, std::string regularFont = "", std::string boldFont = "",
                          int evictAfterFrames = 120);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when a font could not be opened (logged once); drawing then does nothing and
    // measuring estimates, so layouts still have sizes.
    bool available() const { return available_; }

    TextLayout layout(std::string_view text, const TextStyle& style, float outputScale = 1);
    Vec2 measure(std::string_view text, const TextStyle& style, float outputScale = 1) {
        return layout(text, style, outputScale).size;
    }

    struct Rasterized {
        TextureId texture = 0;  // 0 when nothing could be drawn (empty text, no font)
        Vec2 size;              // canvas pixels the texture covers
        Vec2 pixelSize;         // texture size in output pixels
    };
    // The cached texture for this text, rasterising it on a miss.
    Rasterized rasterize(std::string_view text, const TextStyle& style, float outputScale);

    // Draws the text aligned inside `box` (canvas pixels, under the list's current transform).
    // `output` gives the scale to rasterise at and, for unrotated text, lets the quad snap to
    // whole output pixels. Returns the rectangle the text covers (canvas pixels, local).
    Rect draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box, const Letterbox& output);

    // Ends a drawn frame: texts not drawn for the cache's span of frames go.
    void endFrame();
    // Frames that passed undrawn before the one about to be drawn (a headless game draws only
    // for a screenshot): they age the cache as drawn ones do, so what a screenshot drew goes
    // once as many game frames have gone by as in a window, not after that many screenshots.
    void skipFrames(uint64_t frames) { frame_ += frames; }
    void clearCache();
    uint64_t rasterizations() const { return rasterizations_; }
    size_t cacheSize() const { return cache_.size(); }

private:
    struct Span {
        std::string text;
        Color color;
        bool bold;
    };
    std::vector<Span> parse(std::string_view text, const TextStyle& style) const;
    TTF_Font* font(bool bold, int pixelSize);
    float textWidth(TTF_Font* f, const std::string& s, int pixelSize);
    // Layout in output pixels at `pixelSize`.
    TextLayout layoutPixels(std::string_view text, const TextStyle& style, int pixelSize, float& lineSkip);

    struct Entry {
        Rasterized result;
        uint64_t lastUsed = 0;
    };
    // What the pixels depend on. Looked up every frame for every text on screen, so it is
    // compared field by field rather than formatted into a string.
    struct Key {
        int face = 0, pixelSize = 0, hAlign = 0;
        uint32_t color = 0;
        float wrap = 0, lineSpacing = 0;
        bool richText = false;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    TextureStore& textures_;
    std::string paths_[2];
    bool available_ = false;
    bool ttfInit_ = false;
    static constexpr size_t kMaxOpenFonts = 32;
    std::unordered_map<uint64_t, TTF_Font*> fonts_;  // (bold << 32 | pixel size) -> font
    std::unordered_map<Key, Entry, KeyHash> cache_;
    Key probe_;  // the key being looked up, its text's storage kept from call to call
    uint64_t frame_ = 0;
    uint64_t rasterizations_ = 0;
    int evictAfter_;
};

}  // namespace engine
