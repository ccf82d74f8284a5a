/*
 * Draws the interface pictures in code and lists them in one table with their nine-slice borders.
 * Each drawing function makes its own canvas and paints from back to front: shadow, body, gloss,
 * outline. The table pairs a file name with its function, and the JSON writer reads the borders
 * from that same table, so a change in a picture's corners has to be matched there.
 */
#include "interface.h"

#include <cstdio>

#include "draw.h"

namespace artgen {

namespace {

const Color kOutline{0.1f, 0.12f, 0.18f, 0.55f};

// A raised button: a body over a darker lip, lit from above. Pressed, the body sinks onto the lip.
Canvas drawButton(bool pressed) {
    Canvas c(128, 128);
    const float sink = pressed ? 7.f : 0.f;
    const Rect lip{6, 14, 122, 122};
    // Raised, the body spans 5 to 113 and shows 9 pixels of lip. Pressed, its top drops by 7 but
    // its bottom by only 2.8, to 115.8, so about 6 pixels of lip remain.
    const Rect body{6, 5 + sink, 122, 113 + sink * 0.4f};
    shadow(c, box(lip, 34), {0, 3}, 5, {0, 0, 0, 0.3f});
    fill(c, box(lip, 34), vertical(lip.y0, lip.y1, hex(0xa9b0ba), hex(0x868d98)));
    fill(c, box(body, 34), vertical(body.y0, body.y1, pressed ? hex(0xe4e8ee) : hex(0xffffff),
                                    pressed ? hex(0xc9cfd8) : hex(0xdfe4ea)));
    if (!pressed) {
        // Gloss along the top.
        fill(c, box({22, 12, 106, 36}, 12), Color{1, 1, 1, 0.55f}, 3);
    }
    // Runs from the body's top to the lip's bottom, so one outline encloses both in either state.
    stroke(c, box({6, 5 + sink, 122, 122}, 34), 3, kOutline);
    return c;
}

Canvas drawButtonUp() { return drawButton(false); }
Canvas drawButtonDown() { return drawButton(true); }

// A popup card: warm paper with a white inner rim over a soft shadow.
Canvas drawPopup() {
    Canvas c(192, 192);
    const Rect card{10, 8, 182, 178};
    shadow(c, box(card, 44), {0, 6}, 9, {0, 0, 0, 0.35f});
    fill(c, box(card, 44), vertical(card.y0, card.y1, hex(0xfffaf0), hex(0xf2e4cc)));
    // Inset by 10 with the radius cut from 44 to 34, which keeps the rim parallel to the card's
    // corners.
    stroke(c, box({20, 18, 172, 168}, 34), 3, Color{1, 1, 1, 0.9f});
    stroke(c, box(card, 44), 4, hex(0x8a6a48, 0.9f));
    return c;
}

// A gauge's trough and its fill, the same capsule so the fill sits inside the frame.
Canvas drawGaugeFrame() {
    Canvas c(96, 48);
    const Rect outer{3, 4, 93, 44};
    fill(c, box(outer, 20), vertical(outer.y0, outer.y1, hex(0x27303d, 0.85f), hex(0x3c4654, 0.85f)));
    stroke(c, box(outer, 20), 4, Color{1, 1, 1, 0.95f});
    stroke(c, box({6, 7, 90, 41}, 17), 2, Color{0, 0, 0, 0.35f});
    return c;
}

Canvas drawGaugeFill() {
    Canvas c(96, 48);
    const Rect bar{3, 4, 93, 44};
    fill(c, box(bar, 20), vertical(bar.y0, bar.y1, hex(0xffffff), hex(0xc8ced8)));
    fill(c, box({14, 9, 82, 19}, 5), Color{1, 1, 1, 0.7f}, 2);
    return c;
}

Canvas drawToggleBox() {
    Canvas c(64, 64);
    const Rect r{6, 5, 58, 57};
    shadow(c, box(r, 14), {0, 2}, 3, {0, 0, 0, 0.3f});
    fill(c, box(r, 14), vertical(r.y0, r.y1, hex(0xffffff), hex(0xdde2e9)));
    stroke(c, box(r, 14), 3, kOutline);
    return c;
}

Canvas drawCheck() {
    Canvas c(64, 64);
    const Shape tick = polyline({{14, 33}, {27, 46}, {51, 18}}, 5.5f);
    // A larger dark copy goes underneath and becomes the tick's outline.
    fill(c, inflate(tick, 3.5f), hex(0x1d5a2a));
    fill(c, tick, vertical(14, 50, hex(0x8af07a), hex(0x2fb44a)));
    return c;
}

// A white disc: round buttons and radial fills.
Canvas drawDisc() {
    Canvas c(128, 128);
    fill(c, circle({64, 64}, 60), vertical(4, 124, hex(0xffffff), hex(0xe2e6ec)));
    stroke(c, circle({64, 64}, 60), 3, kOutline);
    return c;
}

}  // namespace

const std::vector<InterfacePicture>& interfacePictures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Borders must cover the rounded corners: the button is inset 6 with radius 34, exactly
    // 40, and the popup's 10 + 44 fits within 56.
    static const std::vector<InterfacePicture> pictures = {
        {"ui_button", drawButtonUp, 40, 40, 40, 40},
        {"ui_button_pressed", drawButtonDown, 40, 40, 40, 40},
        {"ui_popup", drawPopup, 56, 56, 56, 56},
        {"ui_gauge_frame", drawGaugeFrame, 24, 0, 24, 0},
        {"ui_gauge_fill", drawGaugeFill, 24, 0, 24, 0},
        {"ui_toggle_box", drawToggleBox, 0, 0, 0, 0},
        {"ui_check", drawCheck, 0, 0, 0, 0},
        {"ui_disc", drawDisc, 0, 0, 0, 0},
    };
    return pictures;
}

std::string slicesJson() {
    struct Slice {
        const char* name;
        int left, bottom, right, top;
    };
    // The panel is not in the table above, so its borders are entered by hand.
    std::vector<Slice> slices = {{"ui_panel", 16, 16, 16, 16}};
    for (const InterfacePicture& picture : interfacePictures())
        if (picture.left + picture.bottom + picture.right + picture.top > 0)
            slices.push_back({picture.name, picture.left, picture.bottom, picture.right, picture.top});
    std::string json = "{\n";
    for (size_t i = 0; i < slices.size(); ++i) {
        char line[160];
        // Names are written without escaping and must not contain quotes or backslashes. The last
        // entry gets no comma, because JSON does not allow a trailing one.
        std::snprintf(line, sizeof line, "  \"%s\": {\"left\": %d, \"bottom\": %d, \"right\": %d, \"top\": %d}%s\n",
                      slices[i].name, slices[i].left, slices[i].bottom, slices[i].right, slices[i].top,
                      i + 1 < slices.size() ? "," : "");
        json += line;
    }
    return json + "}\n";
}

}  // namespace artgen
