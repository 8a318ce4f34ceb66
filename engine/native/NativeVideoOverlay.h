#pragma once
// The desktop stand-in's rewarded "video": a screen of its own above everything the game draws,
// built at runtime from the interface components (UIRect, Image, Text, Canvas, by registry name)
// on an object of the persistent scene, so it shows above whatever screen asked. Its canvas
// sorts above every canvas of the game, and it is the input's modal layer while it plays: every
// touch lands on it and the back key is its alone (nothing under it reacts).
//
// It counts real time (a paused game does not pause an ad) and shows the seconds left and a
// bar of the time watched. Watched to the end it posts the game's "video ended" answer with the
// id to the native inbox and goes. Closed early (its close button or the back key) it posts
// nothing, as a device's video that is not watched to the end sends no message, and says so: a
// short notice stays for kNoticeSeconds after the screen has gone (it takes no touches).
//
// What it looks like and says comes from the game (VideoLook): the texts by key through the
// game's text lookup, the pictures by vector sprite name. Without them it draws plain boxes.
//
// Objects (scene "DontDestroyOnLoad"):
//   NativeVideo              Canvas (on top), UIRect 1080x1920, Image (backdrop), this component
//     NativeVideo/Title      Text: the title in the player's language
//     NativeVideo/Screen     Image: the video's picture
//     NativeVideo/Progress   Image (track); child Fill: Image filled by the time watched
//     NativeVideo/Countdown  Text: whole seconds left
//     NativeVideo/Close      Image, NativeVideoCloseButton
//     NativeVideo/Notice     Image with child Text: shown once closed early
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

// How the game wants its video screen to look and read.
struct VideoLook {
    std::string titleKey;      // text key of the title (empty: "Video")
    std::string noticeKey;     // text key of the notice of an early close (empty: a plain English one)
    std::string screenSprite;  // the video's picture (empty: a plain box)
    std::string closeSprite;   // the close button (empty: a round box with an X)
};

class NativeVideoOverlay : public Component {
public:
    static constexpr int kOnTop = 100000;  // sorting order above every canvas of the game
    static constexpr float kNoticeSeconds = 2.5f;

    std::string videoId;              // the id ShowVideo was given
    std::string answerTarget;         // the component class told when the video ran to the end
    std::string answerOperation;      // and its operation, given the id
    float seconds = 3;                // length of the stand-in video, real seconds (> 0)
    float remaining = 3;              // real seconds left
    float noticeLeft = 0;             // real seconds the notice of an early close stays
    GameObject* countdown = nullptr;  // the countdown label (may be null)
    GameObject* progress = nullptr;   // the bar's fill (may be null)
    GameObject* notice = nullptr;     // the notice of an early close (may be null)

    // Builds the overlay objects and starts it. Replaces (ends) one already showing.
    struct Answer {
        std::string target, operation;
    };
    static NativeVideoOverlay* show(Engine& engine, std::string videoId, float seconds, Answer answer,
                                    const VideoLook& look = {});
    // The overlay now playing, or null (a notice left by an early close is not playing).
    static NativeVideoOverlay* current(Engine& engine);

    // The player closes it before the end: nothing is sent, and the notice says so.
    void Close();

    void Update() override;
    static void Register(ClassBuilder<NativeVideoOverlay>& b);

private:
    void showRemaining();
    void end(bool withNotice);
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
