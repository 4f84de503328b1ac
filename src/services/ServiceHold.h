#pragma once

namespace com::kolta {

// A recorded game that is watched must reach no outside service in the viewer's name. The watch sets
// these holds for as long as it runs; each is one flag per process. Main thread only.
//
// Sharing held: a share button logs and sounds as it would, then tells the player that sharing is off
// instead of logging in or posting.
void holdSharing(bool held);
bool isSharingHeld();
// Analytics muted: GAHelper reports nothing.
void muteAnalytics(bool muted);
bool isAnalyticsMuted();

}  // namespace com::kolta
