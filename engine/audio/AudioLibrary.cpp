#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <sstream>

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioLibrary::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log::error("audio: cannot open sound recipes '", path, "'");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str(), path);
}

bool AudioLibrary::loadText(std::string_view jsonText, std::string_view sourceName) {
    const auto recipes = parseSoundRecipes(jsonText, sourceName);
    if (!recipes) return false;
    // Recipes are independent, so they render side by side on a few threads; the music loops
    // are most of the work. Results (and warnings) are collected in recipe order.
    const SoundSynth synth(sampleRate_);
    const std::size_t count = recipes->size();
    std::vector<AudioClipPtr> clips(count);
    std::vector<std::vector<std::string>> warnings(count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) clips[i] = synth.render((*recipes)[i], &warnings[i]);
    };
    const std::size_t threads = std::min<std::size_t>({count, 8, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (std::size_t i = 0; i < count; ++i) {
        for (const auto& w : warnings[i]) log::warn(w);
        if (clips[i]) clips_[(*recipes)[i].name] = std::move(clips[i]);
    }
    return true;
}

AudioClipPtr AudioLibrary::get(std::string_view name) const {
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        log::warn("audio: no sound named '", name, "'");
        return nullptr;
    }
    return it->second;
}

bool AudioLibrary::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

std::vector<std::string> AudioLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace engine
