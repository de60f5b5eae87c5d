/*
 * Shows progress through the current run of ten levels as dots and a filled line. UpdateProgress
 * reads the level index from KvPlayerData; Start and Show call it, so a level change while the bar
 * is up needs another call.
 */
#include "flow/rewards/LevelProgressScript.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiImage.h"
#include "flow/rewards/ProgressLevel.h"

#include <stdexcept>

namespace fortsack {

template class Registered<LevelProgressScript>;

void LevelProgressScript::Describe(Fields& fields) {
    fields("levelParent", _levelParent);
    fields("progressImage", _progressImage);
    fields.Required("levels", _levels);
}

void LevelProgressScript::Check() const {
    // UpdateProgress indexes the list up to DotCount without a bounds check and relies on this.
    if (_levels.size() != DotCount)
        throw std::invalid_argument("levels: the bar needs exactly 10 dots");
}

void LevelProgressScript::Wake() {
    instance = this;
}

void LevelProgressScript::Start() {
    UpdateProgress();
}

void LevelProgressScript::Show() {
    if (_levelParent)
        _levelParent->SetActive(true);
    UpdateProgress();
}

void LevelProgressScript::Hide() {
    if (_levelParent)
        _levelParent->SetActive(false);
}

// Index 0 gives dot 0, index 9 wraps to a = 0 and gives dot 9, and index 10 starts again at dot 0.
int LevelProgressScript::CurrentDot(int levelIndex) {
    const int a = (levelIndex + 1) % DotCount;
    return a == 0 ? DotCount - 1 : a - 1;
}

void LevelProgressScript::UpdateProgress() {
    const int a = (KvPlayerData::levelIndex() + 1) % DotCount;
    const int current = CurrentDot(KvPlayerData::levelIndex());
    if (_progressImage)
        _progressImage->SetFillAmount(static_cast<float>(current) / static_cast<float>(DotCount - 1));
    for (int i = 0; i < DotCount; ++i) {
        // The current dot counts as passed too, which ProgressLevel::Setup needs to highlight it.
        // At level index 3, dots 0 to 3 are passed and the line is filled to 3/9.
        const bool passed = a == 0 || i < a;
        if (ProgressLevel* dot = _levels[i].Get())
            dot->Setup(passed, i == current);
    }
}

} // namespace fortsack
