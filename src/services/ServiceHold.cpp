/*
 * Keeps two process-wide flags, both false at start; a setter overwrites the last value, so calls
 * do not nest.
 */
#include "services/ServiceHold.h"

namespace com::kolta {
namespace {

bool sharingHeld = false;
bool analyticsMuted = false;

}  // namespace

void holdSharing(bool held) {
    sharingHeld = held;
}

bool isSharingHeld() {
    return sharingHeld;
}

void muteAnalytics(bool muted) {
    analyticsMuted = muted;
}

bool isAnalyticsMuted() {
    return analyticsMuted;
}

}  // namespace com::kolta
