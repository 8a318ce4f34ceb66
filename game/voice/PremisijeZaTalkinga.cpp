/*
 * Turns the native part's text answer into the permission flag and guards the stored listening
 * setting with it. An answer changes state only when it parses as a clear yes or no, and
 * EnableRecorder flips the setting only while the flag is set. The flag is static and starts
 * false, so the switch does nothing until a grant has arrived.
 */
#include "game/voice/PremisijeZaTalkinga.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/voice/VoiceKeys.h"

using namespace engine;

namespace {
// The native part's boolean text, as the platform's own parser reads it.
std::optional<bool> parseBool(std::string s) {
    // Taking unsigned char matters: std::isspace has undefined behaviour for a negative char,
    // which a non-ASCII byte can be.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // base() turns the reverse position into the one just after the last non-blank, so " True "
    // ends as "true". Text of blanks only is already empty here and gives nullopt.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}
}  // namespace

void PremisijeZaTalkinga::Awake() {
    if (!instance) instance = this;
}

void PremisijeZaTalkinga::OnDestroy() {
    // Compared first, so a second component going away does not clear the registered one.
    if (instance == this) instance = nullptr;
}

void PremisijeZaTalkinga::GivePremissionToRecordAudioFromAS(std::string granted) {
    std::optional<bool> answer = parseBool(granted);
    if (!answer) {
        log::warn("PremisijeZaTalkinga: the permission answer \"", granted, "\" is neither true nor false; ignored");
        return;
    }
    if (*answer) {
        log::debug("Testttttttt");
        hasRecPremission = true;
        // The grant arrives at every start; it must not flip the player's setting (a toggle
        // here would switch listening off at the first grant and alternate it launch by launch).
        return;
    }
    // With the flag cleared, EnableRecorder cannot undo the 1 written below until a later grant.
    hasRecPremission = false;
    PlayerPrefs::SetInt(keys::kMicOnOff, 1);
}

void PremisijeZaTalkinga::EnableRecorder() {
    if (!hasRecPremission) {
        log::debug("Permisija");
        return;
    }
    log::debug("Testtttt");
    // With nothing stored the setting reads as 0, so the first flip writes 1.
    if (PlayerPrefs::GetInt(keys::kMicOnOff, 0) == 1) {
        PlayerPrefs::SetInt(keys::kMicOnOff, 0);
        log::debug("Test");
    } else {
        PlayerPrefs::SetInt(keys::kMicOnOff, 1);
        log::debug("Test1");
    }
    PlayerPrefs::Save();
}

void PremisijeZaTalkinga::Register(ClassBuilder<PremisijeZaTalkinga>& b) {
    b.staticField("hasRecPremission", &PremisijeZaTalkinga::hasRecPremission);
    b.op("GivePremissionToRecordAudioFromAS", &PremisijeZaTalkinga::GivePremissionToRecordAudioFromAS);
    b.op("EnableRecorder", &PremisijeZaTalkinga::EnableRecorder);
    b.op("AskForRecordingPremission", &PremisijeZaTalkinga::AskForRecordingPremission);
    b.reset([] {
        instance = nullptr;
        hasRecPremission = false;
    });
}

ZUZU_REGISTER_COMPONENT(PremisijeZaTalkinga)
