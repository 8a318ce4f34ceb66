#pragma once
// The desktop stand-in's rewarded "video": a full-screen panel with a countdown and a close
// button, built at runtime from the interface components (UIRect, Image, Text, by registry
// name) on an object of the persistent scene, so it shows above whatever screen asked.
// It counts real time (a paused game does not pause an ad). Watched to the end it posts
// the game's "video ended" answer with the id to the native inbox; closed early it posts nothing, as a device's
// video that is not watched to the end sends no message.
//
// Objects (scene "DontDestroyOnLoad"):
//   NativeVideo            UIRect 1080x1920, Image (dim backdrop, takes touches), this component
//     NativeVideo/Title    Text: the language's "video" text
//     NativeVideo/Countdown Text, whole seconds left
//     NativeVideo/Close    UIRect 140x140, Image, NativeVideoCloseButton; child Label Text "X"
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class NativeVideoOverlay : public Component {
public:
    std::string videoId;          // the id ShowVideo was given
    std::string answerTarget;     // the component class told when the video ran to the end
    std::string answerOperation;  // and its operation, given the id
    float seconds = 3;            // length of the stand-in video, real seconds (> 0)
    float remaining = 3;          // real seconds left
    GameObject* countdown = nullptr;  // the countdown label (may be null)

    // Builds the overlay objects and starts it. Replaces (closes) one already showing.
    struct Answer {
        std::string target, operation;
    };
    static NativeVideoOverlay* show(Engine& engine, std::string videoId, float seconds, Answer answer);
    // The overlay now showing, or null.
    static NativeVideoOverlay* current(Engine& engine);

    // The player closes it before the end: nothing is sent.
    void Close();

    void Update() override;
    static void Register(ClassBuilder<NativeVideoOverlay>& b);

private:
    void showRemaining();
    bool finished_ = false;
};

// The overlay's close button: a tap closes the overlay it belongs to.
class NativeVideoCloseButton : public Component {
public:
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const Touch&) override;
    static void Register(ClassBuilder<NativeVideoCloseButton>& b);
};

}  // namespace engine
