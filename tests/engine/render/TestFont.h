#pragma once

#include "engine/render/text/Font.h"

#include <fstream>
#include <iterator>
#include <memory>

// The system's DejaVu Sans (fonts-dejavu-core); null when it is not installed.
inline std::shared_ptr<const engine::FontFile> DejaVu() {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    return engine::FontFile::FromBytes(
        {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}
