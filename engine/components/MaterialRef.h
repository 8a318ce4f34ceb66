#pragma once
// A reference to one numbered material of a sprite renderer, as scene files name it:
// "Pet/Small/Body/Head/EyeL/PupilL#0" is material 0 of that object (SpriteRenderer's
// numbering). Without "#N" it is material 0. Game code holds lists of these where its design
// speaks of "materials" (the eyes' materials, the face's make-up).
#include <string>

#include "engine/components/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct MaterialRef {
    SpriteRenderer* renderer = nullptr;
    int index = 0;
    // The material; null when the reference is empty or the renderer has no such number.
    Material* get() const { return renderer ? renderer->materialAt(index) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
};

template <> struct FieldCodec<MaterialRef> {
    static const char* typeName() { return "material"; }
    static bool read(const nlohmann::json& j, MaterialRef& out, FieldContext& ctx);
    static Value toValue(const MaterialRef& r) {
        return r.renderer ? Value(componentPathOf(r.renderer) + "#" + std::to_string(r.index)) : Value();
    }
};

}  // namespace engine
