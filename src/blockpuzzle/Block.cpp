/*
 * Keeps a board cell's state and its image in step. Methods that change the look store a picture
 * and a tint, then ApplyPicture multiplies the two into the image. The preview methods touch only
 * that pair, while filling, turning into a bomb and clearing also change the fill state. In the
 * bomb modes OnEnable looks up the counter text that the counter methods write to, and a countdown
 * that ends is handed to GamePlay.
 */
#include "blockpuzzle/Block.h"

#include "blockpuzzle/BlockShapeSpawner.h"
#include "blockpuzzle/GameController.h"
#include "blockpuzzle/GamePlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace blockpuzzle {

void Block::OnEnable() {
    if (!IsBombMode(GameController::gameMode)) {
        return;
    }
    // The text sits two levels down, and a missing child at either level leaves txtCounter as it
    // was.
    engine::Transform* first = transform().GetChild(0);
    engine::Transform* counter = first != nullptr ? first->GetChild(0) : nullptr;
    if (counter != nullptr) {
        txtCounter = counter->gameObject().GetComponent<engine::Text>();
    }
}

void Block::ApplyPicture() {
    if (engine::Image* image = blockImage.Get()) {
        // With no picture the image turns fully transparent, whatever the tint holds.
        image->color = picture ? picture->colour * pictureColour : glm::vec4(0.0f);
    }
}

void Block::SetHighlightImage(const BlockSprite& sprite) {
    picture = sprite;
    pictureColour = {1.0f, 1.0f, 1.0f, 0.5f};
    ApplyPicture();
}

// Does not look at isFilled: on a filled cell it would hide the picture while the cell still
// counts as filled.
void Block::StopHighlighting() {
    picture.reset();
    pictureColour = {1.0f, 1.0f, 1.0f, 0.0f};
    ApplyPicture();
}

void Block::SetBlockImage(const BlockSprite& sprite, int _blockID) {
    picture = sprite;
    pictureColour = glm::vec4(1.0f);
    blockID = _blockID;
    isFilled = true;
    ApplyPicture();
}

bool Block::ConvertToFilledBlock(int _blockID) {
    const BlockShapeSpawner* spawner = BlockShapeSpawner::Current();
    const ShapeBlockSpawn* entry =
        spawner != nullptr ? spawner->ActiveShapeBlockModule.Find(_blockID) : nullptr;
    // The lookup comes before any change, so a failed call leaves no half-filled cell.
    if (entry == nullptr) {
        return false;
    }
    SetBlockImage(BlockSprite::ForColour(entry->shapeBlock.colour), _blockID);
    return true;
}

void Block::ConvertToBomb(int counterValue) {
    picture = BlockSprite::Bomb();
    pictureColour = glm::vec4(1.0f);
    isFilled = true;
    isBomb = true;
    ApplyPicture();
    SetCounter(counterValue);
}

void Block::SetCounter(int counterValue) {
    bombCounter = counterValue;
    if (engine::Text* text = txtCounter.Get()) {
        text->gameObject().SetActive(true);
        text->SetText(std::to_string(counterValue));
    }
}

void Block::DecreaseCounter() {
    // The count falls even when there is no text to show it.
    bombCounter -= 1;
    if (engine::Text* text = txtCounter.Get()) {
        text->SetText(std::to_string(bombCounter));
    }
    if (bombCounter == 0) {
        if (GamePlay* play = GamePlay::Current()) {
            play->OnBombCounterOver();
        }
    }
}

void Block::RemoveCounter() {
    if (engine::Text* text = txtCounter.Get()) {
        text->SetText("");
        text->gameObject().SetActive(false);
    }
    bombCounter = 0;
    isBomb = false;
}

void Block::ClearBlock(int _explosionID) {
    // Calling an empty std::function throws, so the entry itself is tested as well as the index.
    if (_explosionID >= 0 && _explosionID < static_cast<int>(explosion.size()) && explosion[_explosionID]) {
        if (engine::GameObject* effect = explosion[_explosionID](transform())) {
            effect->transform().SetLocalScale({75.0f, 75.0f, 1.25f});
            effect->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    if (engine::Image* image = blockImage.Get()) {
        image->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    picture.reset();
    pictureColour = glm::vec4(0.0f);
    blockID = -1;
    isFilled = false;
    ApplyPicture();
    // Runs for every cell cleared in these modes, bomb or not; on a plain cell it only resets
    // values.
    if (IsBombMode(GameController::gameMode)) {
        RemoveCounter();
    }
}

} // namespace blockpuzzle
