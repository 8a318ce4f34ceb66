#include "engine/native/NativeVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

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
    // The helpers below pass on the result of AddComponent unchecked, so a null component is let
    // through here without a message.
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

Component* addText(GameObject* o, const std::string& text, float size, const char* colour) {
    Component* t = o->AddComponent("Text");
    setField(t, "text", text);
    setField(t, "fontSize", size);
    setField(t, "minFontSize", size * 0.5f);
    setField(t, "color", colour);
    return t;
}

// A picture by sprite name, or a plain rounded box in `colour` when the game gave none.
Component* addPicture(GameObject* o, const std::string& sprite, const char* colour, float radius, bool touches) {
    Component* img = o->AddComponent("Image");
    if (!sprite.empty()) setField(img, "sprite", sprite);
    else {
        setField(img, "color", colour);
        setField(img, "cornerRadius", radius);
    }
    setField(img, "raycastTarget", touches);
    return img;
}

// A text of the player's language through the game's lookup; the fallback when there is none.
std::string textFor(const std::string& key, const char* fallback) {
    if (key.empty() || !TextLookup::read) return fallback;
    std::string t = TextLookup::read(key);
    return t.empty() || t == key ? std::string(fallback) : t;
}

void setText(GameObject* o, const std::string& text) {
    if (!o) return;
    for (auto& c : o->components())
        if (c->className() == "Text") setField(c.get(), "text", text);
}

constexpr const char* kRootName = "NativeVideo";

}  // namespace

// Goes by finished_ and not by mere presence, so an overlay that has ended or been closed is not
// returned even if it is still among the instances.
NativeVideoOverlay* NativeVideoOverlay::current(Engine& engine) {
    for (Component* c : engine.AllInstances("NativeVideoOverlay")) {
        auto* o = static_cast<NativeVideoOverlay*>(c);
        if (!o->finished_) return o;
    }
    return nullptr;
}

NativeVideoOverlay* NativeVideoOverlay::show(Engine& engine, std::string videoId, float seconds, Answer answer,
                                             const VideoLook& look) {
    if (NativeVideoOverlay* old = current(engine)) {
        log::info("video overlay: \"", old->videoId, "\" replaced by \"", videoId, "\" before its end");
        old->end(false);
    }
    // A notice left by an earlier early close gives way to the new video.
    for (Component* c : engine.AllInstances("NativeVideoOverlay")) Destroy(c->gameObject());
    Scene& scene = engine.scenes().persistentScene();
    GameObject* root = scene.CreateObject(kRootName);
    addRect(root, 1080, 1920, true);
    setField(root->AddComponent("Canvas"), "sortingOrder", kOnTop);
    Component* backdrop = root->AddComponent("Image");
    setField(backdrop, "color", "#170E20FA");

    GameObject* title = makeChild(scene, root, "Title", {540, 560, 0});
    addRect(title, 920, 130);
    addText(title, textFor(look.titleKey, "Video"), 68, "#FFFFFF");

    GameObject* screen = makeChild(scene, root, "Screen", {540, 900, 0});
    addRect(screen, 880, 520);
    addPicture(screen, look.screenSprite, "#3B2F63", 40, false);

    GameObject* track = makeChild(scene, root, "Progress", {540, 1240, 0});
    addRect(track, 760, 28);
    addPicture(track, "", "#FFFFFF33", 14, false);
    GameObject* fill = makeChild(scene, track, "Fill", {0, 0, 0});
    addRect(fill, 760, 28);
    Component* bar = addPicture(fill, "", "#FFD54A", 14, false);
    setField(bar, "filled", true);
    setField(bar, "fillAmount", 0.0);

    GameObject* count = makeChild(scene, root, "Countdown", {540, 1360, 0});
    addRect(count, 400, 160);
    addText(count, "", 120, "#FFD54A");

    GameObject* close = makeChild(scene, root, "Close", {966, 114, 0});
    addRect(close, 132, 132);
    addPicture(close, look.closeSprite, "#FFFFFF", 66, true);
    close->AddComponent("NativeVideoCloseButton");
    if (look.closeSprite.empty()) {
        GameObject* label = makeChild(scene, close, "Label", {0, 0, 0});
        addRect(label, 132, 132);
        addText(label, "X", 64, "#5A3350");
    }

    GameObject* note = makeChild(scene, root, "Notice", {540, 1560, 0});
    addRect(note, 900, 150);
    addPicture(note, "", "#5A3350F2", 75, false);
    GameObject* noteText = makeChild(scene, note, "Text", {0, 0, 0});
    addRect(noteText, 820, 130);
    addText(noteText, textFor(look.noticeKey, "Closed before the end: no reward"), 46, "#FFFFFF");
    note->SetActive(false);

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
    overlay->progress = fill;
    overlay->notice = note;
    overlay->showRemaining();
    engine.input().modal = root;
    return overlay;
}

void NativeVideoOverlay::showRemaining() {
    int whole = static_cast<int>(std::ceil(std::max(0.f, remaining)));
    setText(countdown, std::to_string(whole));
    if (!progress) return;
    const float watched = seconds > 0 ? std::clamp(1.f - remaining / seconds, 0.f, 1.f) : 1.f;
    for (auto& c : progress->components())
        if (c->className() == "Image") setField(c.get(), "fillAmount", watched);
}

void NativeVideoOverlay::Update() {
    if (finished_) {
        // Only the notice of an early close is left; it goes by itself.
        noticeLeft -= engine().time().unscaledDeltaTime;
        if (noticeLeft <= 0) Destroy(gameObject());
        return;
    }
    // The back key is the video's while it plays: it closes it early, as the close button does.
    if (engine().input().modalBackPressed()) {
        Close();
        return;
    }
    remaining -= engine().time().unscaledDeltaTime;
    showRemaining();
    if (remaining > 0) return;
    finished_ = true;
    if (auto* inbox = engine().services().get<NativeInbox>()) inbox->post({answerTarget, answerOperation, videoId});
    else log::warn("video overlay: no native inbox; the end of \"", videoId, "\" is not reported");
    end(false);
}

void NativeVideoOverlay::Close() {
    if (finished_) return;
    log::info("video overlay: \"", videoId, "\" closed before its end; no reward");
    end(true);
}

void NativeVideoOverlay::end(bool withNotice) {
    finished_ = true;
    Input& input = engine().input();
    if (input.modal == gameObject()) input.modal = nullptr;
    if (!withNotice || !notice) {
        Destroy(gameObject());
        return;
    }
    // The screen goes and the game is touchable again at once; only the notice stays a moment.
    for (auto& child : gameObject()->children())
        if (child.get() != notice) child->SetActive(false);
    for (auto& c : gameObject()->components())
        if (c->className() == "Image") {
            setField(c.get(), "raycastTarget", false);
            setField(c.get(), "color", "#00000000");
        }
    notice->SetActive(true);
    noticeLeft = kNoticeSeconds;
}

void NativeVideoOverlay::Register(ClassBuilder<NativeVideoOverlay>& b) {
    b.field("videoId", &NativeVideoOverlay::videoId);
    b.field("seconds", &NativeVideoOverlay::seconds);
    b.field("remaining", &NativeVideoOverlay::remaining);
    b.field("noticeLeft", &NativeVideoOverlay::noticeLeft);
    b.op("Close", &NativeVideoOverlay::Close);
}

void NativeVideoCloseButton::OnTouchUpAsButton(const Touch&) {
    // The search starts at the button's own object and climbs: Close has no overlay component, its
    // parent NativeVideo has, and the walk stops there. With no overlay above it, the tap does
    // nothing.
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* overlay = o->GetComponent<NativeVideoOverlay>()) {
            overlay->Close();
            return;
        }
}

void NativeVideoCloseButton::Register(ClassBuilder<NativeVideoCloseButton>&) {}

}  // namespace engine
