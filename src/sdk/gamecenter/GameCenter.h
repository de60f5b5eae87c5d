#pragma once

#include "engine/scene/Component.h"
#include "sdk/bridge/JavaClasses.h"

namespace fortsack {

/// The stand-in for the oppo store's game centre, known to the bridge as "com.nearme.game.sdk.GameCenterSDK".
/// Its static "getInstance" is called on the object that the bridge makes for the class and answers nothing,
/// the class object standing for the one instance; "jumpLeisureSubject" opens the centre's page of more
/// games, a card over the game that its button closes. Main thread only.
class GameCenter final : public JavaObject {
public:
    static constexpr const char* ClassName = "com.nearme.game.sdk.GameCenterSDK";

    /// Makes the class known to the bridge; once is enough.
    static void Install();

    JavaValue Call(std::string_view method, const JavaArgs& args) override;
};

/// The game centre's page as the stand-in draws it; closed by its button (bound to `GameCenterCard.Close`).
class GameCenterCard final : public Component {
public:
    void Describe(Fields& fields) override;

    void Close();
};

} // namespace fortsack
