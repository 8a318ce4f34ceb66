#pragma once
// The age picker on the splash: three birth years in a column, the middle one chosen, stepped
// by the arrow buttons or a swipe (scrollAge), kept between 1945 and 2018; two gender pictures;
// confirm stores the chosen year and opens the introduction, skip opens it storing nothing.
//
// Invariants: age2 == age1 + 1 and age3 == age2 + 1; age1 >= 1945 and age3 <= 2018 once the
// picker has been stepped (it starts at 1999, 2000, 2001). The labels show the three years.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

class AgePick : public engine::Component {
public:
    static inline AgePick* instance = nullptr;

    int age1 = 1999;                   // the year above the chosen one
    int age2 = 2000;                   // the chosen birth year
    int age3 = 2001;                   // the year below the chosen one
    engine::Text* age1Text = nullptr;  // labels of the three years; may be null
    engine::Text* age2Text = nullptr;
    engine::Text* age3text = nullptr;
    engine::GameObject* M = nullptr;  // the picture shown for gender 1; may be null
    engine::GameObject* G = nullptr;  // the picture shown for gender 0; may be null

    // The ends of the column: stepping past them snaps back to the last three years inside.
    static constexpr int kFirstYear = 1945;
    static constexpr int kLastYear = 2018;

    void UpGo();
    void DownGo();
    void ClickGender(int i);
    void Select();
    void Skip();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<AgePick>& b);

private:
    void showYears();
};
