/*
 * Runs the player's switches and the other buttons of the settings screen. Wake loads the stored
 * switches into the flags, and Start sends them through the setters, which store the value, redraw
 * the icon and, for sound and music, refresh the mixer. Taps on the three toggles use the same
 * setters. Show and Hide are a pair around two things shared with the rest of the run: the small
 * native ad, remembered in isShowMiniNative, and the sand cutter, locked while the screen is open.
 */
#include "flow/SettingsView.h"

#include "ads/QNAdInnerCore.h"
#include "ads/VexaAdManager.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "app/feedback/HapticManager.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "framework/ui/StarParty.h"
#include "gameplay/level/PowerSettings.h"
#include "gameplay/level/powers/PowerView.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"
#include "sdk/bridge/JavaClasses.h"
#include "sdk/publisher/LumoSettings.h"
#include "sdk/publisher/SdkHelpers.h"
#include "services/AppVersion.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

constexpr const char* CutterLock = "LockClipper_CR";

// Flushes at once, so a switch survives the app being killed right after the tap. The readers test
// for exactly 1, so a stored number other than 1 counts as off.
void Store(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
    Preferences::Flush();
}

} // namespace

void SettingsView::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("musicIcon", _musicIcon);
    fields("soundIcon", _soundIcon);
    fields("vibrateIcon", _vibrateIcon);
    fields("moreWonderfulBtn", _moreWonderfulBtn);
    fields("serviceObj", _serviceObj);
    fields("powersButton", _powersButton);
    fields("musicOnSprite", _musicOnSprite);
    fields("musicOffSprite", _musicOffSprite);
    fields("soundOnSprite", _soundOnSprite);
    fields("soundOffSprite", _soundOffSprite);
    fields("vibrateOnSprite", _vibrateOnSprite);
    fields("vibrateOffSprite", _vibrateOffSprite);
    fields("toggleOnColor", _toggleOnColor);
    fields("toggleOffColor", _toggleOffColor);
    fields("versionLabel", _versionLabel);
    fields("serviceSite", _serviceSite);
    fields("creativesMarker", _creativesMarker);
    fields.Action("SoundButtonTapped", this, &SettingsView::SoundButtonTapped);
    fields.Action("MusicButtonTapped", this, &SettingsView::MusicButtonTapped);
    fields.Action("VibrateButtonTapped", this, &SettingsView::VibrateButtonTapped);
    fields.Action("GDPRButtonTapped", this, &SettingsView::GDPRButtonTapped);
    fields.Action("AdminButtonTapped", this, &SettingsView::AdminButtonTapped);
    fields.Action("PowersButtonTapped", this, &SettingsView::PowersButtonTapped);
    fields.Action("RestoreButtonTapped", this, &SettingsView::RestoreButtonTapped);
    fields.Action("OnShowUserProtocol", this, &SettingsView::OnShowUserProtocol);
    fields.Action("OnShowPrivacy", this, &SettingsView::OnShowPrivacy);
    fields.Action("moreWonderful", this, &SettingsView::moreWonderful);
    fields.Action("Hide", this, &SettingsView::Hide);
}

void SettingsView::Wake() {
    // The stored switches hold from the first frame, before the screen starts and writes them back.
    soundOn = Preferences::GetInt(SoundKey, 1) == 1;
    musicOn = Preferences::GetInt(MusicKey, 1) == 1;
    vibrateOn = Preferences::GetInt(VibrateKey, 0) == 1;
    view = Ref<SettingsView>(*this);
    StarParty::soundOn = &SettingsView::SoundOn;
    ViewScript::Wake();
    LumoQuib::RegisterPurchaseDelegate(this);
}

// Wake has already read the same keys, but into the flags alone. The setters are needed here to
// draw the icons and update the mixer, and on a first run they also write the defaults to storage.
void SettingsView::Start() {
    SetSoundOn(Preferences::GetInt(SoundKey, 1) == 1);
    SetMusicOn(Preferences::GetInt(MusicKey, 1) == 1);
    SetVibrateOn(Preferences::GetInt(VibrateKey, 0) == 1);
    if (AccessProcess::HasAccess())
        KvGameGlobals::creativesManagerOn = true;
    if (_versionLabel)
        _versionLabel->SetText(std::string(AppVersion()));
}

bool SettingsView::SoundOn() {
    return view ? view->soundOn : Preferences::GetInt(SoundKey, 1) == 1;
}

bool SettingsView::MusicOn() {
    return view ? view->musicOn : Preferences::GetInt(MusicKey, 1) == 1;
}

bool SettingsView::VibrateOn() {
    return view ? view->vibrateOn : Preferences::GetInt(VibrateKey, 0) == 1;
}

// Works for a toggle whose icon is missing from the scene by doing nothing. The sprite changes
// even when the tint is clear, since the colour test comes after it.
void SettingsView::SetIcon(UiImage* icon, bool on, const std::shared_ptr<Sprite>& onSprite,
                           const std::shared_ptr<Sprite>& offSprite) {
    if (!icon)
        return;
    icon->SetSprite(on ? onSprite : offSprite);
    // The switch reads at a glance from its colour, as every button of the game does.
    const Color& tint = on ? _toggleOnColor : _toggleOffColor;
    if (tint.a <= 0)
        return;
    // The climb starts at the parent, so the icon itself is never taken for the button's face. It
    // stops at the nearest button, even one without an image, so that an outer button further up
    // is not coloured by mistake.
    for (Node* node = icon->GetNode().Parent(); node; node = node->Parent())
        if (node->Find<Button>()) {
            if (UiImage* face = node->Find<UiImage>())
                face->SetColor(tint);
            return;
        }
}

// The flag changes before the mixer is told, so code that asks SoundOn() during the update gets
// the new value.
void SettingsView::SetSoundOn(bool on) {
    soundOn = on;
    Store(SoundKey, on);
    SetIcon(_soundIcon.Get(), on, _soundOnSprite, _soundOffSprite);
    if (SoundManager* sound = SoundManager::Instance())
        sound->UpdateSoundSettings(0);
}

void SettingsView::SetMusicOn(bool on) {
    musicOn = on;
    Store(MusicKey, on);
    SetIcon(_musicIcon.Get(), on, _musicOnSprite, _musicOffSprite);
    if (SoundManager* sound = SoundManager::Instance())
        sound->UpdateSoundSettings(0);
}

void SettingsView::SetVibrateOn(bool on) {
    vibrateOn = on;
    Store(VibrateKey, on);
    SetIcon(_vibrateIcon.Get(), on, _vibrateOnSprite, _vibrateOffSprite);
}

void SettingsView::SoundButtonTapped() {
    SetSoundOn(!soundOn);
}

void SettingsView::MusicButtonTapped() {
    SetMusicOn(!musicOn);
    SoundManager* sound = SoundManager::Instance();
    if (!sound)
        return;
    // SetMusicOn has already flipped the flag, so this tests the new state: a tap that turns music
    // on starts the tune.
    if (musicOn)
        sound->PlayMenuMusic();
    else
        sound->StopMusic();
}

void SettingsView::VibrateButtonTapped() {
    SetVibrateOn(!vibrateOn);
    if (vibrateOn)
        if (HapticManager* haptics = HapticManager::instance)
            haptics->Vibrate(HapticTypes::Success);
}

void SettingsView::GDPRButtonTapped() {
    LumoQuib::ShowGDPRSettings({});
}

void SettingsView::AdminButtonTapped() {
    if (AdminSettingsView* admin = AdminSettingsView::view)
        admin->Show();
}

void SettingsView::PowersButtonTapped() {
    if (PowerView* panel = PowerView::view)
        panel->Show();
}

void SettingsView::RestoreButtonTapped() {
    LumoQuib::RestorePurchases({});
}

void SettingsView::OnShowUserProtocol() {
    Device::Get().OpenUrl(_serviceSite + UserProtocolPage);
}

void SettingsView::OnShowPrivacy() {
    Device::Get().OpenUrl(_serviceSite + PrivacyPage);
}

// A failure on the Java side, such as a class that the build doesn't contain, is logged and ends
// the tap without reaching the caller.
void SettingsView::moreWonderful() {
    try {
        const std::shared_ptr<JavaObject> center = JavaClasses::Create(GameCenterClass);
        center->Call("getInstance", {});
        center->Call("jumpLeisureSubject", {});
    } catch (const JavaException& error) {
        Log::Error("The game centre didn't open: {}", error.what());
    }
}

void SettingsView::OnPurchaseComplete(const std::string& productId) {
    std::shared_ptr<LumoSettings> settings;
    try {
        settings = LumoSettings::Load();
    } catch (const std::exception&) {
        // A failed load leaves nothing to compare the product with, so the method ends before the
        // flag, the banner and the refresh.
        Log::Error("[NoAdsButton] Couldn't find LumoSettings.");
        return;
    }
    if (settings && productId == settings->NoAdsBundleId) {
        KvPlayerData::no_ads(true);
        LumoQuib::HideBanner();
    }
    // An open screen is shown again to refresh it. The second Show can set isShowMiniNative but
    // never clears it, so an ad hidden by the first Show still returns on Hide.
    if (active)
        Show();
}

void SettingsView::LockCutter(bool locked) {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(!locked);
}

void SettingsView::Show() {
    QNAdInnerCore& ads = QNAdInnerCore::Instance();
    if (ads.isShowMiniNative) {
        isShowMiniNative = true;
        ads.HideMiniNative({});
    }
    const std::string channel = QNAdInnerCore::CurrentChannel();
    const bool oppo = Util::isOppo(channel);
    const bool service = oppo || Util::isVivo(channel);
    if (service)
        Log::Error("{}", ChannelLogLine);
    if (_moreWonderfulBtn)
        _moreWonderfulBtn->SetActive(oppo);
    // The pages live on the ad maker's site; without one set, their links would lead nowhere.
    if (_serviceObj)
        _serviceObj->SetActive(service && !_serviceSite.empty());
    // Without remote power settings the default PowerSettings decides, so the button has a defined
    // state before remote configuration is ready.
    if (_powersButton)
        _powersButton->SetActive(!KvGameManager::PowerSettings().value_or(PowerSettings{}).heroEnabled);
    ads.showNativeAd(NativeTag, NativeScenario);
    // This can only turn creativesManagerOn on; nothing here turns it off again. The empty marker
    // is ruled out first because a search for an empty string succeeds at position 0 of every
    // identifier, which would match every build.
    if (AccessProcess::HasAccess() ||
        (!_creativesMarker.empty() && AppIdentifier().find(_creativesMarker) != std::string_view::npos))
        KvGameGlobals::creativesManagerOn = true;
    ViewScript::Show();
    // The finger under the screen must not dig: lock the cutter now and again once the frame has run.
    LockCutter(true);
    // The screen is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while captures live in the lambda object, which is gone by the time the routine
    // resumes.
    RestartRoutine(CutterLock, [](SettingsView* self) -> Routine {
        co_await WaitEndOfFrame();
        self->LockCutter(true);
    }(this));
}

void SettingsView::Hide() {
    if (isShowMiniNative) {
        QNAdInnerCore::Instance().ShowMiniNative({});
        isShowMiniNative = false;
    }
    // Stopped before the unlock below. If the screen closes in the frame it opened, the waiting
    // routine would otherwise lock the cutter again after Hide and leave it locked.
    StopRoutine(CutterLock);
    // Read before the base class hides the screen. The cutter is unlocked only when this screen
    // was really open, so a Hide on a closed screen doesn't undo a lock that something else holds.
    const bool wasActive = active;
    QNAdInnerCore::Instance().destoryNative(NativeTag);
    ViewScript::Hide();
    if (wasActive)
        LockCutter(false);
}

// Explicit instantiation emits the template's members here, although no other line of this source
// uses them.
template class Registered<SettingsView>;

} // namespace fortsack
