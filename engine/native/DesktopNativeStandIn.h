#pragma once
// The native part as the desktop plays it. The game calls it by method name exactly as it
// would call the phone's; this answers the way the phone's would, so the same game code runs:
//  - every call is recorded (history(), the automation runner's native.count / native.last);
//  - the analytics calls ("FlurryCall", "FlurryCall2") are appended as JSON lines to
//    analytics.jsonl in the data folder: {"time": local ISO time, "method": ..., "args": [...]};
//    a write failure is logged once and the game goes on;
//  - "HaveWW" is answered with the "video ready" answer when a video is "ready" (setting video-ready:
//    yes, no, or N = every Nth ask);
//  - "ShowVideo" shows the video overlay (NativeVideoOverlay, setting video-seconds); watched
//    to the end it sends the "video ended" answer with the id, closed early nothing;
//  - "ShowExitPanel" sends the "no exit ad" answer: the desktop has no exit ad, so the game opens
//    its own exit menu;
//  - "moveToBack" (the phone sends the app to the back of its task list) quits: a desktop has
//    no task list to go back to, and a minimised fullscreen window would leave the player no
//    way out. It quits as closing the window does (every OnApplicationQuit runs, the host's loop
//    ends after the frame);
//  - "Rate" and "MoreGames" open the configured store links, if any, with the system's URL
//    opener (never a shell);
//  - "createDirectoryAndSaveFile" (a bitmap handle of NativeBitmaps, a file name) saves the
//    picture as a PNG in the gallery folder (setting galleryDir), made when missing, under
//    that name or, when a file of that name is there, a distinct one: the gallery never loses
//    a picture. A name with a folder in it, a missing bitmap or a picture that cannot be
//    written throws (as the phone's call does), so the capture that asked ends there;
//  - "ShareMore" (a file name) opens the gallery folder in the file manager, where the player
//    shares the picture the desktop's way (headless: recorded only), only when the folder holds
//    that picture (else a log line, and nothing opens);
//  - answerMicrophonePermission(granted) gives the permission answer the phone gives once a
//    run, held until the game's permission receiver is live (it lives in the house, which
//    loads after the start-up screens).
// Answers go through the inbox, so they reach the game on the next frame, never inside the
// call that asked.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/native/NativeInbox.h"
#include "engine/native/NativeVideoOverlay.h"
#include "engine/scene/NativeTransport.h"

namespace engine {

class Engine;

struct DesktopStandInSettings {
    enum class VideoReady { Always, Never, EveryNth };
    VideoReady videoReady = VideoReady::Always;
    int everyNth = 1;                  // with EveryNth: the Nth, 2Nth... ask finds a video (>= 1)
    float videoSeconds = 3;            // length of the overlay video, real seconds, 0.1–600
    bool opensLinks = true;            // false headless: links are recorded, not opened
    std::string rateUrl;               // the store page "Rate" opens (empty: none)
    std::string moreGamesUrl;          // the page "MoreGames" opens (empty: none)
    std::filesystem::path galleryDir;  // where gallery pictures go (empty: nowhere, logged)
    VideoLook videoLook;               // the video screen's texts and pictures, as the game draws them

    // How the game wants the native part's answers addressed: the component class that
    // receives them and the operation of each answer. The game's installer sets them; the
    // stand-in knows no game names of its own.
    struct Answers {
        std::string receiver;              // e.g. the game's bridge component
        std::string videoReady;            // a rewarded video is ready (answer to "HaveWW")
        std::string videoEnded;            // a video was watched to the end, with its id
        std::string noExitAd;              // there is no exit ad: the game opens its own exit menu
        std::string permissionReceiver;    // the component class that takes the microphone answer
        std::string microphonePermission;  // its operation, with "true" or "false"
    } answers;

    // From the host's settings "video-ready" and "video-seconds"; bad values are logged and
    // the defaults kept.
    static DesktopStandInSettings parse(const std::optional<std::string>& videoReady,
                                        const std::optional<std::string>& videoSeconds);
};

class DesktopNativeStandIn : public NativeTransport {
public:
    DesktopNativeStandIn(Engine& engine, NativeInbox& inbox, DesktopStandInSettings settings);

    void call(std::string_view method, const std::vector<std::string>& args) override;
    const std::vector<NativeCall>& history() const override { return history_; }

    // The microphone permission answer, as the phone sends it once the player has chosen.
    void answerMicrophonePermission(bool granted);

    // How links are opened; openUrl by default (tests replace it).
    std::function<bool(std::string_view)> urlOpener;
    // How the gallery folder is opened for "ShareMore"; openFolder by default (tests replace it).
    std::function<bool(const std::filesystem::path&)> folderOpener;

    const DesktopStandInSettings& settings() const { return settings_; }
    std::filesystem::path analyticsPath() const;
    int haveVideoAsks() const { return asks_; }

private:
    void appendAnalytics(std::string_view method, const std::vector<std::string>& args);
    void onHaveWW(const std::vector<std::string>& args);
    void onShowVideo(const std::vector<std::string>& args);
    void onShowExitPanel(const std::vector<std::string>& args);
    void onMoveToBack(const std::vector<std::string>& args);
    void onRate(const std::vector<std::string>& args);
    void onMoreGames(const std::vector<std::string>& args);
    void onSaveToGallery(const std::vector<std::string>& args);
    void onShareMore(const std::vector<std::string>& args);
    void open(std::string_view what, const std::string& url);

    Engine& engine_;
    NativeInbox& inbox_;
    DesktopStandInSettings settings_;
    std::vector<NativeCall> history_;
    int asks_ = 0;
    bool analyticsFailed_ = false;
    std::map<std::string, std::filesystem::path> savedAs_;  // gallery name asked -> the file written
};

}  // namespace engine
