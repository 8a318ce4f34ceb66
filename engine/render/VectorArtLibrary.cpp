/*
 * Fills a map of sprites by name from JSON files and answers lookups from it. loadFolder() gathers
 * the paths and passes each to loadFile(), which parses, keeps the error messages and stores the
 * sprite under the name it carries, so files that share a name end as one entry, the last loaded.
 * find() then hands out pointers into that map.
 */
#include "engine/render/VectorArtLibrary.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

size_t VectorArtLibrary::loadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::string message = folder + ": not a folder";
        log::error("art: ", message);
        errors_.push_back(message);
        return 0;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path().string());
    std::sort(files.begin(), files.end());  // a stable order, so duplicate names resolve the same way
    size_t loaded = 0;
    for (const std::string& f : files) loaded += loadFile(f) ? 1 : 0;
    return loaded;
}

bool VectorArtLibrary::loadFile(const std::string& path) {
    std::vector<std::string> errors;
    auto sprite = VectorSprite::loadFile(path, errors);
    for (const std::string& e : errors) log::error("art: ", e);
    errors_.insert(errors_.end(), errors.begin(), errors.end());
    // Errors and a sprite can come together: bad shapes are reported while the good ones still
    // load.
    if (!sprite) return false;
    std::string name = sprite->name();
    if (auto it = sourceOf_.find(name); it != sourceOf_.end())
        log::warn("art: ", path, ": sprite \"", name, "\" replaces the one from ", it->second);
    sourceOf_[name] = path;
    // Assigning to an existing entry keeps its address, and unordered_map does not move elements
    // when it grows, so pointers from find() hold.
    sprites_.insert_or_assign(name, std::move(*sprite));
    return true;
}

uint64_t VectorArtLibrary::nextSerial() {
    // Starts at 1 so that no library matches the 0 a fresh SpriteLookup holds; relaxed order is
    // enough because only uniqueness matters.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

const VectorSprite* VectorArtLibrary::find(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return &it->second;
    if (!warnedMissing_[name]) {
        warnedMissing_[name] = true;
        log::warn("art: no sprite named \"", name, "\"");
    }
    return nullptr;
}

std::vector<std::string> VectorArtLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : sprites_) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
