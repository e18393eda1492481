// Placeholder until the drawing layer lands.
#include "platform/draw.h"

namespace pp {
Draw::Draw(GraphicsBackend& b, const Assets& a, const View& v) : backend_(b), assets_(a), view_(v) {}
void Draw::begin_world() {}
void Draw::begin_screen() {}
void Draw::end_frame() {}
}  // namespace pp
