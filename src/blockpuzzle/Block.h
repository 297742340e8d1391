#pragma once
// Block: one board cell. Empty (isFilled false, blockID −1), filled (blockID ≥ 0) or a bomb (isFilled and
// isBomb, counter shown). A bomb keeps the blockID it found, so a bomb on an empty cell keeps −1.
#include "blockpuzzle/BlockSprite.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace blockpuzzle {

/// Builds an effect under the given parent and returns it (an explosion of one colour).
using EffectTemplate = std::function<engine::GameObject*(engine::Transform& parent)>;

class Block : public engine::Component {
public:
    int rowID = 0;
    int columnID = 0;
    bool isFilled = false;
    /// The image on the cell's first child.
    engine::Ref<engine::Image> blockImage;
    /// Catalogue id of the colour filling the cell; −1 when empty.
    int blockID = -1;
    int bombCounter = 0;
    /// The counter text on the first child of the first child; found when enabled in the bomb modes.
    engine::Ref<engine::Text> txtCounter;
    bool isBomb = false;
    /// The effect spawned by ClearBlock, indexed by colour index; may be empty.
    std::vector<EffectTemplate> explosion;

    /// The picture shown (none for an empty cell) and the colour it is multiplied with.
    std::optional<BlockSprite> picture;
    glm::vec4 pictureColour{1.0f, 1.0f, 1.0f, 0.0f};

    void OnEnable() override;

    /// The placement preview: the sprite at 50 % opacity.
    void SetHighlightImage(const BlockSprite& sprite);
    /// Ends the preview: no picture, fully transparent.
    void StopHighlighting();
    void SetBlockImage(const BlockSprite& sprite, int _blockID);
    /// Fills the cell with the colour of the active catalogue's entry _blockID; an id with no entry leaves
    /// the cell as it is (returns false).
    bool ConvertToFilledBlock(int _blockID);
    void ConvertToBomb(int counterValue);
    void SetCounter(int counterValue);
    /// Counts the bomb down; reaching exactly 0 starts the bomb game-over path once.
    void DecreaseCounter();
    void RemoveCounter();
    /// Empties the cell and spawns explosion[_explosionID] on it (no effect for an index out of range).
    void ClearBlock(int _explosionID);

    /// The picture's name, or "" when none (tests and the tree dump).
    std::string PictureName() const { return picture ? picture->name : std::string(); }

private:
    void ApplyPicture();
};

} // namespace blockpuzzle
