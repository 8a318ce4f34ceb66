#pragma once
// An interface picture made at run time (a photo read from a file), drawn into its UIRect.
// The picture is given by code; scene files set only the tint and whether the picture keeps
// its proportions (then it is centred and as large as fits). Without a picture nothing is drawn.
//
// The picture lives in the frame renderer's texture store from its first draw until it is
// replaced or the component goes; a new picture bumps nothing else.
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class TextureStore;

class RawImage : public Component {
public:
    Color color{1, 1, 1, 1};
    bool preserveAspect = true;
    bool raycastTarget = false;

    ~RawImage() override;
    // Shows `picture` (RGBA8); an empty one shows nothing.
    void setPicture(Bitmap picture);
    const Bitmap& picture() const { return picture_; }
    // Where the picture lands in canvas pixels (inside the UIRect); empty without a picture.
    Rect pictureRect() const;

    bool hitTest(Vec2 canvasPoint, HitDepth& depth) const override;
    bool canvasBounds(Rect& out) const override;
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    static void Register(ClassBuilder<RawImage>& b);

private:
    void dropTexture();
    Bitmap picture_;
    bool changed_ = false;           // the picture is newer than the texture
    TextureStore* store_ = nullptr;  // where texture_ lives (the frame renderer's, whole run)
    uint32_t texture_ = 0;           // 0: not uploaded
};

}  // namespace engine
