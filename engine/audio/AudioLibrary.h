#pragma once
// The game's sounds by name: loads a recipe file, renders every recipe once and hands out the
// shared clips. Unknown names give nullptr and a log line naming the sound.
//
// A sound that cannot be made is silent, not missing: a recipe that was skipped as bad or
// rendered nothing, and every name at all when a recipe file could not be read or parsed
// (then nothing tells a typo from a lost sound), give a short clip of silence, and the log
// names each such sound once. So one bad recipe or a truncated file never keeps a scene from
// loading; the sounds it stood for are simply not heard.
//
// loadFile/loadText render everything before they return. loadFileInBackground parses now and
// renders on a few worker threads while the game starts: the first frame does not wait for
// the music. get() of a clip not rendered yet renders it on the spot, or waits for the worker
// that has it, so a clip is always whole when handed out, and a sound is never played late.
// Synthesis warnings are logged by the thread that first asks for the clip (log sinks are not
// thread-safe), or by waitUntilRendered().
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct SoundRecipe;

class AudioLibrary {
public:
    explicit AudioLibrary(int sampleRate = 48000);
    ~AudioLibrary();
    AudioLibrary(AudioLibrary&&) noexcept;  // the workers hold the slots, not the library
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // All add to what is already loaded (a later sound of the same name replaces the earlier)
    // and return false when the file or text could not be read at all.
    bool loadFile(const std::string& path);
    bool loadText(std::string_view jsonText, std::string_view sourceName);
    bool loadFileInBackground(const std::string& path);

    AudioClipPtr get(std::string_view name) const;
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

    // Blocks until every clip is rendered; logs what is left to log. Seconds it waited.
    double waitUntilRendered() const;

    struct Slot;  // one recipe, rendered once by whoever claims it first

private:
    bool load(std::string_view jsonText, std::string_view sourceName, bool background);
    void joinWorkers();
    AudioClipPtr silence(std::string_view name, std::string_view why) const;

    struct Silence;  // the names made silent and the ones already logged, under a mutex

    int sampleRate_;
    std::unique_ptr<Silence> silence_;
    std::map<std::string, std::shared_ptr<Slot>, std::less<>> clips_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
