#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class AudioSource;
class Camera;
class Canvas;
class UiRect;

/// A hand on the HUD that shows the digging stroke: it swipes again and again from one point to another,
/// between two authored anchors or along the current tutorial step's path.
class TutorialHand : public Component {
public:
    static inline Ref<TutorialHand> instance;

    void Describe(Fields& fields) override;
    void Check() const override;
    void Wake() override;
    void Start() override;
    void Update() override;

    /// Shows the hand and starts a tutorial, if the level has one.
    void StartTutorial();
    /// Goes back to the authored swipe; the hand stays as shown or hidden.
    void StopTutorial();
    /// Swipes between two world points, as seen by the main camera.
    void ShowStep(Vec3 from, Vec3 to);
    /// Starts the swipe over.
    void RestartTutorialStep();
    /// Hides the hand for good.
    void Close();

    /// Where the hand is now, in the HUD canvas's units from its centre.
    Vec2 HandPosition() const;
    /// The current swipe's ends, in the same units.
    Vec2 From() const { return pos1; }
    Vec2 To() const { return pos2; }

private:
    Ref<Node> hand;
    Ref<UiRect> handTRN;
    Ref<UiRect> _startPos;
    Ref<UiRect> _endPos;
    /// The HUD canvas that world points are placed on: the nearest one above the hand.
    Ref<Canvas> _canvas;
    /// Seconds for one swipe.
    float _speedSeconds = 1.2f;
    Ref<Camera> main;
    Vec2 pos1{0};
    Vec2 pos2{0};
    float startTime = 0;
    /// Scrapes softly at the start of each swipe, so that the stroke is heard as well as seen.
    Ref<AudioSource> _swipeSound;
    /// Which swipe since `startTime` the sound was last played for.
    int _swipeHeard = -1;

    Camera* MainCamera() const;
    Vec2 ToCanvas(Vec3 world) const;
};

} // namespace fortsack
