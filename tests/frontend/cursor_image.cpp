// Writes the X server's current cursor image as a PAM file (RGB with alpha), so that a
// screenshot test can see the pointer, which screen captures leave out.
// Usage: cursor_image OUTPUT.pam   (prints "WIDTHxHEIGHT HOTX,HOTY")
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cursor_image OUTPUT.pam\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cursor_image: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "cursor_image: no XFIXES extension\n");
        return 1;
    }
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (cursor == nullptr) {
        std::fprintf(stderr, "cursor_image: no cursor image\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "cursor_image: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                 cursor->width, cursor->height);
    // Pixels are premultiplied ARGB in the low 32 bits of each long.
    for (int i = 0; i < cursor->width * cursor->height; ++i) {
        const unsigned long argb = cursor->pixels[i];
        const unsigned char pixel[4] = {
            static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
            static_cast<unsigned char>(argb), static_cast<unsigned char>(argb >> 24)};
        std::fwrite(pixel, 1, 4, out);
    }
    std::fclose(out);
    std::printf("%dx%d %d,%d\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot);
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
