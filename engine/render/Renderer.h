#pragma once
// The backend interface every frame draws through. A frame is beginFrame(clear) -> draw(list)...
// -> endFrame(). Draw lists are in canvas pixels; the renderer letterboxes the canvas into its
// output (see Letterbox) and paints the bars in barColor(). Nothing is drawn outside the canvas.
// Blending is straight (non-premultiplied) alpha "over": rgb = src*a + dst*(1-a),
// a = a_src + a_dst*(1-a_src); vertex colours multiply texels.
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color clear) = 0;
    virtual void draw(const DrawList& list) = 0;
    virtual void endFrame() = 0;
    // The output as RGBA8 at output size (the whole window, bars included).
    virtual Bitmap readPixels() = 0;

    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    // The window was resized (the next frame uses the new size).
    virtual void setOutputSize(int width, int height) = 0;

    Letterbox letterbox() const { return Letterbox::fit(outputWidth(), outputHeight()); }
    // Output pixels per canvas pixel: pass it to drawSprite and the text renderer for sharpness.
    float outputScale() const { return letterbox().scale; }
    Color barColor() const { return bars_; }
    void setBarColor(Color c) { bars_ = c; }

private:
    Color bars_{0, 0, 0, 1};
};

}  // namespace engine
