/*
 * Records lines with their width and byte colour, and replays them on the canvas at each draw,
 * tinted by the node's current colour and opacity without altering the records.
 */
#include "engine/ui/line_drawing.h"

#include "engine/render/canvas.h"

namespace eng {

namespace {

uint8_t toByte(float v) {
    // Written so that NaN gives 0 as well. Otherwise values round to nearest: 0.5 becomes 128.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

}  // namespace

void LineDrawing::drawLine(Vec2 from, Vec2 to, Color4F color) {
    lines_.push_back({from, to, width_, Color4B(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a))});
}

void LineDrawing::draw(Canvas& canvas, const DrawState& state) {
    for (const Line& l : lines_) {
        // Dividing by 255 keeps full white neutral: 128 x 255 / 255 is 128.
        const Color4B c(static_cast<uint8_t>(l.color.r * state.color.r / 255),
                        static_cast<uint8_t>(l.color.g * state.color.g / 255),
                        static_cast<uint8_t>(l.color.b * state.color.b / 255),
                        static_cast<uint8_t>(l.color.a * state.opacity / 255));
        canvas.drawLine(state.world, l.from, l.to, l.width, c);
    }
}

}  // namespace eng
