#pragma once
// Bitmap files: writes an Bitmap as PNG (stb_image_write) and reads any stb_image format back.
#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

namespace engine {

class ImageFile {
public:
    /// Writes the picture; on failure returns false and sets error to a line naming the file.
    static bool WritePng(const Bitmap& image, const std::string& path, std::string* error);
    /// Reads any image file stb_image understands as RGBA8; nullopt with error naming the file and reason.
    static std::optional<Bitmap> Read(const std::string& path, std::string* error);
};

} // namespace engine
