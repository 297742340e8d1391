#pragma once
// The field tables of the shop's and the consent screen's components: ShopScreen, DynamicBuyItemsListPanel,
// DynamicBuyGroupListView, ShopBottleItemView, BottleIcon, GdprUI and GdprWarning.

namespace bottle {

/// Registers them (replacing earlier registrations of the same names); RegisterBottleUIComponents calls it.
void RegisterShopComponents();

} // namespace bottle
