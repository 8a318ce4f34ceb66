#include "engine/native/NativeVideoOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/native/NativeInbox.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/scene/TextLookup.h"

namespace engine {

namespace {

// Sets a registered field from its scene-file form, so this module needs only the class names
// of the interface components, not their code. A missing class or field is logged once per
// call and the overlay still works (it just shows less).
void setField(Component* c, const char* name, const nlohmann::json& value) {
    if (!c || !c->classInfo()) return;
    const FieldInfo* f = c->classInfo()->field(name);
    if (!f) {
        log::warn("video overlay: ", c->className(), " has no field ", name);
        return;
    }
    FieldContext ctx;
    ctx.scene = c->gameObject()->scene();
    ctx.self = c->gameObject();
    ctx.file = "(video overlay)";
    if (!f->set(*c, value, ctx)) log::warn("video overlay: ", c->className(), ".", name, ": ", ctx.error);
}

GameObject* makeChild(Scene& scene, GameObject* parent, const char* name, Vec3 position) {
    GameObject* o = scene.CreateObject(name);
    o->SetParent(parent);
    o->transform.position = position;
    return o;
}

void addRect(GameObject* o, float w, float h, bool topLeftPivot = false) {
    Component* r = o->AddComponent("UIRect");
    setField(r, "size", {w, h});
    if (topLeftPivot) setField(r, "pivot", {0, 0});
}

void addText(GameObject* o, const std::string& text, float size, const char* colour) {
    Component* t = o->AddComponent("Text");
    setField(t, "text", text);
    setField(t, "fontSize", size);
    setField(t, "color", colour);
}

constexpr const char* kRootName = "NativeVideo";

}  // namespace

NativeVideoOverlay* NativeVideoOverlay::current(Engine& engine) {
    for (Component* c : engine.AllInstances("NativeVideoOverlay")) {
        auto* o = static_cast<NativeVideoOverlay*>(c);
        if (!o->finished_) return o;
    }
    return nullptr;
}

NativeVideoOverlay* NativeVideoOverlay::show(Engine& engine, std::string videoId, float seconds, Answer answer) {
    if (NativeVideoOverlay* old = current(engine)) {
        log::info("video overlay: \"", old->videoId, "\" replaced by \"", videoId, "\" before its end");
        old->Close();
    }
    Scene& scene = engine.scenes().persistentScene();
    GameObject* root = scene.CreateObject(kRootName);
    addRect(root, 1080, 1920, true);
    Component* backdrop = root->AddComponent("Image");
    setField(backdrop, "color", "#1E1428E6");

    GameObject* title = makeChild(scene, root, "Title", {540, 760, 0});
    addRect(title, 900, 120);
    // The title speaks the player's language; without the game's tables (an engine test) the
    // key's English stands in.
    addText(title, TextLookup::read ? TextLookup::read("video") : std::string("Video"), 72, "#FFFFFF");

    GameObject* count = makeChild(scene, root, "Countdown", {540, 960, 0});
    addRect(count, 400, 200);
    addText(count, "", 140, "#FFD54A");

    GameObject* close = makeChild(scene, root, "Close", {980, 100, 0});
    addRect(close, 140, 140);
    Component* closeImage = close->AddComponent("Image");
    setField(closeImage, "color", "#FFFFFF");
    setField(closeImage, "cornerRadius", 70);
    close->AddComponent("NativeVideoCloseButton");
    GameObject* label = makeChild(scene, close, "Label", {0, 0, 0});
    addRect(label, 140, 140);
    addText(label, "X", 64, "#5A3350");

    auto* overlay = static_cast<NativeVideoOverlay*>(root->AddComponent("NativeVideoOverlay"));
    if (!overlay) {
        log::error("video overlay: its component is not registered; the video is not shown");
        Destroy(root);
        return nullptr;
    }
    overlay->videoId = std::move(videoId);
    overlay->answerTarget = std::move(answer.target);
    overlay->answerOperation = std::move(answer.operation);
    overlay->seconds = seconds;
    overlay->remaining = seconds;
    overlay->countdown = count;
    overlay->showRemaining();
    return overlay;
}

void NativeVideoOverlay::showRemaining() {
    if (!countdown) return;
    int whole = static_cast<int>(std::ceil(std::max(0.f, remaining)));
    for (auto& c : countdown->components())
        if (c->className() == "Text") setField(c.get(), "text", std::to_string(whole));
}

void NativeVideoOverlay::Update() {
    if (finished_) return;
    remaining -= engine().time().unscaledDeltaTime;
    showRemaining();
    if (remaining > 0) return;
    finished_ = true;
    if (auto* inbox = engine().services().get<NativeInbox>())
        inbox->post({answerTarget, answerOperation, videoId});
    else
        log::warn("video overlay: no native inbox; the end of \"", videoId, "\" is not reported");
    Destroy(gameObject());
}

void NativeVideoOverlay::Close() {
    if (finished_) return;
    finished_ = true;
    log::info("video overlay: \"", videoId, "\" closed before its end; no reward");
    Destroy(gameObject());
}

void NativeVideoOverlay::Register(ClassBuilder<NativeVideoOverlay>& b) {
    b.field("videoId", &NativeVideoOverlay::videoId);
    b.field("seconds", &NativeVideoOverlay::seconds);
    b.field("remaining", &NativeVideoOverlay::remaining);
    b.op("Close", &NativeVideoOverlay::Close);
}

void NativeVideoCloseButton::OnTouchUpAsButton(const Touch&) {
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* overlay = o->GetComponent<NativeVideoOverlay>()) {
            overlay->Close();
            return;
        }
}

void NativeVideoCloseButton::Register(ClassBuilder<NativeVideoCloseButton>&) {}

}  // namespace engine
