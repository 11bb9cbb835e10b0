// iconpng ICON.ico OUTPUT.png: the 32x32 image of an icon file, decoded by the layer itself (so
// the mask makes the transparency, as on the running window), written as a PNG for the desktop.
// The output changes only when its content does, so that an unchanged icon rebuilds nothing.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "output_file.h"
#include "png_writer.h"
#include "vcl/icon.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpng ICON.ico OUTPUT.png\n");
        return 2;
    }
    try {
        const vcl::TIconImage image = vcl::DecodeIcon(ReadFile(argv[1]), 32);
        const std::vector<std::uint8_t> png = iconpng::EncodePng(image);
        tools::ReplaceIfChanged(argv[2], {reinterpret_cast<const char*>(png.data()), png.size()});
    } catch (const vcl::Exception& error) {
        std::fprintf(stderr, "iconpng: %s: %s\n", argv[1], error.Message().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "iconpng: %s\n", error.what());
        return 1;
    }
    return 0;
}
