/*
 * Fits the camera once, on Awake, and leaves it alone without a screen width or two settings in
 * each list.
 */
#include "game/home/CameraControllAspect.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"

void CameraControllAspect::Awake() {
    engine::Vec2 screen = engine().screenSize();
    if (screen.x <= 0 || FocalLenght.size() < 2 || LensShiftY.size() < 2) return;
    float r = screen.y / screen.x;
    chosen = r >= 1.74f ? 0 : 1;
    if (!Cam) return;
    float focal = FocalLenght[chosen] > 0 ? FocalLenght[chosen] : 50;
    // Size 5 at focal length 100 becomes 2.5; a shift of 0.1 then lifts the camera by 0.5, so the
    // size comes first.
    Cam->orthographicSize = Cam->orthographicSize * 50 / focal;
    Cam->gameObject()->transform.position.y += LensShiftY[chosen] * 2 * Cam->orthographicSize;
}

void CameraControllAspect::Register(engine::ClassBuilder<CameraControllAspect>& b) {
    b.field("FocalLenght", &CameraControllAspect::FocalLenght);
    b.field("LensShiftY", &CameraControllAspect::LensShiftY);
    b.field("Cam", &CameraControllAspect::Cam);
    b.field("chosen", &CameraControllAspect::chosen);
}

ZUZU_REGISTER_COMPONENT(CameraControllAspect)
