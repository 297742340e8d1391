#pragma once
// ShopWindows: the templates of the shop ("Shop") and the language choice ("SelectLanguage").
namespace blockpuzzle {

class ShopWindows {
public:
    /// Registers both templates under "Prefabs/UIScreens/".
    static void Register();
};

} // namespace blockpuzzle
