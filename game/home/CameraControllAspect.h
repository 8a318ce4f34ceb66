#pragma once
// Fits the house camera to the screen's shape: tall phone screens (height ÷ width of 1.74 or
// more) use element 0 of the settings, squarer tablet screens element 1.
//
// The house is drawn with an orthographic camera, so a "focal length" here is a zoom: the
// visible height is the camera's orthographic size × 50 ÷ focal length (50 shows it as laid
// out), and the lens shift moves the view up by that fraction of the visible height.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Camera;
}

class CameraControllAspect : public engine::Component {
public:
    std::vector<float> FocalLenght{50, 50};  // [0] tall screens, [1] square screens
    std::vector<float> LensShiftY{0, 0};     // fractions of the visible height
    engine::Camera* Cam = nullptr;
    int chosen = -1;  // the element used, for tests and tools

    void Awake() override;
    static void Register(engine::ClassBuilder<CameraControllAspect>& b);
};
