/*
 * Moves pictures between Bitmap and image files through the stb libraries, always as four bytes
 * per pixel. Failures come back as a return value plus an optional message, and a null error
 * pointer just drops the message.
 */
#include "engine/render/ImageFile.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

bool ImageFile::WritePng(const Bitmap& image, const std::string& path, std::string* error) {
    if (image.empty()) {
        if (error != nullptr) {
            *error = fmt::format("cannot write '{}': the picture is empty", path);
        }
        return false;
    }
    // The last argument is the row stride in bytes; width * 4 means rows are tightly packed.
    const int ok = stbi_write_png(path.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                                  image.width() * 4);
    if (ok == 0) {
        if (error != nullptr) {
            *error = fmt::format("cannot write '{}': {}", path,
                                 errno != 0 ? std::strerror(errno) : "write failed");
        }
        return false;
    }
    return true;
}

std::optional<Bitmap> ImageFile::Read(const std::string& path, std::string* error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand whatever the file holds to RGBA, so the copy below can assume
    // four channels.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        if (error != nullptr) {
            *error = fmt::format("cannot read image '{}': {}", path, stbi_failure_reason());
        }
        return std::nullopt;
    }
    Bitmap image(width, height);
    std::memcpy(image.pixels().data(), data, image.pixels().size());
    // stb owns the decoded buffer, so it is released once copied.
    stbi_image_free(data);
    return image;
}

} // namespace engine
