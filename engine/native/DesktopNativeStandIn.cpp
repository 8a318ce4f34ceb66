#include "engine/native/DesktopNativeStandIn.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/clock/Ticks.h"
#include "engine/clock/WallClock.h"
#include "engine/core/FileNames.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBitmaps.h"
#include "engine/native/NativeVideoOverlay.h"
#include "engine/native/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

namespace {

// Pairs a method name with the member function that answers it. The name is only a view, so it
// must refer to text that outlives the table, as string literals do.
struct Handler {
    std::string_view method;
    void (DesktopNativeStandIn::*answer)(const std::vector<std::string>&);
};

// Methods the analytics service receives.
constexpr std::string_view kAnalyticsMethods[] = {"FlurryCall", "FlurryCall2"};

}  // namespace

// Treats the two settings independently: an absent one keeps its default silently, a malformed one
// keeps it with a warning.
DesktopStandInSettings DesktopStandInSettings::parse(const std::optional<std::string>& videoReady,
                                                     const std::optional<std::string>& videoSeconds) {
    DesktopStandInSettings s;
    if (videoReady) {
        const std::string& v = *videoReady;
        if (v == "yes") s.videoReady = VideoReady::Always;
        else if (v == "no") s.videoReady = VideoReady::Never;
        else {
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // The end pointer must reach the terminator, so "3x" is refused although strtol reads
            // 3 from it. A number too large for long comes back clamped to its limit and fails the
            // upper bound.
            if (!v.empty() && end && *end == '\0' && n >= 1 && n <= 1000000) {
                s.videoReady = VideoReady::EveryNth;
                s.everyNth = static_cast<int>(n);
            } else {
                log::warn("video-ready takes yes, no or a whole number N >= 1 (every Nth ask); \"", v,
                          "\" ignored, videos are always ready");
            }
        }
    }
    if (videoSeconds) {
        char* end = nullptr;
        double secs = std::strtod(videoSeconds->c_str(), &end);
        // The same whole-text rule applies, so "12s" is refused. "nan" parses, but fails both
        // comparisons and is refused too.
        if (!videoSeconds->empty() && end && *end == '\0' && secs >= 0.1 && secs <= 600)
            s.videoSeconds = static_cast<float>(secs);
        else
            log::warn("video-seconds takes seconds from 0.1 to 600; \"", *videoSeconds, "\" ignored, videos last ",
                      s.videoSeconds, " s");
    }
    return s;
}

DesktopNativeStandIn::DesktopNativeStandIn(Engine& engine, NativeInbox& inbox, DesktopStandInSettings settings)
    : urlOpener(openUrl), folderOpener(openFolder), engine_(engine), inbox_(inbox), settings_(std::move(settings)) {}

std::filesystem::path DesktopNativeStandIn::analyticsPath() const {
    return engine_.config().dataDir / "analytics.jsonl";
}

void DesktopNativeStandIn::call(std::string_view method, const std::vector<std::string>& args) {
    // Recorded before any dispatch, so the history also holds analytics calls and methods without
    // a handler.
    history_.push_back({std::string(method), args});
    for (auto m : kAnalyticsMethods)
        if (m == method) {
            appendAnalytics(method, args);
            return;
        }
    // Names are matched exactly, including case. A new answer needs a row here; without one its
    // method is only recorded.
    static const Handler kHandlers[] = {
        {"HaveWW", &DesktopNativeStandIn::onHaveWW},
        {"ShowVideo", &DesktopNativeStandIn::onShowVideo},
        {"ShowExitPanel", &DesktopNativeStandIn::onShowExitPanel},
        {"moveToBack", &DesktopNativeStandIn::onMoveToBack},
        {"Rate", &DesktopNativeStandIn::onRate},
        {"MoreGames", &DesktopNativeStandIn::onMoreGames},
        {"createDirectoryAndSaveFile", &DesktopNativeStandIn::onSaveToGallery},
        {"ShareMore", &DesktopNativeStandIn::onShareMore},
    };
    for (auto& h : kHandlers)
        if (h.method == method) {
            (this->*h.answer)(args);
            return;
        }
    // Ads, sharing and the rest have nothing to show on the desktop: recorded only.
    log::debug("native stand-in: ", method, " recorded");
}

void DesktopNativeStandIn::appendAnalytics(std::string_view method, const std::vector<std::string>& args) {
    nlohmann::ordered_json line = {
        {"time", Ticks::formatIso(engine_.clock().localNowTicks())}, {"method", std::string(method)}, {"args", args}};
    std::ofstream out(analyticsPath(), std::ios::app);
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) {
        if (!analyticsFailed_)
            log::warn("native stand-in: cannot append to ", analyticsPath().string(),
                      "; analytics events are recorded in memory only from now on");
        analyticsFailed_ = true;
    }
}

void DesktopNativeStandIn::onHaveWW(const std::vector<std::string>&) {
    // Counts asks in every mode. With everyNth at 3, asks 3, 6 and 9 find a video ready; a zero
    // everyNth would divide by zero, and parse accepts only 1 or more.
    ++asks_;
    bool ready = false;
    switch (settings_.videoReady) {
        case DesktopStandInSettings::VideoReady::Always: ready = true; break;
        case DesktopStandInSettings::VideoReady::Never: ready = false; break;
        case DesktopStandInSettings::VideoReady::EveryNth: ready = asks_ % settings_.everyNth == 0; break;
    }
    // When no video is ready nothing is posted, so the game learns it only from the absence of an
    // answer.
    if (ready) inbox_.post({settings_.answers.receiver, settings_.answers.videoReady, ""});
}

void DesktopNativeStandIn::onShowVideo(const std::vector<std::string>& args) {
    std::string id = args.empty() ? std::string() : args.front();
    NativeVideoOverlay::show(engine_, std::move(id), settings_.videoSeconds,
                             {settings_.answers.receiver, settings_.answers.videoEnded}, settings_.videoLook);
}

void DesktopNativeStandIn::onShowExitPanel(const std::vector<std::string>&) {
    inbox_.post({settings_.answers.receiver, settings_.answers.noExitAd, ""});
}

void DesktopNativeStandIn::onMoveToBack(const std::vector<std::string>&) {
    if (!engine_.quitRequested()) engine_.Quit();
}

// Checks run from the link itself to the permission to open it, so a refused link is reported even
// when opening is turned off.
void DesktopNativeStandIn::open(std::string_view what, const std::string& url) {
    if (url.empty()) {
        log::info("native stand-in: ", what, " has no link on the desktop");
        return;
    }
    if (!isOpenableUrl(url)) {
        log::warn("native stand-in: ", what, " link refused (only http, https and market links): \"", url, "\"");
        return;
    }
    if (!settings_.opensLinks) {
        log::info("native stand-in: ", what, " would open ", url);
        return;
    }
    if (urlOpener) urlOpener(url);
}

void DesktopNativeStandIn::onRate(const std::vector<std::string>&) { open("Rate", settings_.rateUrl); }
void DesktopNativeStandIn::onMoreGames(const std::vector<std::string>&) { open("MoreGames", settings_.moreGamesUrl); }

// The phone's gallery call throws when it cannot save the picture, and the capture that asked
// ends there; this does the same, so the game never opens a preview the gallery lacks.
void DesktopNativeStandIn::onSaveToGallery(const std::vector<std::string>& args) {
    auto* bitmaps = engine_.services().get<NativeBitmaps>();
    const Bitmap* picture = bitmaps && !args.empty() ? bitmaps->find(args[0]) : nullptr;
    if (!picture) throw std::runtime_error("createDirectoryAndSaveFile got no bitmap; nothing saved");
    const std::string name = args.size() > 1 ? args[1] : std::string();
    if (!isPlainFileName(name))
        throw std::runtime_error("createDirectoryAndSaveFile refuses the file name \"" + name +
                                 "\" (a bare file name only); nothing saved");
    if (settings_.galleryDir.empty()) {
        log::warn(
            "native stand-in: no pictures folder is known on this desktop; the picture stays in the game's folder");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(settings_.galleryDir, ec);
    const std::filesystem::path target = distinctPath(settings_.galleryDir, name);
    const std::vector<uint8_t> png = encodePng(*picture, true);
    bool written = false;
    {
        std::ofstream out(target, std::ios::binary);
        if (!png.empty() && out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        out.close();
        written = !png.empty() && out;
    }
    if (!written) {
        std::filesystem::remove(target, ec);  // a part of a picture is no picture
        throw std::runtime_error("the picture could not be saved to " + target.string());
    }
    savedAs_[name] = target;
    log::info("native stand-in: picture saved to ", target.string());
}

void DesktopNativeStandIn::onShareMore(const std::vector<std::string>& args) {
    // The desktop has no share sheet: the folder with the pictures is where the player picks
    // one to send. Only a folder that holds the picture is opened.
    if (settings_.galleryDir.empty()) {
        log::info("native stand-in: ShareMore has no pictures folder to open");
        return;
    }
    const std::string name = args.empty() ? std::string() : args.front();
    std::filesystem::path picture;
    if (auto it = savedAs_.find(name); it != savedAs_.end()) picture = it->second;
    else if (isPlainFileName(name)) picture = settings_.galleryDir / name;
    std::error_code ec;
    if (picture.empty() || !std::filesystem::is_regular_file(picture, ec)) {
        log::warn("native stand-in: ShareMore: the picture \"", name, "\" is not in ", settings_.galleryDir.string(),
                  "; nothing opened");
        return;
    }
    if (!settings_.opensLinks) {
        log::info("native stand-in: ShareMore would open ", settings_.galleryDir.string());
        return;
    }
    if (folderOpener) folderOpener(settings_.galleryDir);
}

void DesktopNativeStandIn::answerMicrophonePermission(bool granted) {
    // Both the receiver and the method name must be set, since a message lacking either could not
    // be delivered.
    if (settings_.answers.permissionReceiver.empty() || settings_.answers.microphonePermission.empty()) {
        log::warn("native stand-in: no receiver is set for the microphone permission answer; none sent");
        return;
    }
    inbox_.postHeldForReceiver(
        {settings_.answers.permissionReceiver, settings_.answers.microphonePermission, granted ? "true" : "false"});
}

}  // namespace engine
