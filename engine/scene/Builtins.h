#pragma once
namespace engine {
// Registers the engine's own component classes (camera, touch areas...). Game components
// register themselves from their own files.
void registerBuiltinComponents();
// Other engine modules add theirs through this hook (called once per registerBuiltinComponents).
void addBuiltinRegistration(void (*fn)());
}  // namespace engine
