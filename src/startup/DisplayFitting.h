#pragma once

namespace com::kolta::deepfin {

// What the game does with the Director's frame size, at launch and on every resize alike: picks the
// design resolution from the launch table (fixed width, AppHelper) and shows the "turn your device"
// notice while the frame is portrait. The screens then place themselves again (Node::onResize).
void fitDisplayToFrame();

// Makes fitDisplayToFrame the Director's resize handler and runs it once for the current frame.
void installDisplayFitting();

}  // namespace com::kolta::deepfin
