#include "engine/scene/SceneManager.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {
constexpr const char* kPersistentName = "DontDestroyOnLoad";
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

// Only queues the request; a missing or faulty file comes to light in processPending.
void SceneManager::LoadScene(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    pending_.push_back({op, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    std::vector<std::string> errors;
    auto file = engine_.config().contentDir / "scenes" / (op->sceneName + ".scene.json");
    auto parsed = SceneLoader::parseFile(file, errors);
    for (auto& e : errors) log::error(e);
    if (!parsed) {
        // Reported as finished, so code polling isDone does not wait forever, and never queued.
        op->failed = true;
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    // Stays short of 1 until processPending has carried out the load.
    op->progress = 0.9f;
    pending_.push_back({op, parsed});
    return op;
}

void SceneManager::UnloadScene(std::string_view name) { unloads_.emplace_back(name); }

bool SceneManager::IsLoaded(std::string_view name) const { return GetScene(name) != nullptr; }

Scene* SceneManager::GetScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

Scene* SceneManager::activeScene() const { return active_; }
void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded()) active_ = scene;
}

int SceneManager::sceneCount() const {
    return static_cast<int>(std::count_if(scenes_.begin(), scenes_.end(),
                                          [this](auto& s) { return s->isLoaded() && s.get() != persistent_; }));
}

Scene* SceneManager::topScene() const {
    // Searched from the back, which gives the scene added last.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        if ((*it)->isLoaded() && it->get() != persistent_) return it->get();
    return nullptr;
}

Scene& SceneManager::persistentScene() {
    if (!persistent_) {
        scenes_.push_back(std::make_unique<Scene>(engine_, kPersistentName, 0));
        persistent_ = scenes_.back().get();
        persistent_->loaded_ = true;
        GameObject::hierarchyChanged();
    }
    return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    while (o->parent()) o = o->parent();
    // By now o is the root of its tree: only roots are held by a scene, so asking to keep a child
    // keeps its whole tree.
    Scene* from = o->scene();
    Scene& to = persistentScene();
    if (from == &to || !from) return;
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it)
        if (it->get() == o) {
            // Ownership is taken out before the erase, which would otherwise destroy the object.
            // The erase invalidates the iterator, hence the return inside the loop.
            auto holder = std::move(*it);
            from->roots_.erase(it);
            holder->setSceneRecursive(&to);  // friend: SceneManager
            to.roots_.push_back(std::move(holder));
            GameObject::hierarchyChanged();
            return;
        }
}

void SceneManager::destroyScene(Scene* scene) {
    // OnDisable/OnDestroy for everything, then free the scene.
    while (!scene->roots_.empty()) engine_.destroyNow(scene->roots_.back().get());
    scene->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
    std::erase_if(scenes_, [scene](auto& s) { return s.get() == scene; });
    GameObject::hierarchyChanged();
    if (!active_)
        for (auto& s : scenes_)
            if (s.get() != persistent_ && s->isLoaded()) active_ = s.get();
#ifdef __GLIBC__
    // A scene's objects are many small blocks; freed, they would stay with the process, and
    // a session that has seen its largest scene once would keep that scene's high-water mark
    // whatever it shows afterwards. A scene change is rare enough to hand them back each time.
    malloc_trim(0);
#endif
}

Scene* SceneManager::loadNow(std::string_view name, LoadMode mode) {
    std::vector<std::string> errors;
    auto file = engine_.config().contentDir / "scenes" / (std::string(name) + ".scene.json");
    auto doc = SceneLoader::parseFile(file, errors);
    if (!doc) {
        for (auto& e : errors) log::error(e);
        return nullptr;
    }
    if (mode == LoadMode::Single) {
        // A load still held for activation belonged to a scene that is going now; nobody is
        // left to allow it, and waiting in the queue it would hold back every later load.
        for (auto& p : pending_)
            if (!p.op->allowSceneActivation) {
                log::debug("scene \"", p.op->sceneName, "\": its held load is dropped; \"", name,
                           "\" replaces every scene");
                p.op->failed = true;
                p.op->isDone = true;
            }
        std::erase_if(pending_, [](const Pending& p) { return !p.op->allowSceneActivation; });
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s.get() != persistent_) old.push_back(s.get());
        for (Scene* s : old) destroyScene(s);
    }
    scenes_.push_back(std::make_unique<Scene>(engine_, std::string(name), nextHandle_++));
    Scene* scene = scenes_.back().get();
    scene->file = file.string();
    if (!SceneLoader::build(*scene, *doc, errors)) {
        for (auto& e : errors) log::error(e);
        log::error("scene \"", name, "\" was not loaded: its file has errors");
        scenes_.pop_back();
        GameObject::hierarchyChanged();
        return nullptr;
    }
    scene->loaded_ = true;
    GameObject::hierarchyChanged();
    if (mode == LoadMode::Single || !active_) active_ = scene;
    // Awake/OnEnable root by root, in file order. Copy: callbacks may add roots.
    std::vector<GameObject*> roots;
    for (auto& r : scene->roots_) roots.push_back(r.get());
    for (GameObject* r : roots) engine_.activateSubtree(r);
    return scene;
}

void SceneManager::processPending() {
    // The list is swapped out first, so an unload requested by a callback during this loop waits
    // for the next call instead of changing the list being walked.
    for (auto& name : std::exchange(unloads_, {})) {
        Scene* s = GetScene(name);
        if (s) destroyScene(s);
        else log::warn("UnloadScene: \"", name, "\" is not loaded");
    }
    // Activate loads in request order; a held asynchronous load keeps later ones waiting, as
    // engines queue them.
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        if (!p.op->allowSceneActivation) break;
        // The operation is copied and its entry erased before loading, because loadNow may drop
        // held entries and its callbacks may queue new ones, either of which can invalidate p. A
        // load queued that way is handled in this same loop.
        auto op = p.op;
        pending_.erase(pending_.begin());
        Scene* s = loadNow(op->sceneName, op->mode);
        op->failed = s == nullptr;
        op->progress = 1;
        op->isDone = true;
    }
}

// Queued requests are dropped without being marked done. Scenes go newest first, the persistent
// one included.
void SceneManager::unloadAll() {
    pending_.clear();
    unloads_.clear();
    while (!scenes_.empty()) destroyScene(scenes_.back().get());
    // The loop has freed that scene; with the pointer cleared, persistentScene makes a new one
    // when next asked.
    persistent_ = nullptr;
    active_ = nullptr;
}

}  // namespace engine
