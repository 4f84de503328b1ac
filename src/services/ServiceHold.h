#pragma once

namespace com::kolta {

// A recorded game that is watched must reach no outside service in the viewer's name. The watch sets
// these holds on the services of the application it plays in, for as long as it runs. Main thread only.
struct ServiceHolds {
    // Sharing held: a share button logs and sounds as it would, then tells the player that sharing is off
    // instead of logging in or posting.
    bool sharing = false;
    // Analytics muted: GAHelper reports nothing.
    bool analytics = false;
};

}  // namespace com::kolta
