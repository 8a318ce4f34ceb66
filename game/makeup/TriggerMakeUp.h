#pragma once
// One face zone of the make-up studio, named for what it paints: "Lips", "EyeR", "EyeL",
// "EyeLeshR", "EyeLeshL", "CheakR", "CheakL". While a held brush's tip is inside it, the zone's
// face material fades toward the brush's colour (the remover's toward the bare face), the
// beauty meter rises by 0.4 a frame, and the wardrobe's face make-up is taken off. When the
// zone is switched off (leaving the studio) it stores its colour.
//
// Contacts come from the physics module: the zone's object carries a trigger Collider2D and the
// brush's tip another; only a tip whose object is named "Coll" counts. A tip hidden on release
// ends its contact without an exit, so the zone also lets go when no brush is held.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class TriggerMakeUp : public engine::Component {
public:
    static inline int Set = 0;     // colour index of the brush that entered last
    static inline int Classx = 0;  // the make-up class at that moment

    bool isEnter = false;  // a brush is inside

    // Whether a world point lies on the zone (its collider).
    bool contains(engine::Vec2 world) const;

    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::GameObject* other) override;
    void OnTriggerExit(engine::GameObject* other) override;
    // The zone's box on the canvas, so scripts can aim a brush at it (`drag`, `rect`).
    bool canvasBounds(engine::Rect& out) const override;
    static void Register(engine::ClassBuilder<TriggerMakeUp>& b);

private:
    void paint(float dt);
};
