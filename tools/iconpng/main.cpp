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

#include "png_writer.h"
#include "vcl/icon.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteIfDifferent(const std::filesystem::path& path, const std::vector<std::uint8_t>& content) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored) && ReadFile(path) == content) return;
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpng ICON.ico OUTPUT.png\n");
        return 2;
    }
    try {
        const vcl::TIconImage image = vcl::DecodeIcon(ReadFile(argv[1]), 32);
        WriteIfDifferent(argv[2], iconpng::EncodePng(image));
    } catch (const vcl::Exception& error) {
        std::fprintf(stderr, "iconpng: %s: %s\n", argv[1], error.Message().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "iconpng: %s\n", error.what());
        return 1;
    }
    return 0;
}
