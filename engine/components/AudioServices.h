#pragma once
// The audio services one engine run sees: the shared mixer and the library of rendered sounds.
// Both live for the whole process (AudioSetup owns them) and are shared, so a component that
// holds one can never outlive it.
#include <memory>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

struct AudioServices {
    std::shared_ptr<AudioMixer> mixer;      // never null once installed
    std::shared_ptr<AudioLibrary> library;  // never null once installed
};

}  // namespace engine
