#pragma once
#include "app/forms.h"

namespace qm {

// The exit control's rest look: a thin red cross on the window's colour.
void drawExitRest(TImage* box, TColor background);

}  // namespace qm
