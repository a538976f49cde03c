#include "dialogs/buttons.h"

namespace qm {

void drawPlate(const PlateButton& b, Look look) {
  TCanvas* c = b.box->Canvas();
  const int W = b.box->Width(), H = b.box->Height();
  c->Pen.Width = 1;
  c->Pen.Color = RGB(0x55, 0x55, 0xAA);
  c->Brush.Color(RGB(0x11, 0x11, 0x55));
  c->Rectangle(0, 0, W, H);
  if (look == Look::Pressed) {
    c->Pen.Color = clWhite;
    c->Rectangle(1, 1, W - 1, H - 1);
  }
  c->Font.Size = 16;
  c->Font.Color = look == Look::Idle      ? RGB(0xFF, 0xCC, 0xCC)
                  : look == Look::Pressed ? RGB(0xFF, 0x77, 0x77)
                                          : b.releasedColor;
  const int top = look == Look::Pressed && b.pressedTextTop >= 0 ? b.pressedTextTop : b.textTop;
  c->TextOut(W / 2 - c->TextWidth(b.caption) / 2, top, b.caption);
}

}  // namespace qm
