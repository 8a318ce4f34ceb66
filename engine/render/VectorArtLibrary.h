#pragma once
// All vector sprites of a content folder (every *.json below it, subfolders included), looked up
// by sprite name. A bad file or shape is logged with its file and JSON path and skipped; the
// rest of the library still loads.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/VectorSprite.h"

namespace engine {

class VectorArtLibrary {
public:
    VectorArtLibrary() = default;
    VectorArtLibrary(const VectorArtLibrary&) = delete;  // a copy's sprites would be elsewhere under one serial
    VectorArtLibrary& operator=(const VectorArtLibrary&) = delete;
    // Loads (adds to) the library; returns the number of sprites loaded. Logs every error.
    size_t loadFolder(const std::string& folder);
    // Adds one file; false when nothing could be loaded from it.
    bool loadFile(const std::string& path);

    // Null (and a warning, once per name) for an unknown name. A sprite found stays where it is
    // for the library's life (loading more replaces contents in place, never removes).
    const VectorSprite* find(const std::string& name) const;
    // Names this library among all made in the process, so that a caller keeping what find()
    // returned knows whose it was (an address may be reused).
    uint64_t serial() const { return serial_; }
    bool contains(const std::string& name) const { return sprites_.count(name) != 0; }
    std::vector<std::string> names() const;
    size_t size() const { return sprites_.size(); }
    // Every error message logged so far ("file: path: message").
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::unordered_map<std::string, VectorSprite> sprites_;
    std::unordered_map<std::string, std::string> sourceOf_;
    std::vector<std::string> errors_;
    mutable std::unordered_map<std::string, bool> warnedMissing_;
    uint64_t serial_ = nextSerial();
    static uint64_t nextSerial();
};

// A sprite looked up by its name and kept while the name and the library stay the same: the
// drawing components ask for theirs every frame, and a name hashed per sprite per frame added
// up. An unknown name is asked for again (the library may load it later; it warns once).
class SpriteLookup {
public:
    const VectorSprite* find(const VectorArtLibrary& art, const std::string& name) {
        if (!found_ || in_ != art.serial() || name_ != name) {
            found_ = name.empty() ? nullptr : art.find(name);
            name_ = name, in_ = art.serial();
        }
        return found_;
    }
    // The last one found, or null.
    const VectorSprite* last() const { return found_; }
    // The last one found, if it was for this name.
    const VectorSprite* lastFor(const std::string& name) const { return name_ == name ? found_ : nullptr; }

private:
    const VectorSprite* found_ = nullptr;
    std::string name_;
    uint64_t in_ = 0;  // the library's serial
};

}  // namespace engine
