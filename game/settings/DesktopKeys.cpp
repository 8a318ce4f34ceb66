#include "game/settings/DesktopKeys.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/home/ArrangManager.h"
#include "game/core/ModalPanel.h"

using namespace engine;

bool DesktopKeys::Live() {
    const Input& in = engine().input();
    return engine().scenes().topScene() == gameObject()->scene() && !ModalPanel::anyShown() && !in.modal &&
           !in.textFocus && !ArrangManager::ISTUTORIAL;
}

bool DesktopKeys::click(GameObject* button) {
    if (!button || !button->activeInHierarchy() || !Live()) return false;
    auto* b = button->GetComponent<Button>();
    if (!b || !b->interactable || !b->isActiveAndEnabled()) return false;
    b->Click();
    return true;
}

bool DesktopKeys::Room(int number) {
    if (number < 1 || number > static_cast<int>(Rooms.size())) return false;
    return click(Rooms[static_cast<size_t>(number - 1)]);
}

bool DesktopKeys::TakePhoto() { return click(Photo); }

void DesktopKeys::Update() {
    const Input& in = engine().input();
    if (in.keysPressed().empty()) return;
    for (int key : in.keysPressed()) {
        if (key >= '1' && key <= '9') Room(key - '0');
        else if (key == keycode::F12) TakePhoto();
    }
}

void DesktopKeys::Register(ClassBuilder<DesktopKeys>& b) {
    b.field("Rooms", &DesktopKeys::Rooms);
    b.field("Photo", &DesktopKeys::Photo);
    b.op("Live", &DesktopKeys::Live);
    b.op("Room", &DesktopKeys::Room);
    b.op("TakePhoto", &DesktopKeys::TakePhoto);
}

ZUZU_REGISTER_COMPONENT(DesktopKeys)
