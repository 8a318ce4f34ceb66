#pragma once
// The interface sounds and scene music of the game, as the other screens ask for them: from the
// first live `UISounds`, so a screen works (silently) in a scene without the sound player.
namespace gamesounds {

// Interface sound `number` after `delay` seconds.
void click(int number, float delay = 0);
// Starts (play true) or fades out (false) scene music `number`.
void scene(int number, bool play);

}  // namespace gamesounds
