#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class SignalHub;
class Text;

/// The in-level HUD: the level's number, the restart button in classic and the quit button in survival, and
/// the overlay that holds markers following world objects.
class GameScreen : public ViewScript {
public:
    static inline Ref<GameScreen> view;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Show() override;
    /// Also drops every marker of the overlay: they follow objects of the level that is ending.
    void Hide() override;

    /// Starts or stops the tutorial hand.
    void SetTutorial(bool on);
    void RestartButtonTapped();
    void QuitButtonTapped();
    /// Counts the idle time from zero again, for the time-out window's control.
    void ContinueButtonTapped();
    /// Shows or hides the restart and the quit button.
    void SetButtons(bool restart, bool quit);
    void SetRestartButton(bool on);

private:
    void AnnounceGameModeEnd();

    Ref<Node> _overlay;
    Ref<Text> _levelLabel;
    Ref<Node> _tutHand;
    Ref<Node> _restartButton;
    Ref<Node> _quitButton;
    SignalHub* _signalHub = nullptr;
};

} // namespace fortsack
