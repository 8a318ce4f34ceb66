#include "game/minigames/snakegame/SnakeChunk.h"

#include <algorithm>
#include <cmath>

#include "game/minigames/snakegame/SnakeIso.h"

namespace {
std::vector<SnakeChunk*> chunks;
}

const std::vector<SnakeChunk*>& SnakeChunk::live() { return chunks; }

void SnakeChunk::OnEnable() {
    if (std::find(chunks.begin(), chunks.end(), this) == chunks.end()) chunks.push_back(this);
}

void SnakeChunk::OnDisable() { std::erase(chunks, this); }

bool SnakeChunk::tileUnder(float x, float z) {
    constexpr float half = kTile / 2;
    for (const SnakeChunk* c : chunks) {
        const engine::Vec3 o = snakeiso::worldPoint(c->gameObject());
        for (const engine::Vec3& t : c->Cells)
            if (std::fabs(o.x + t.x - x) <= half && std::fabs(o.z + t.z - z) <= half) return true;
    }
    return false;
}

void SnakeChunk::Register(engine::ClassBuilder<SnakeChunk>& b) { b.field("Cells", &SnakeChunk::Cells); }

ZUZU_REGISTER_COMPONENT(SnakeChunk)
