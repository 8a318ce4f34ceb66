#pragma once
// How opaque an interface object is as a whole: the product of the opacities of the controls
// it sits in (a button's face, icon and label fade together with the button).
namespace engine {
class GameObject;
float inheritedOpacity(const GameObject* o);
}  // namespace engine
