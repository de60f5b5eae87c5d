/*
 * Switches one shared preview node between the layouts of the upgrade screen and the single offer,
 * and dresses its soldiers. Wake stores the instance and picks a body style, which fills the list
 * and the single soldier that RefreshGuys dresses later. ShowGuys and ShowUpgrades each choose a
 * camera and the visible soldiers, and Hide switches the node off again. The shown flag links them
 * to Wake, which may run only when the node is first activated.
 */
#include "flow/upgrades/UpgradeCamManager.h"

#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "flow/upgrades/UpgradeCohorts.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/AppearanceScript.h"

namespace fortsack {

template class Registered<UpgradeCamManager>;

// The search serves callers that arrive before Wake has stored the instance. Callers still test
// the result for null.
UpgradeCamManager* UpgradeCamManager::Instance() {
    if (!_instance)
        _instance = Scenes::FindComponent<UpgradeCamManager>(Search::All);
    return _instance.Get();
}

void UpgradeCamManager::Describe(Fields& fields) {
    fields("DefaultCamera", _defaultCamera);
    fields("ThreeIncrementalCamera", _threeIncrementalCamera);
    fields("Upgrades", _upgrades);
    fields("SingleGuy", _singleGuy);
    fields("ThreeIncrementalGuys", _threeIncrementalGuys);
    fields("CuteAppearances", _cuteAppearances);
    fields("Appearances", _appearances);
    fields("SingleGuyAppearance", _singleGuyAppearanceNormal);
    fields("SingleGuyCuteAppearance", _singleGuyCuteAppearance);
    fields("GlitterEffect1", _glitterEffect1);
    fields("GlitterEffect2", _glitterEffect2);
}

void UpgradeCamManager::Wake() {
    // A duplicate leaves before it touches the body styles. When Instance() has already stored
    // this very object, the test lets it through.
    if (_instance && _instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    _instance = this;
    const bool cute = KvGameGlobals::cuteUpgradeBody;
    for (const Ref<AppearanceScript>& look : _cuteAppearances)
        if (look)
            look->GetNode().SetActive(cute);
    for (const Ref<AppearanceScript>& look : _appearances)
        if (look)
            look->GetNode().SetActive(!cute);
    _listedAppearances = cute ? _cuteAppearances : _appearances;
    _singleGuyAppearance = cute ? _singleGuyCuteAppearance : _singleGuyAppearanceNormal;
    // A screen that shows the preview before the run's world has woken wakes it by showing it: it stays.
    if (!_shown)
        GetNode().SetActive(false);
}

void UpgradeCamManager::WhenDestroyed() {
    if (_instance.Get() == this)
        _instance = nullptr;
}

void UpgradeCamManager::ShowGuys() {
    // The flag has to be set before the node is activated: activation may run Wake at once, and
    // Wake hides the node again while the flag is false.
    _shown = true;
    GetNode().SetActive(true);
    SetActive(_upgrades, false);
    const bool three = UpgradeCohorts::ThirdIncremental();
    // With two units bought and three soldiers listed, soldiers 0 and 1 are switched on and 2 off.
    // Outside the test group they are all off.
    for (std::size_t i = 0; i < _threeIncrementalGuys.size(); ++i)
        SetActive(_threeIncrementalGuys[i], three && static_cast<int>(i) < KvPlayerData::addedGuys());
    SetActive(_defaultCamera, !three);
    SetActive(_threeIncrementalCamera, three);
}

void UpgradeCamManager::ShowUpgrades() {
    SetActive(_defaultCamera, true);
    SetActive(_threeIncrementalCamera, false);
    _shown = true;
    GetNode().SetActive(true);
    SetActive(_singleGuy, false);
    for (const Ref<Node>& guy : _threeIncrementalGuys)
        SetActive(guy, false);
}

void UpgradeCamManager::Hide() {
    // The glitter nodes are switched off themselves, so that a glitter left on by the last upgrade
    // does not return with the next showing.
    SetActive(_glitterEffect1, false);
    SetActive(_glitterEffect2, false);
    _shown = false;
    GetNode().SetActive(false);
}

void UpgradeCamManager::RefreshGuys() {
    const int attack = KvPlayerData::attack();
    const int defense = KvPlayerData::defense();
    if (_singleGuyAppearance)
        _singleGuyAppearance->Setup(attack, defense, true, true);
    // The row is dressed only for the group that gets to see it.
    if (UpgradeCohorts::ThirdIncremental())
        for (const Ref<AppearanceScript>& look : _listedAppearances)
            if (look)
                look->Setup(attack, defense, true, true);
}

void UpgradeCamManager::ShowGlitter() {
    // Off first, so that each purchase plays its glitter from the start.
    for (const Ref<Node>& glitter : {_glitterEffect1, _glitterEffect2}) {
        SetActive(glitter, false);
        SetActive(glitter, true);
    }
}

} // namespace fortsack
