#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Node;
class ProgressLevel;
class UiImage;

/// The ten-level bar of the classic start screen and the upgrade screen: the dots of the current run of ten
/// levels, with the current one highlighted and a line filled up to it.
class LevelProgressScript final : public Component {
public:
    static constexpr int DotCount = 10;

    static inline Ref<LevelProgressScript> instance;

    void Describe(Fields& fields) override;
    void Check() const override;
    void Wake() override;
    void Start() override;

    void Show();
    void Hide();
    /// Sets the dots and the line from the player's level.
    void UpdateProgress();

    /// The dot of the current level, 0 to 9, for a 0-based level index.
    static int CurrentDot(int levelIndex);

private:
    Ref<Node> _levelParent;
    Ref<UiImage> _progressImage;
    std::vector<Ref<ProgressLevel>> _levels;
};

} // namespace fortsack
