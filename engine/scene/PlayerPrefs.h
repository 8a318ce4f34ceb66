#pragma once
// The running game's store, reachable from any component without a reference: the store of
// Engine::current(). Same semantics as engine::Store (typed values, defaults, flush).
#include <string>
#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

namespace engine::PlayerPrefs {

inline Store& store() { return Engine::current().store(); }
inline int GetInt(std::string_view key, int def = 0) { return store().getInt(key, def); }
inline float GetFloat(std::string_view key, float def = 0.f) { return store().getFloat(key, def); }
inline std::string GetString(std::string_view key, std::string_view def = "") { return store().getString(key, def); }
inline void SetInt(std::string_view key, int v) { store().setInt(key, v); }
inline void SetFloat(std::string_view key, float v) { store().setFloat(key, v); }
inline void SetString(std::string_view key, std::string_view v) { store().setString(key, v); }
inline bool HasKey(std::string_view key) { return store().hasKey(key); }
inline void DeleteKey(std::string_view key) { store().deleteKey(key); }
inline void Save() { store().flush(); }
// Every write until the returned batch ends goes to the disk in one commit (Store::Batch):
// `auto purchase = PlayerPrefs::Batch();`.
inline Store::Batch Batch() { return Store::Batch(store()); }

}  // namespace engine::PlayerPrefs
