#pragma once
// Writes an animator's pose to an object tree. Channel names (docs/animation-format.md, "Rig
// channels"):
//   "Target.prop"        Target = a descendant's name ("Head") or relative path ("Head/LidL"),
//                        prop = x | y (local position, world units) | rotation (degrees about z)
//                        | scaleX | scaleY | scale (both) | visible (> 0.5 = active)
//                        | alpha (the SpriteRenderer's colour alpha, 0..1)
//   "Target:slot.alpha"  alpha (0..1) of the material of a colour slot on Target's SpriteRenderer
//   "Target:slot.hue"    hue shift (degrees) of that material
// An empty Target ("" before the dot, ".rotation") is the rig's own object.
//
// Channels are relative to the scene's pose, so one controller drives rigs of different
// proportions (the small and the grown-up pet share one animator): x, y, rotation and hue are
// offsets added to the bind value (rest = 0), scaleX, scaleY and scale are factors on it
// (rest = 1); visible and the alphas are absolute, with the scene's value as their rest.
// A property is written only when its animated value moves, so what no clip changes stays free
// for game code (the pet's controller shows food crumbs and sets the dirt alpha itself).
// Unknown targets are logged once per channel. Runs in LateUpdate, after every Update.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class AnimatorComponent;
class SpriteRenderer;

class Rig : public Component {
public:
    AnimatorComponent* animator = nullptr;  // the animator to read; default: the nearest on this object or above

    void Start() override;
    void LateUpdate() override;
    // Binds channels not bound yet and writes the pose (LateUpdate calls it; tests and benches too).
    void Apply();
    int boundCount() const { return static_cast<int>(bindings_.size()); }
    // Sets the alpha (0..1) of a colour slot's material on every sprite of the rig's tree (the
    // dirt and frost overlays of a body drawn in several parts). Sprites without it ignore it.
    void SetSlotAlpha(std::string slot, float alpha);

    static void Register(ClassBuilder<Rig>& b);

private:
    enum class Prop { X, Y, Rotation, ScaleX, ScaleY, Scale, Visible, Alpha, SlotAlpha, SlotHue, None };
    struct Binding {
        int channel = -1;
        Prop prop = Prop::None;
        GameObject* target = nullptr;
        SpriteRenderer* sprite = nullptr;
        std::string slot;
        float bind = 0;     // the property as the scene set it
        float last = 0;     // the channel value last applied (starts at rest)
        bool fresh = true;  // bound after the animator's last update: its pose value is not computed yet
    };
    void bindNew();
    bool resolve(const std::string& channel, Binding& b);
    float read(const Binding& b) const;
    static float restValue(Prop p, float bind);
    void write(Binding& b, float v);

    std::vector<Binding> bindings_;
    size_t seenChannels_ = 0;
};

}  // namespace engine
