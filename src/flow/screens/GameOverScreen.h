#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class Animator;
class Text;

/// The lost level: a heading, and a retry button that appears after a second, so that the drag that lost
/// the level can't restart it at once.
class GameOverScreen : public ViewScript {
public:
    static inline Ref<GameOverScreen> view;
    /// Seconds before the retry button shows.
    static constexpr float RetryDelay = 1;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Show() override;
    /// Also takes the retry button away, so that it can't count as showing on a later loss.
    void Hide() override;

    bool RetryShowing() const;
    void RestartButtonTapped();
    /// Reports the declined next-level click, for the control bound to it.
    void destoryNative();

private:
    Routine GameOver_CR();

    Ref<Node> _retryButton;
    Ref<Text> _headingLabel;
    Ref<Animator> _ribbonAnim;
    /// Where a cross-promotion would stand, shown instead of the defeated picture when one is asked for.
    Ref<Node> _fakeCP;
    Ref<Node> _defeatedImage;
};

} // namespace fortsack
