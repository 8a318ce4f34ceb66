#pragma once
// One game per save: the lock a game holds on its data folder, and what a second copy started
// on the same folder tells the player before it leaves without touching the save.
#include <filesystem>
#include <optional>

#include "engine/core/FolderLock.h"

namespace zuzu {

// The exit status of a copy that found its save in use by another.
inline constexpr int kExitSaveInUse = 3;
// The language file's key of what that copy's window says.
inline constexpr const char* kSaveInUseTextKey = "save_in_use";

// Takes the data folder's game lock. When another copy holds it, says so (on standard error,
// and in a small window of its own when `window`), and returns nothing: the caller exits with
// kExitSaveInUse. When no lock can be made at all, says so and plays on unguarded.
std::optional<engine::FolderLock> lockTheSave(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& contentDir, bool window);

}  // namespace zuzu
