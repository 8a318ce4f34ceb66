#pragma once
// Lets tools read "the current state of this component's animator on a layer" without the
// scene layer knowing the animator: the animation module installs the reader.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Component;

struct AnimationStateReader {
    static inline std::function<std::optional<std::string>(Component&, int layer)> read;
    // The index of the layer of that name, -1 when the animator has none (or no animator).
    static inline std::function<int(Component&, const std::string& layerName)> layerIndex;
};

}  // namespace engine
