#pragma once
// The game's sounds by name: loads a recipe file, renders every recipe once (at start) and
// hands out the shared clips. Unknown names give nullptr and a log line naming the sound.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
public:
    explicit AudioLibrary(int sampleRate = 48000) : sampleRate_(sampleRate) {}

    // Both add to what is already loaded (a later sound of the same name replaces the earlier)
    // and return false when the file or text could not be read at all.
    bool loadFile(const std::string& path);
    bool loadText(std::string_view jsonText, std::string_view sourceName);

    AudioClipPtr get(std::string_view name) const;
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

private:
    int sampleRate_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
