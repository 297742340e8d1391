// Sections: shared readers, shop, consent screen.
#include "bottle/ui/ShopComponents.h"

#include "bottle/ui/BottleIcon.h"
#include "bottle/ui/DynamicBuyGroupListView.h"
#include "bottle/ui/DynamicBuyItemsListPanel.h"
#include "bottle/ui/FlyingsGems.h"
#include "bottle/ui/GdprUI.h"
#include "bottle/ui/GdprWarning.h"
#include "bottle/ui/ScreenFields.h"
#include "bottle/ui/ShopBottleItemView.h"
#include "bottle/ui/ShopScreen.h"

#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bottle {

namespace {

using engine::ComponentRegistry;
using engine::PrefabValue;
using namespace engine::PrefabField;

// ---- shared readers ------------------------------------------------------------------------------------

const EnumNames<EBottleGroupType>& GroupNames() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. ReadTitles and WriteTitles share this table, so a group is written under the
    // same name it is read by.
    static const EnumNames<EBottleGroupType> names = {{"Unknown", EBottleGroupType::Unknown},
                                                      {"ForCurrency", EBottleGroupType::ForCurrency},
                                                      {"ForAds", EBottleGroupType::ForAds},
                                                      {"Premium", EBottleGroupType::Premium}};
    return names;
}

/// titlesData: [{"bottleGroupType": "ForAds", "color": "#RRGGBB", "textColor": ..., "titleStr": KEY}].
std::vector<ScrollTitleData> ReadTitles(const PrefabValue& value) {
    // Titles keep the order of the array, and two entries for the same group are both kept. An
    // empty array gives an empty list.
    std::vector<ScrollTitleData> titles;
    for (const PrefabValue& element : value.Elements()) {
        element.RequireObjectOf({"bottleGroupType", "color", "textColor", "titleStr"});
        ScrollTitleData title;
        title.bottleGroupType = ReadEnum(element.Member("bottleGroupType", "bottleGroupType"), GroupNames());
        // The two colours are optional: without the key, the title keeps the colour
        // ScrollTitleData starts with. The group and the title string are read without such a
        // check.
        if (element.HasMember("color")) {
            title.color = element.Member("color", "color").AsColour();
        }
        if (element.HasMember("textColor")) {
            title.textColor = element.Member("textColor", "textColor").AsColour();
        }
        title.titleStr = element.Member("titleStr", "titleStr").AsString();
        titles.push_back(std::move(title));
    }
    return titles;
}

// Writes the four keys for each title, including colours that the prefab may have left out, so a
// default colour becomes explicit once written. Starting from json::array() makes an empty list
// come out as [] and not as null.
nlohmann::json WriteTitles(const std::vector<ScrollTitleData>& titles) {
    nlohmann::json out = nlohmann::json::array();
    for (const ScrollTitleData& t : titles) {
        out.push_back({{"bottleGroupType", WriteEnum(t.bottleGroupType, GroupNames())},
                       {"color", WriteColour(t.color)},
                       {"textColor", WriteColour(t.textColor)},
                       {"titleStr", t.titleStr}});
    }
    return out;
}

/// pages: [{"type": "Welcome", "body": "View/Welcome"}], the bodies resolved once the tree is built.
engine::PrefabFieldOf<GdprUI> PagesField() {
    // Reading takes two steps. The outer lambda turns the prefab value into plain items; the
    // applier it returns runs later with a component and the links, because a body can only be
    // looked up by path once its object exists.
    return engine::PrefabFieldOf<GdprUI>([](const PrefabValue& value) -> engine::PrefabApplier {
        // Holds what the applier needs after the PrefabValue is gone: the path to look up, and the
        // line and description that go with it into ResolveReference.
        struct Item {
            GdprUI::PageType type;
            std::string path;
            int line;
            std::string what;
        };
        std::vector<Item> items;
        for (const PrefabValue& element : value.Elements()) {
            element.RequireObjectOf({"type", "body"});
            const PrefabValue body = element.Member("body", "body");
            const std::string path = body.AsString();
            // The path text is checked here, during reading, while the element it came from is
            // still at hand; the object itself is looked up in the applier.
            body.RequirePath(path);
            items.push_back({ReadEnum(element.Member("type", "type"), GdprPageTypeNames()), path, body.line(),
                             body.what()});
        }
        // The items are captured by value because the local vector ends with this call. The
        // applier doesn't change its copy, so one parsed field can be applied to several
        // components.
        return [items](engine::Component& c, const engine::PrefabLinks& links) {
            auto& ui = static_cast<GdprUI&>(c);
            // Applying replaces the pages and doesn't add to them: two entries applied twice still
            // give two pages, not four.
            ui.pages.clear();
            for (const Item& item : items) {
                // Pages are added in prefab order, each pairing its type with the object found for
                // the path.
                ui.pages.push_back({item.type, ResolveReference<engine::GameObject>(
                                                   links.Find(item.path), item.path, item.line, item.what)});
            }
        };
    });
}

// ---- shop ----------------------------------------------------------------------------------------------

void RegisterShop() {
    // The first two fields are members of the base class Graphic, the third is BottleIcon's own.
    // The icon's model is not a prefab field here; ShopModels::Create sets it from the bottle's
    // data.
    ComponentRegistry::Register<BottleIcon>("BottleIcon",
                                            {{"color", Colour(&engine::Graphic::color)},
                                             {"raycastTarget", Bool(&engine::Graphic::raycastTarget)},
                                             {"tint", Colour(&BottleIcon::tint)}});
    // In this and the following tables the string is the key used in prefab data and the member
    // pointer is where the value goes. A member can be renamed freely, but changing a key breaks
    // the prefabs that use it.
    ComponentRegistry::Register<ShopBottleItemView>(
        "ShopBottleItemView", {
                                  {"borderImage", Reference(&ShopBottleItemView::borderImage)},
                                  {"instaIconImage", Reference(&ShopBottleItemView::instaIconImage)},
                                  {"vipIconImage", Reference(&ShopBottleItemView::vipIconImage)},
                                  {"adsCountRoot", Reference(&ShopBottleItemView::adsCountRoot)},
                                  {"adsCountText", Reference(&ShopBottleItemView::adsCountText)},
                                  {"modelRoot", Reference(&ShopBottleItemView::modelRoot)},
                              });
    // The two roots are references to objects, while the tile prefab is held as a string, so it is
    // kept as text and not resolved as a link.
    ComponentRegistry::Register<DynamicBuyGroupListView>(
        "DynamicBuyGroupListView",
        {
            {"bottlesRoot", Reference(&DynamicBuyGroupListView::bottlesRoot)},
            {"bottlesVipRoot", Reference(&DynamicBuyGroupListView::bottlesVipRoot)},
            {"bottleItemViewPrefab", String(&DynamicBuyGroupListView::bottleItemViewPrefab)},
        });
    // Mixes the field kinds: single references, a list of references for the page dots, a string,
    // a number, and titlesData, which needs its own reader and writer because its elements are
    // small objects.
    ComponentRegistry::Register<DynamicBuyItemsListPanel>(
        "DynamicBuyItemsListPanel",
        {
            {"listTitleImage", Reference(&DynamicBuyItemsListPanel::listTitleImage)},
            {"listTitleText", Reference(&DynamicBuyItemsListPanel::listTitleText)},
            {"scroller", Reference(&DynamicBuyItemsListPanel::scroller)},
            {"itemPrefab", String(&DynamicBuyItemsListPanel::itemPrefab)},
            {"scrollPageDots", ReferenceList(&DynamicBuyItemsListPanel::scrollPageDots)},
            {"titlesData",
             Custom<DynamicBuyItemsListPanel, std::vector<ScrollTitleData>>(
                 &ReadTitles, &WriteTitles, [](const DynamicBuyItemsListPanel& p) { return p.titlesData; },
                 [](DynamicBuyItemsListPanel& p, std::vector<ScrollTitleData> t) {
                     // The list arrives by value and is moved in, so its strings aren't copied
                     // again. It replaces the earlier titles as a whole.
                     p.titlesData = std::move(t);
                 })},
            {"cellSize", Float(&DynamicBuyItemsListPanel::cellSize)},
        });
    // Two public members are left out on purpose of the table: bottlesSettings may stay null, as
    // Catalogue() then falls back to the default catalogue, and currentBottleModel is filled by
    // RebuildPreview while the shop runs.
    ComponentRegistry::Register<ShopScreen>(
        "ShopScreen", ScreenFields<ShopScreen>({
                          {"currentBottleRoot", Reference(&ShopScreen::currentBottleRoot)},
                          {"unlockRandomButton", Reference(&ShopScreen::unlockRandomButton)},
                          {"unlockRandomButtonDisable", Reference(&ShopScreen::unlockRandomButtonDisable)},
                          {"diamondsValueText", Reference(&ShopScreen::diamondsValueText)},
                          {"dynamicBuyItemsListPanel", Reference(&ShopScreen::dynamicBuyItemsListPanel)},
                          {"flyingGems", Reference(&ShopScreen::flyingGems)},
                      }));
}

// ---- consent screen ------------------------------------------------------------------------------------

void RegisterConsent() {
    // Like ShopScreen, this type passes its own entries through ScreenFields. The pages go through
    // PagesField because each entry pairs a type with an object, which a plain Reference can't
    // express.
    ComponentRegistry::Register<GdprUI>("GdprUI",
                                        ScreenFields<GdprUI>({
                                            {"pages", PagesField()},
                                            {"analyticsToggle", Reference(&GdprUI::analyticsToggle)},
                                            {"advertisingToggle", Reference(&GdprUI::advertisingToggle)},
                                        }));
    // Registered with a plain table of three references, without the ScreenFields wrapper that
    // GdprUI and ShopScreen use.
    ComponentRegistry::Register<GdprWarning>(
        "GdprWarning", {
                           {"parentTransform", Reference(&GdprWarning::parentTransform)},
                           {"thisRoot", Reference(&GdprWarning::thisRoot)},
                           {"uiRoot", Reference(&GdprWarning::uiRoot)},
                       });
}

} // namespace

// The two groups register different names, so neither call replaces an entry of the other.
void RegisterShopComponents() {
    RegisterShop();
    RegisterConsent();
}

} // namespace bottle
