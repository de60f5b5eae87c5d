#pragma once

namespace fortsack {

/// The run driver. Only what the shell reads of it so far: which mode runs, and the remotely tuned globals.
class KvGameManager {
public:
    /// The remotely tunable part of the global settings, with the values the game uses until remote
    /// configuration says otherwise.
    struct GameGlobalsRemote {
        bool hapticEnabled = true;
        /// Seconds between two haptics at the least.
        float hapticMinTime = 0.2f;
        bool hapticInSurvival = false;
    };

    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The tuned globals now in force.
    static const GameGlobalsRemote& gameGlobalsRemoteTune() { return Tune(); }
    static void SetGameGlobalsRemote(const GameGlobalsRemote& tune) { Tune() = tune; }

private:
    static GameGlobalsRemote& Tune() {
        static GameGlobalsRemote tune;
        return tune;
    }
};

} // namespace fortsack
