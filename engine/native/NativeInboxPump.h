#pragma once
// Delivers the native inbox once a frame. It sits on an object of the persistent scene that
// the native setup creates before any scene loads, so its Update is the first of every frame:
// messages that arrived during frame N reach the game at the start of frame N+1's Update,
// after input and physics and before any game component updates.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class NativeInboxPump : public Component {
public:
    void Update() override;
    static void Register(ClassBuilder<NativeInboxPump>& b);
};

}  // namespace engine
