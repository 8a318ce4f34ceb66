#pragma once
namespace engine {
// Registers the interface component classes; call once before loading scenes.
void registerUiComponents();
}  // namespace engine
