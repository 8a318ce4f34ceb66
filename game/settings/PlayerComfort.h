#pragma once
// The player's comfort settings, beside the settings panel's switches: the text size of every
// label, captions of the pet's sounds and the frame-rate cap (30 for a laptop on battery, 60,
// or the display's own rate). Each is stored in the store with a flush of its own, and applied
// at every start from what is stored (the app's installer calls applyStored) and at once when
// the player changes it. The same place mutes and unmutes all sound for the desktop's M key.
namespace engine {
class Engine;
}

namespace comfort {

inline constexpr int kTextSizes = 3;
// The scale of every label at text size 0, 1, 2. The largest is what the layout test checks
// in every language (tests/layout, run at each size).
inline constexpr float kTextScale[kTextSizes] = {1.0f, 1.15f, 1.3f};
// The frame-rate choices in the order of the page's buttons; 0 is the display's own rate.
inline constexpr int kFpsChoices[] = {30, 60, 0};

// Reads the three settings from the store and applies them.
void applyStored(engine::Engine& engine);

int textSize();
void setTextSize(int size);  // clamped to 0..kTextSizes-1; stored and applied
bool captions();
void setCaptions(bool on);
int maxFps();
void setMaxFps(int fps);  // 30, 60 or 0 (anything else is refused)

// All sound off or back on, as the settings' sound switch does, stored with a flush. Returns
// whether sound is now muted.
bool toggleMute();
bool muted();

}  // namespace comfort
