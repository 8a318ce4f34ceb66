#pragma once
// Works out, when the player leaves the house, how long each of four needs will take to run
// out, and leaves the answer in the store as hours, minutes and seconds per room word, for the
// native part to remind the player ("hourUnlock" + "kitchen" and so on, see NotifyKeys.h),
// with the UTC instant it measured them ("remindFrom" + word): a quit in the play room an hour
// later counts the delay from when it was measured, not from the quit.
//
//   room word   meter        value read (default 0)   rate
//   "living"    happiness    "happyvalue"             its RemovePerSec
//   "kitchen"   hunger       "kitchenvalue"           its RemovePerSec
//   "wc"        toilet       "wcvalue"                its RemovePerSec
//   "bedroom"   sleep        "sleepvalue"             its RemovePerSec (only while the pet is awake)
//
// Only while the reminders are on ("NotificationOnOff" 0): with them off no reminder is due,
// and the keys a former visit left are deleted, so a native part that schedules from whatever
// keys it finds reminds nobody. A meter that does not run down (rate 0) never empties: its
// room's keys are deleted too. The rates are the meters' own, remembered from the house's start:
// the meters may be gone before this when the house is torn down.
//
// Runs by itself when disabled (the house is left, the app ends), only while "Main" is the
// active scene; SetNotifRoom does nothing elsewhere either.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class NotificationManager : public engine::Component {
public:
    static inline NotificationManager* instance = nullptr;

    float valuetosend = 0;  // seconds until the last room's meter is empty
    int hours = 0;
    int minutes = 0;  // 0–59
    int seconds = 0;  // 0–59

    // Computes and stores the three keys of one room word; any other word stores nothing.
    void SetNotifRoom(std::string room);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<NotificationManager>& b);

private:
    bool inHouse() const;
    float rateOf(std::string_view room);
    float rates_[4] = {0, 0, 0, 0};  // the meters' RemovePerSec as last seen, in kNotifyRooms order
};
