#include "game/core/ModalPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

using namespace engine;

bool ModalPanel::anyShown() {
    // A handful of panels: a scan is cheaper than keeping a count in step with every SetActive.
    return std::any_of(live_.begin(), live_.end(), [](const ModalPanel* p) {
        return !p->pendingDestroy() && p->gameObject() && p->gameObject()->activeInHierarchy();
    });
}

void ModalPanel::Awake() { live_.push_back(this); }

void ModalPanel::OnDestroy() { std::erase(live_, this); }

void ModalPanel::Register(ClassBuilder<ModalPanel>& b) {
    b.reset([] { live_.clear(); });
}

ZUZU_REGISTER_COMPONENT(ModalPanel)
