// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG file as the desktop decodes it, for the browser test that
// compares the page's decoding: a PAM image (8-bit RGB_ALPHA, not
// premultiplied) on standard output. png-rgba FILE.png > FILE.pam
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/png_decode.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: png-rgba FILE.png > FILE.pam\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto picture = sparvik::resources::decode_png(png);
    if (!file || !picture) {
        std::fprintf(stderr, "png-rgba: %s is not a PNG that decodes\n", argv[1]);
        return 1;
    }
    std::printf("P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", picture->width,
                picture->height);
    const bool written = std::fwrite(picture->rgba.data(), 1, picture->rgba.size(), stdout) == picture->rgba.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
