#pragma once
// Reading another part's flag by name when that part may not be built into this scene (or this
// program) at all: a registered static, else a field, else an operation without arguments
// that answers bool, on the first live instance. std::nullopt when none of them is there, which
// callers treat as a failed step.
#include <optional>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}

std::optional<bool> readFlagByName(engine::Engine& engine, std::string_view className, std::string_view name);
// The object a registered object field of the first live instance points at; null when the
// class, the instance or the field is missing or the field is empty.
engine::GameObject* readObjectFieldByName(engine::Engine& engine, std::string_view className, std::string_view name);
