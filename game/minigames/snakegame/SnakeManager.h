#pragma once
// The zig-zag walk (scene "SnakeGame"): the pet walks by itself along a narrow raised path that
// turns at right angles, and each tap switches its heading between the path's two axes. Items
// on the path score a point each and speed it up a little; walking off the path drops it into
// the water below, and an obstacle on the path knocks it out. The path is built ahead of the
// pet in chunks (CreateNewTile) and torn down behind it. A game over offers the run frame's
// continue, which puts the pet back on the last checkpoint and counts 3-2-1 before it walks
// on; every point pays one coin.
//
// The world is 3D (SnakeIso.h): the pet (SnakeMove) and the chunks keep their 3D places, and
// the views draw them in an isometric projection.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"
#include "game/minigames/runframe/RunFrame.h"

namespace engine {
class Text;
class AnimatorComponent;
}  // namespace engine

class SnakeManager : public RunFrame {
public:
    static constexpr float kRunUpSeconds = 1;             // from the start tap to the walk
    static constexpr float kPanelSeconds = 1;             // from the game over to its panel
    static constexpr float kCountLead = 0.05f;            // real time from a continue to the count
    static constexpr float kCountStep = 1;                // real time between "3", "2", "1" and the walk
    static constexpr engine::Vec3 kChunkStep{64, 0, 56};  // from one chunk's origin to the next

    static inline SnakeManager* instance = nullptr;
    static inline int HowMuchGot = 0;          // points this run
    static inline bool movedirection = false;  // the heading recorded at the last checkpoint
    static inline RunState runState;           // Coins, Gameover, StartGameClick, IsPaused

    engine::Text* CountDisplay = nullptr;
    std::vector<engine::ObjectTemplate> Templates;  // path-chunk templates
    engine::Vec3 LastPosition{0, 0, 0};             // where the last chunk was placed
    engine::GameObject* Tile = nullptr;             // the last chunk made
    engine::Vec3 PositionCheckPoint{0, 0, 0};       // the last checkpoint passed
    engine::GameObject* MainPlayer = nullptr;       // the pet's 3D body (SnakeMove)
    engine::AnimatorComponent* MainAnim = nullptr;  // its animator
    engine::Text* Countertreesec = nullptr;         // the 3-2-1 text
    engine::GameObject* World = nullptr;            // where new chunks go

    static void setMovedirection(bool alongZ) { movedirection = alongZ; }

    void StartGame(bool i) override;
    void GameOver(bool over) override;
    void ReloadScene();
    void AdCount();
    void CreateNewTile();
    // The 3-2-1 count after a continue is running (taps wait for the walk).
    bool counting() const { return counting_; }
    // The pet's animator plays `state`, fading over `seconds`.
    void petAnim(const char* state, float seconds);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SnakeManager>& b);

protected:
    RunState& run() const override { return runState; }
    const RunNames& names() const override;
    int coinsEarned() const override { return HowMuchGot; }
    void onRunStart() override;
    void onContinue() override;
    // Play stops at the fall or the hit; the panel comes kPanelSeconds later; the music is full.
    const RunStyle& style() const override;
    bool holdsClock() const override { return clockHeld_; }
    // The hint shows when the scene starts and, once hidden, stays hidden.
    bool tutorialDue() const override { return false; }

private:
    engine::Sequence runUp();
    engine::Sequence countThenWalk();
    // Waits `seconds` of real time that pass while the game is not paused.
    engine::Sequence unpausedSeconds(float seconds);
    void backToCheckpoint();
    void showScore();

    bool startingRun_ = false;
    engine::SequenceHandle runUpSequence_ = 0;
    bool counting_ = false;
    bool clockHeld_ = false;
};
