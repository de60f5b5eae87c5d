/*
 * Instantiates Registered explicitly for the six screen types that the fixture's JSON templates
 * name as components.
 */
#include "UiFrameFixture.h"

namespace fortsack {

template class Registered<HomePanel>;
template class Registered<ShopPanel>;
template class Registered<RewardPopup>;
template class Registered<ConfirmPopup>;
template class Registered<ToastPopup>;
template class Registered<OnDemandPopup>;

} // namespace fortsack
