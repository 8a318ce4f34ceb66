#pragma once
// The home screen's camera: the button flashes the screen, reads back the frame the player
// sees, saves it as a PNG in the game's data folder under the local time ("yyyy-MM-dd-HHmmss"
// + ".png", stored under "filenamee"), hands it to the native part for the picture gallery and
// opens the preview panel.
//
// A second picture within the same second would get the first one's name; it gets a distinct
// one instead ("...-2.png"), so no photo is ever written over.
//
// Errors: a picture that cannot be written into the data folder (a full disk, a read-only
// folder) or a gallery that does not take it (the native call throws, as on the device) ends
// the capture there: no preview opens (it would show nothing, and Share would name a picture
// the gallery lacks), "filenamee" keeps the last photo that was saved, the camera mode ends,
// and `failNotice` ("photo_not_saved" in the player's language) shows for kNoticeSeconds.
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Sequence.h"

class TakeScreenshot : public engine::Component {
public:
    engine::ObjectTemplate blink;                     // the flash, copied at the origin for 0.2 s
    engine::GameObject* instantiateobject = nullptr;  // the flash made last; null once it is gone
    engine::GameObject* failNotice = nullptr;         // says the photo could not be saved

    static constexpr float kNoticeSeconds = 2.5f;

    // The camera button.
    void TakeAShot();
    // Starts the timed capture (what the button starts).
    void ShareScreenshot();
    // The phone's bitmap of `image`: its PNG bytes decoded by the platform (offset 0, full
    // length). On the desktop a handle of NativeBitmaps; empty when nothing could be made.
    static std::string Texture2DToAndroidBitmap(const engine::Bitmap& image);
    // "yyyy-MM-dd-HHmmss.png" of a local wall-clock time in ticks.
    static std::string FileNameAt(int64_t localTicks);

    // Takes the notice away again.
    void HideNotice();

    static void Register(engine::ClassBuilder<TakeScreenshot>& b);

private:
    engine::Sequence capture();
    void endWithNotice();
};
