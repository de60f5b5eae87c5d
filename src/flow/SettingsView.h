#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "flow/screens/ViewScript.h"
#include "sdk/publisher/IPurchaseDelegate.h"

#include <memory>
#include <string>

namespace fortsack {

class Node;
class Sprite;
class Text;
class UiImage;

/// The run's settings screen. It owns the player's sound, music and vibration switches, which the whole game
/// reads through `view`; every change is stored at once. It also shows the app's version, opens the
/// publisher's privacy settings and restore of purchases, and on the oppo and vivo channels the ad maker's
/// agreement and privacy pages. As the purchase listener it turns the no-ads product into the no-ads flag.
class SettingsView : public ViewScript, public IPurchaseDelegate {
public:
    static constexpr const char* SoundKey = "sound_On";
    static constexpr const char* MusicKey = "music_On";
    static constexpr const char* VibrateKey = "vibrateOn";
    /// The ad maker's pages, under `serviceSite`.
    static constexpr const char* UserProtocolPage = "/user";
    static constexpr const char* PrivacyPage = "/privacy-policy/";
    /// The channel log line, kept as the channel tools search for it.
    static constexpr const char* ChannelLogLine = "当前渠道=oppo或者vivo";
    /// The scene tag and scenario of the native ad shown on this screen.
    static constexpr const char* NativeTag = "setting";
    static constexpr const char* NativeScenario = "scenario_native_1";
    /// The oppo game centre's class, and its calls that open the page of more games.
    static constexpr const char* GameCenterClass = "com.nearme.game.sdk.GameCenterSDK";

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Show() override;
    void Hide() override;

    /// The settings screen of the run, once it has woken.
    static inline Ref<SettingsView> view;

    /// The switch now: the screen's flag when it exists, else the stored one (sound and music are on, and
    /// vibration off, until the player says otherwise).
    static bool SoundOn();
    static bool MusicOn();
    static bool VibrateOn();

    /// Set a switch: stores it, saves it, turns its icon, and for sound and music sets the mixer.
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void SetVibrateOn(bool on);

    void SoundButtonTapped();
    /// Music starts again with the menu tune, or stops at once.
    void MusicButtonTapped();
    /// Turning vibration on plays one success haptic as a sample.
    void VibrateButtonTapped();
    void GDPRButtonTapped();
    /// Opens the admin screen over this one.
    void AdminButtonTapped();
    /// Opens the panel of the crowd's powers over this one.
    void PowersButtonTapped();
    void RestoreButtonTapped();
    void OnShowUserProtocol();
    void OnShowPrivacy();
    /// Opens the oppo game centre's page of more games.
    void moreWonderful();

    void OnInitializeSuccess() override {}
    void OnInitializeFailure(const std::string& /*reason*/) override {}
    /// The no-ads product turns ads off for good and hides the banner.
    void OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFailure(const std::string& /*productId*/, const std::string& /*reason*/,
                           const std::string& /*transactionId*/) override {}

    bool soundOn = true;
    bool musicOn = true;
    bool vibrateOn = false;
    /// The small native ad was up when this screen opened, and comes back when it closes.
    bool isShowMiniNative = false;

private:
    /// The toggle's icon, and the colour of the button that holds it: green on, grey off.
    void SetIcon(UiImage* icon, bool on, const std::shared_ptr<Sprite>& onSprite,
                 const std::shared_ptr<Sprite>& offSprite);
    void LockCutter(bool locked);

    Ref<UiImage> _musicIcon;
    Ref<UiImage> _soundIcon;
    Ref<UiImage> _vibrateIcon;
    Ref<Node> _moreWonderfulBtn;
    Ref<Node> _serviceObj;
    /// Hidden in hero mode, where the heroes take the crowd's powers' place.
    Ref<Node> _powersButton;
    std::shared_ptr<Sprite> _musicOnSprite;
    std::shared_ptr<Sprite> _musicOffSprite;
    std::shared_ptr<Sprite> _soundOnSprite;
    std::shared_ptr<Sprite> _soundOffSprite;
    std::shared_ptr<Sprite> _vibrateOnSprite;
    std::shared_ptr<Sprite> _vibrateOffSprite;
    /// The toggle buttons' colours; a clear colour leaves them as authored.
    Color _toggleOnColor{0, 0, 0, 0};
    Color _toggleOffColor{0, 0, 0, 0};
    Ref<Text> _versionLabel;
    /// The ad maker's site, which serves the agreement and privacy pages.
    std::string _serviceSite;
    /// What the identifier of the build that records advertising material contains.
    std::string _creativesMarker;
};

} // namespace fortsack
