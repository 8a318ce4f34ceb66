#pragma once
// Receives the microphone permission answer from the app's native part and keeps the
// player's listening setting "MicOnOff" (0 = the pet may listen, 1 = switched off; default 0).
// EnableRecorder is the settings switch: it flips the setting, but only once the permission was
// granted. A grant itself never changes the player's choice; a refusal switches listening off.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PremisijeZaTalkinga : public engine::Component {
public:
    static inline PremisijeZaTalkinga* instance = nullptr;
    static inline bool hasRecPremission = false;  // the microphone permission was granted

    // From the native part: "true" or "false" (any letter case, surrounding blanks ignored).
    // Text that is neither is logged and changes nothing.
    void GivePremissionToRecordAudioFromAS(std::string granted);
    void EnableRecorder();
    void AskForRecordingPremission() {}  // the native part asks by itself

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<PremisijeZaTalkinga>& b);
};
