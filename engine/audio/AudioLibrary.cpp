#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace engine {

struct AudioLibrary::Slot {
    SoundRecipe recipe;
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable done;
    bool ready = false;  // under mutex
    AudioClipPtr clip;
    std::vector<std::string> warnings;
    bool logged = false;  // under mutex

    void render(int sampleRate) {
        std::vector<std::string> w;
        AudioClipPtr c = SoundSynth(sampleRate).render(recipe, &w);
        std::lock_guard lock(mutex);
        clip = std::move(c);
        warnings = std::move(w);
        ready = true;
        done.notify_all();
    }
    // On the asking thread: renders now unless a worker has it, then waits for it.
    AudioClipPtr take(int sampleRate) {
        if (!claimed.exchange(true)) render(sampleRate);
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return ready; });
        if (!logged) {
            logged = true;
            for (const auto& w : warnings) log::warn(w);
        }
        return clip;
    }
};

struct AudioLibrary::Silence {
    std::mutex mutex;
    bool unreadable = false;                    // a recipe file could not be read: any name may be lost
    std::set<std::string, std::less<>> broken;  // recipes skipped as bad
    std::set<std::string, std::less<>> logged;  // silent names already named in the log
    AudioClipPtr clip;                          // the one clip of silence all of them share
};

AudioLibrary::AudioLibrary(int sampleRate) : sampleRate_(sampleRate), silence_(std::make_unique<Silence>()) {}

AudioLibrary::~AudioLibrary() { joinWorkers(); }
AudioLibrary::AudioLibrary(AudioLibrary&&) noexcept = default;

// A tenth of a second of silence: long enough to be a clip every player and loop handles.
AudioClipPtr AudioLibrary::silence(std::string_view name, std::string_view why) const {
    std::lock_guard lock(silence_->mutex);
    if (silence_->logged.emplace(name).second) log::warn("audio: sound '", name, "' ", why, "; it stays silent");
    if (!silence_->clip)
        silence_->clip =
            makeClip("silence", sampleRate_, 1, std::vector<float>(static_cast<std::size_t>(sampleRate_ / 10)));
    return silence_->clip;
}

void AudioLibrary::joinWorkers() {
    for (auto& t : workers_) t.join();
    workers_.clear();
}

namespace {
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log::error("audio: cannot open sound recipes '", path, "'");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

bool AudioLibrary::loadFile(const std::string& path) {
    auto text = readFile(path);
    if (!text) {
        std::lock_guard lock(silence_->mutex);
        silence_->unreadable = true;
    }
    return text && load(*text, path, false);
}

bool AudioLibrary::loadText(std::string_view jsonText, std::string_view sourceName) {
    return load(jsonText, sourceName, false);
}

bool AudioLibrary::loadFileInBackground(const std::string& path) {
    auto text = readFile(path);
    if (!text) {
        std::lock_guard lock(silence_->mutex);
        silence_->unreadable = true;
    }
    return text && load(*text, path, true);
}

bool AudioLibrary::load(std::string_view jsonText, std::string_view sourceName, bool background) {
    std::vector<std::string> skipped;
    auto recipes = parseSoundRecipes(jsonText, sourceName, &skipped);
    {
        std::lock_guard lock(silence_->mutex);
        if (!recipes) silence_->unreadable = true;
        for (auto& name : skipped) silence_->broken.insert(std::move(name));
        if (recipes)
            for (const auto& r : *recipes) silence_->broken.erase(r.name);  // a later good one replaces it
    }
    if (!recipes) return false;
    joinWorkers();  // an earlier load's workers finish first: they hold its slots
    std::vector<std::shared_ptr<Slot>> slots;
    for (auto& r : *recipes) {
        auto slot = std::make_shared<Slot>();
        slot->recipe = std::move(r);
        slots.push_back(slot);
    }
    // Recipes are independent, so they render side by side on a few threads; the music loops
    // are most of the work.
    std::vector<std::shared_ptr<Slot>> order = slots;
    auto work = std::make_shared<std::atomic<std::size_t>>(0);
    const int rate = sampleRate_;
    auto worker = [order, work, rate] {
        for (std::size_t i = (*work)++; i < order.size(); i = (*work)++)
            if (!order[i]->claimed.exchange(true)) order[i]->render(rate);
    };
    // In the background, fewer: the frame loop runs beside them and must not be starved (a
    // frame longer than the engine's largest step loses game time).
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::min<std::size_t>({slots.size(), background ? std::size_t{2} : std::size_t{8}, cores});
    for (std::size_t t = background ? 0 : 1; t < threads; ++t) workers_.emplace_back(worker);
    if (!background) {
        worker();
        joinWorkers();
    }
    for (auto& s : slots) {
        // Rendered now: logs its warnings in recipe order, and a recipe that gave no clip is
        // not listed.
        if (!background && !s->take(rate)) {
            clips_.erase(s->recipe.name);
            std::lock_guard lock(silence_->mutex);
            silence_->broken.insert(s->recipe.name);
            continue;
        }
        clips_[s->recipe.name] = s;
    }
    return true;
}

double AudioLibrary::waitUntilRendered() const {
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& [name, slot] : clips_) slot->take(sampleRate_);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

AudioClipPtr AudioLibrary::get(std::string_view name) const {
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        bool broken = false, unreadable = false;
        {
            std::lock_guard lock(silence_->mutex);
            broken = silence_->broken.count(name) > 0;
            unreadable = silence_->unreadable;
        }
        if (broken) return silence(name, "has a recipe that cannot be made");
        if (unreadable) return silence(name, "is not known (the sound recipes could not be read)");
        log::warn("audio: no sound named '", name, "'");
        return nullptr;
    }
    AudioClipPtr clip = it->second->take(sampleRate_);
    if (!clip) return silence(name, "could not be rendered");
    return clip;
}

bool AudioLibrary::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

std::vector<std::string> AudioLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace engine
